/*
 * Takes over from the hero's control at death and leaves the body to the physics. Construction
 * clears affected and stores the impulse and drag, the first update applies them, and later ones
 * only limit the turn of a body lying down.
 */
#include "game/ent/char/qb/DeadState.h"

#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

void DeadState::construct(Quelbrand* player, gx::util::GxPoint* givenImpulse,
                          gx::util::GxPoint* givenDrag) {
  FSMState::construct();
  applyImpulse = applyDrag = false;
  drag = gx::make<gx::util::GxPoint>(0.0, 0.0);
  impulse = gx::make<gx::util::GxPoint>(0.0, 0.0);
  p = player;
  p->affected = false;
  // An electrocuted hero keeps the animation it already shows.
  if (!p->electrocuted) p->playFacing("idle", "idlereverse");
  if (givenImpulse) {
    impulse->set(givenImpulse->x, givenImpulse->y);
    // A flag of its own is needed because a zero impulse is valid and means standing still.
    applyImpulse = true;
  }
  if (givenDrag) {
    drag->set(givenDrag->x, givenDrag->y);
    applyDrag = true;
  }
  Reg::sendPlayerEvent(AchievementEvent::PlayerDead, p->idx);
}

void DeadState::update() {
  if (applyImpulse) {
    applyImpulse = false;
    p->velocity->set(impulse->x, impulse->y);
  }
  if (applyDrag) {
    applyDrag = false;
    p->drag->set(drag->x, drag->y);
    // The running acceleration last set by CtrlState would otherwise go on pushing the body
    // against the new drag.
    p->acceleration->x = 0;
  }
  if (!p->lyingDown) return;
  // A turning body stops at a quarter turn either way.
  if (p->angle >= 90) {
    // A turn can overshoot within one frame: 97 degrees is set back to 90, and the spin ends.
    p->set_angle(90);
    p->angularVelocity = 0;
  } else if (p->angle <= -90) {
    p->set_angle(-90);
    p->angularVelocity = 0;
  }
}

void DeadState::registerClass() {
  gx::ClassBuilder<DeadState>("ent.char.qb.DeadState")
      .extends<FSMState>()
      .constructor<Quelbrand*, gx::util::GxPoint*, gx::util::GxPoint*>({nullptr, nullptr})
      .field("impulse", &DeadState::impulse)
      .field("drag", &DeadState::drag)
      .field("applyImpulse", &DeadState::applyImpulse)
      .field("applyDrag", &DeadState::applyDrag);
}

}  // namespace game::ent::chr::qb
