#include "game/Main.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/OstrovaGamesPreloaderState.h"
#include "game/Reg.h"
#include "game/Steam.h"
#include "game/SteamUtils.h"
#include "game/Translation.h"
#include "game/util/MusicManager.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "platform/Lib.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace game {

const std::int32_t Main::STEAM_APP_ID = KESTRANE_STEAM_APP_ID;

namespace {
// The listener on itself borrows the object, so a Main that never reaches
// the stage does not keep itself alive.
platform::EventDispatcher::Listener addedToStage(Main* main) {
  return platform::EventDispatcher::Listener::bindBorrowed(main, &Main::init);
}
}  // namespace

void Main::main() {
  platform::Lib::current()->addChild(gx::make<Main>());
}

void Main::construct() {
  gameWidth = 320;
  gameHeight = 120;
  initialState = OstrovaGamesPreloaderState::staticClass();
  zoom = -1;
  framerate = 60;
  skipSplash = true;
  startFullscreen = false;
  if (stage())
    init();
  else
    addEventListener(platform::Event::ADDED_TO_STAGE, addedToStage(this));
}

void Main::init(platform::Event*) {
  if (hasEventListener(platform::Event::ADDED_TO_STAGE))
    removeEventListener(platform::Event::ADDED_TO_STAGE, addedToStage(this));
  setupGame();
}

void Main::fitToWindow(std::int32_t width, std::int32_t height) {
  if (zoom != -1) return;
  // A window of no size would divide by zero: it counts as one pixel.
  const double w = std::max(width, 1);
  const double h = std::max(height, 1);
  zoom = std::min(w / gameWidth, h / gameHeight);
  gameWidth = gx::toInt(std::ceil(w / zoom));
  gameHeight = gx::toInt(std::ceil(h / zoom));
}

void Main::setupGame() {
  platform::Stage* s = platform::Lib::current()->stage();
  fitToWindow(s ? s->stageWidth() : 0, s ? s->stageHeight() : 0);
  gx::GxG::plugins->add(gx::make<util::MusicManager>());
  Audio::initVolume();
  Reg::loadOpts();
  Reg::loadAchievements();
  Translation::setUp(Reg::langIdx);
  addChild(gx::make<gx::GxGame>(gameWidth, gameHeight, initialState, zoom, framerate, framerate,
                                skipSplash, startFullscreen));
  // The game object sets the display to startFullscreen when it starts,
  // which would undo a saved fullscreen option.
  if (Reg::fullscreen) gx::GxG::set_fullscreen(true);
  Steam::init(STEAM_APP_ID);
  SteamUtils::init();
  gx::GxG::fixedTimestep = false;
}

void Main::registerClass() {
  gx::ClassBuilder<Main>("Main")
      .extends<platform::Sprite>()
      .constructor<>()
      .field("gameWidth", &Main::gameWidth)
      .field("gameHeight", &Main::gameHeight)
      .field("zoom", &Main::zoom)
      .field("framerate", &Main::framerate)
      .field("skipSplash", &Main::skipSplash)
      .field("startFullscreen", &Main::startFullscreen)
      .method("setupGame", &Main::setupGame);
}

}  // namespace game
