/*
 * Holds the hero in one head shake, then pushes CtrlState on top.
 */
#include "game/ent/char/qb/ShakeHeadState.h"

#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

void ShakeHeadState::construct(Quelbrand* player) {
  FSMState::construct();
  p = player;
  // Forced, so that a finished shake left from earlier starts over and does not end this state at
  // once.
  p->animation->play("shakehead", true);
}

void ShakeHeadState::update() {
  // The name is checked too, because another animation may have finished instead; in that case the
  // shake is played again.
  if (p->animation->get_finished() && p->animation->get_name() == "shakehead")
    p->fsm->push(gx::make<CtrlState>(p));
  else
    p->animation->play("shakehead");
}

void ShakeHeadState::registerClass() {
  gx::ClassBuilder<ShakeHeadState>("ent.char.qb.ShakeHeadState")
      .extends<FSMState>()
      .constructor<Quelbrand*>();
}

}  // namespace game::ent::chr::qb
