/*
 * Turns the orc into a body: construction makes the lasting changes at once, and the first update
 * hands over the velocity of the blow.
 */
#include "game/ent/char/dorc/DeadState.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/dorc/DumbOrc.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::dorc {

void DeadState::construct(DumbOrc* orc, gx::util::GxPoint* givenImpulse) {
  FSMState::construct();
  applyImpulse = false;
  impulse = gx::make<gx::util::GxPoint>(0.0, 0.0);
  p = orc;
  p->animation->play("run", true);
  p->animation->pause();
  p->affected = false;
  // DumbOrc::resetEnt adds the orc back when it no longer finds it in this group.
  if (Reg::s) Reg::s->toCollide->remove(gx::Ref<gx::GxBasic>(p), true);
  if (givenImpulse) {
    // The values are copied, so the state does not depend on the caller's point afterwards.
    impulse->set(givenImpulse->x, givenImpulse->y);
    applyImpulse = true;
  }
  Reg::sendEvent(AchievementEvent::DefeatedOrc);
}

void DeadState::update() {
  if (!applyImpulse) return;
  // Cleared so that the velocity is set once; later updates leave the fall to the physics.
  applyImpulse = false;
  p->velocity->set(impulse->x, impulse->y);
}

void DeadState::registerClass() {
  gx::ClassBuilder<DeadState>("ent.char.dorc.DeadState")
      .extends<FSMState>()
      .constructor<DumbOrc*, gx::util::GxPoint*>({nullptr})
      .field("impulse", &DeadState::impulse)
      .field("applyImpulse", &DeadState::applyImpulse);
}

}  // namespace game::ent::chr::dorc
