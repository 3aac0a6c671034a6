#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Registration.h"
#include "gx/GxG.h"
#include "platform/Assets.h"
#include "platform/Lib.h"
#include "platform/SharedObject.h"

namespace gametest {

namespace fs = std::filesystem;

inline void spill(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A clean game for each test: fresh engine and game statics, no asset
// library, no command-line arguments, save slots in a folder of its own and
// that folder as the working directory (restored afterwards). Without a
// video or audio driver named in the environment, a window or sound the
// game opens goes to SDL's dummy devices.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("kestrane-game-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::create_directories(dir);
    oldCwd = fs::current_path();
    fs::current_path(dir);
    platform::SharedObject::setStorageDirectory((dir / "saves").string());
    platform::Lib::setArgs({});
    platform::Assets::setLibrary(nullptr);
    gx::GxG::initStatics();
    game::initGameStatics();
  }
  void TearDown() override {
    platform::Assets::setLibrary(nullptr);
    game::initGameStatics();
    gx::GxG::initStatics();
    platform::Lib::setArgs({});
    platform::SharedObject::setStorageDirectory("");
    fs::current_path(oldCwd);
    fs::remove_all(dir);
  }
  fs::path slot(const std::string& name) const { return dir / "saves" / (name + ".sol"); }

  fs::path dir;
  fs::path oldCwd;
};

}  // namespace gametest
