#include <exception>

#include "game/Registration.h"
#include "gx/GxGame.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"

int main(int argc, char** argv) {
  try {
    game::registerGameClasses();
    platform::Lib::init();
    // An empty state at 60 updates and draws a second until the window closes.
    auto game = gx::make<gx::GxGame>(320, 180, nullptr, 1.0, 60, 60, true, false);
    platform::Lib::current()->addChild(game);
    platform::Lib::run();
    platform::Lib::shutdown();
    return 0;
  } catch (const std::exception& e) {
    platform::Lib::showFatalError("Error", e.what());
    return -1;
  }
}
