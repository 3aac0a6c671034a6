/*
 * Takes the program from start to exit code. Set-up and the game run in one try block; the
 * clean-up follows in a second one, whether or not the first failed.
 */
#include "game/ProgramEntry.h"

#include <exception>

#include "game/Kestrane.h"
#include "game/Registration.h"
#include "gx/GxG.h"
#include "gx/GxGGame.h"
#include "gx/GxGame.h"
#include "gx/system/StateRequests.h"
#include "platform/Assets.h"
#include "platform/Lib.h"

namespace game {

using platform::Lib;

int ProgramEntry::run(const std::vector<std::string>& args) {
  Lib::setArgs(args);
  int result = 0;
  try {
    // Classes come first, because initGameStatics binds pools to them.
    registerGameClasses();
    gx::GxG::initStatics();
    initGameStatics();
    Kestrane::main();
  } catch (const std::exception& e) {
    Lib::showFatalError("Error", e.what());
    result = -1;
  } catch (...) {
    Lib::showFatalError("Error", "Unknown error");
    result = -1;
  }
  try {
    endGame();
  } catch (const std::exception& e) {
    // An error in the clean-up is shown only when the run itself gave none.
    if (result == 0) Lib::showFatalError("Error", e.what());
    result = -1;
  }
  return result;
}

void ProgramEntry::endGame() {
  // The states go while Reg and the pools still hold their objects.
  if (gx::GxGame* game = gx::GxG::game.get()) gx::system::StateRequests::destroyStates(*game);
  initGameStatics();
  gx::GxG::initStatics();
  platform::Assets::setLibrary(nullptr);
}

}  // namespace game
