/*
 * Exposes by name an operation that erases the save if it can be bound and reloads the
 * achievements whether or not it could.
 */
#include "game/DebugTools.h"

#include "game/Reg.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
#include "runtime/ClassBuilder.h"

namespace game {

void DebugTools::onErase() {
  if (Reg::bindSave()) gx::GxG::save->erase();
  Reg::loadAchievements();
}

void DebugTools::registerClass() {
  gx::ClassBuilder<DebugTools>("DebugTools")
      .staticMethod("registerCmds", &DebugTools::registerCmds)
      .staticMethod("onErase", &DebugTools::onErase);
}

}  // namespace game
