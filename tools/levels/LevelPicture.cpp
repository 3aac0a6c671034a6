/*
 * Reads a level's size, objects and look from its XML, and draws the built level to a PNG.
 * factsOf() needs no running game; write() takes the map's size from it to choose the window, then
 * builds the level in a LevelSession, points the camera at the map and captures the stage. The
 * session has to outlive the capture, since the stage comes from its runner.
 */
#include "levels/LevelPicture.h"

#include <iterator>
#include <sstream>

#include <pugixml.hpp>

#include "game/PlayState.h"
#include "game/ent/Darkness.h"
#include "game/util/TiledLoader.h"
#include "gx/GxCamera.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxPoint.h"
#include "levels/LevelSession.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "runtime/Num.h"

namespace levels {

LevelPicture::Facts LevelPicture::factsOf(const std::string& levelText) {
  Facts facts;
  pugi::xml_document doc;
  doc.load_string(levelText.c_str());
  const pugi::xml_node map = doc.child("map");
  const pugi::xml_node layer = map.child("layer");
  facts.widthInTiles = gx::parseDecimalIntPrefix(layer.attribute("width").value());
  facts.heightInTiles = gx::parseDecimalIntPrefix(layer.attribute("height").value());
  // A name seen for the first time starts at zero in the map, so each object simply adds one.
  for (const pugi::xml_node& object : map.child("objectgroup").children("object"))
    ++facts.objects[object.attribute("name").value()];
  for (const pugi::xml_node& p : map.child("properties").children("property"))
    if (std::string(p.attribute("name").value()) != "time")
      facts.look.push_back(p.attribute("name").value());
  // Tile value ranges as the loader names them (gid = value + 1).
  struct Kind {
    const char* name;
    int first, last;
  };
  static const Kind kinds[] = {{"castle tiles", 10, 13},
                               {"magic tiles", 15, 15},
                               {"lava tiles", 20, 24},
                               {"snow tiles", 25, 26},
                               {"ice", 27, 28}};
  std::stringstream csv(layer.child("data").child_value());
  std::vector<bool> used(std::size(kinds));
  for (std::string cell; std::getline(csv, cell, ',');) {
    // Cells hold gids, one above the tile value: cell 21 gives 20, the first lava tile, and cell 0
    // gives -1, which falls in no range.
    const int value = gx::parseDecimalIntPrefix(cell) - 1;
    for (std::size_t k = 0; k < std::size(kinds); ++k)
      if (value >= kinds[k].first && value <= kinds[k].last) used[k] = true;
  }
  // Names are added after the scan, so a kind appears once however many cells use it, in the order
  // of the table.
  for (std::size_t k = 0; k < std::size(kinds); ++k)
    if (used[k]) facts.look.push_back(kinds[k].name);
  return facts;
}

bool LevelPicture::write(const std::string& title, const std::string& levelText,
                         const std::filesystem::path& png) {
  const Facts facts = factsOf(levelText);
  const int tile = game::util::TiledLoader::TILE_SIZE;
  gx::system::HeadlessRunner::Options options;
  // The floor of one tile keeps the window from having no size when the map gives none. With 16
  // pixel tiles, a map 40 tiles wide gets a 640 pixel window.
  options.windowWidth = options.gameWidth = std::max(1, facts.widthInTiles) * tile;
  options.windowHeight = options.gameHeight = std::max(1, facts.heightInTiles) * tile;
  LevelSession session(title, levelText, options);
  game::PlayState* play = session.play();
  gx::tile::GxTilemap* map = play ? play->levelTilemap() : nullptr;
  if (!map) return false;
  gx::GxG::mouse->set_visible(false);
  // The overlay at its resting darkness, not part way through the level's
  // opening fade.
  if (play->darkness) play->darkness->lightenNow();
  // The camera must let go of its target before the scroll is set, or following could move it off
  // the map's corner in the next frame.
  gx::GxG::camera->follow(nullptr);
  gx::GxG::camera->scroll->set(map->x, map->y);
  session.run().frame();
  session.run().stage().render();
  std::filesystem::create_directories(png.parent_path());
  session.run().stage().capture()->savePNG(png.string());
  return true;
}

}  // namespace levels
