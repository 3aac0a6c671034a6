/*
 * Takes the hero out of normal physics while an exit carries it off.
 */
#include "game/ent/char/qb/TeleportState.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

void TeleportState::construct(Quelbrand* player) {
  FSMState::construct();
  p = player;
  // Without gravity or vertical drag the drift keeps its 20 pixels per second upwards. Clearing
  // affected also blocks the fall death and electrocute().
  p->acceleration->y = 0;
  p->drag->y = 0;
  p->velocity->y = DRIFT_VELOCITY;
  p->affected = false;
  // Inside the skull boss's exit the hero still stands on the boss.
  if (!Reg::s || Reg::s->bosses.empty() || Reg::s->firstBossIsMortar())
    p->allowCollisions = gx::GxObject::NONE;
  p->playFacing("idle", "idlereverse");
}

// While waitingForPunch is set the current animation is left alone.
void TeleportState::update() {
  if (!p->waitingForPunch) p->playFacing("idle", "idlereverse");
}

void TeleportState::registerClass() {
  gx::ClassBuilder<TeleportState>("ent.char.qb.TeleportState")
      .extends<FSMState>()
      .constructor<Quelbrand*>();
}

}  // namespace game::ent::chr::qb
