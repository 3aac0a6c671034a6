#pragma once

#include <filesystem>
#include <string>

#include "game/GameFixture.h"
#include "game/util/TiledLoader.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace gametest {

// A clean game whose working directory is the test program's folder, where
// the shipped assets are linked, so the level's tile sheet loads as in the
// game. Saves still go to the fixture's own folder.
class LevelFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  }

  static gx::Ref<game::util::TiledLoader> loadLevel(const std::string& text) {
    return gx::make<game::util::TiledLoader>(text);
  }
  // The error a level text gives, or "no error".
  static std::string levelError(const std::string& text) {
    try {
      loadLevel(text);
    } catch (const gx::Error& e) {
      return e.what();
    }
    return "no error";
  }
};

// A level file: the map with its colour and properties, then the layers and
// object groups given as TMX text.
inline std::string tmx(const std::string& body,
                       const std::string& properties = R"(<property name="time" value="10"/>)",
                       const std::string& color = "#597dce") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         "\n<map version=\"1.2\" orientation=\"orthogonal\" backgroundcolor=\"" +
         color + "\">\n<properties>" + properties +
         "</properties>\n"
         R"(<tileset firstgid="1" name="forest" tilewidth="16" tileheight="16"/>)"
         "\n" +
         body + "\n</map>\n";
}

// A tile layer of the given size and gids, rows separated by line breaks;
// as Tiled writes them, every row but the last ends with a comma.
// Built by appending: GCC 12 warns wrongly about inserting into and adding
// strings at -O3.
inline std::string layer(int width, int height, const std::string& csv) {
  std::string text = "<layer name=\"l\" width=\"";
  text += std::to_string(width);
  text += "\" height=\"";
  text += std::to_string(height);
  text += "\"><data encoding=\"csv\">\n";
  for (char c : csv) {
    if (c == '\n') text += ',';
    text += c;
  }
  text += "\n</data></layer>";
  return text;
}

// One object; properties as TMX property elements.
inline std::string object(const std::string& name, const std::string& x, const std::string& y,
                          int id, const std::string& properties = "") {
  std::string text = "<object id=\"" + std::to_string(id) + "\" name=\"" + name + "\" x=\"" + x +
                     "\" y=\"" + y + "\"";
  if (properties.empty()) return text + "/>";
  return text + "><properties>" + properties + "</properties></object>";
}

inline std::string property(const std::string& name, const std::string& value) {
  return "<property name=\"" + name + "\" value=\"" + value + "\"/>";
}

inline std::string objects(const std::string& body) {
  return "<objectgroup name=\"o\">" + body + "</objectgroup>";
}

// The one spawn point a level needs, in an object group of its own.
inline std::string spawn(const std::string& x = "8", const std::string& y = "16") {
  return objects(object("Spawn", x, y, 9999));
}

// A level file whose body is followed by the spawn point, so that it loads
// whole; the hero it makes comes last among the entities.
inline std::string level(const std::string& body,
                         const std::string& properties = R"(<property name="time" value="10"/>)",
                         const std::string& color = "#597dce") {
  return tmx(body + "\n" + spawn(), properties, color);
}

}  // namespace gametest
