/*
 * Moves each test into its own temporary folder and resets the static engine and game state on
 * both sides of it, so nothing carries over.
 */
#include "GameFixture.h"

#include <stdlib.h>
#include <unistd.h>

#include "gx/GxG.h"

namespace gametest {

void GameFixture::SetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int n = 0;
  // The process id separates parallel runs, the counter tests within one run.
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

void GameFixture::TearDown() {
  platform::Assets::setLibrary(nullptr);
  game::initGameStatics();
  gx::GxG::initStatics();
  platform::Lib::setArgs({});
  platform::SharedObject::setStorageDirectory("");
  // Leave the folder before it is deleted.
  fs::current_path(oldCwd);
  fs::remove_all(dir);
}

}  // namespace gametest
