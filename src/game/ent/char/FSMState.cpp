/*
 * Registers the base state, whose empty update the concrete states override, under its runtime
 * name.
 */
#include "game/ent/char/FSMState.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr {

void FSMState::registerClass() {
  gx::ClassBuilder<FSMState>("ent.char.FSMState")
      .constructor<>()
      .method("update", &FSMState::update)
      .method("destroy", &FSMState::destroy);
}

}  // namespace game::ent::chr
