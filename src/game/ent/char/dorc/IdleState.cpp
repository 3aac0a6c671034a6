/*
 * Idles the orc and checks the players on each update; one that stands level with it covers this
 * state with RunState and starts the growl timer.
 */
#include "game/ent/char/dorc/IdleState.h"

#include <string>
#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/dorc/DumbOrc.h"
#include "game/ent/char/dorc/RunState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::dorc {

void IdleState::construct(DumbOrc* orc) {
  FSMState::construct();
  p = orc;
  p->animation->play("idle");
}

void IdleState::update() {
  if (!Reg::s) return;
  // The flags and positions are those of the previous frame's collisions.
  const std::vector<gx::Ref<qb::Quelbrand>> players = Reg::s->players;
  // Loops over the copy made above, so changes to the play state's list cannot disturb it.
  for (const gx::Ref<qb::Quelbrand>& q : players) {
    if (!q->isTouching(gx::GxObject::FLOOR)) continue;
    // The match is exact: 79 + 21 and 80 + 20 both give 100, but feet at 100.5 do not wake the
    // orc.
    if (q->y + q->height != p->y + p->height) continue;
    p->fsm->push(gx::make<RunState>(p));
    // The callback captures nothing, so it needs neither the orc nor this state to exist still.
    gx::make<gx::util::GxTimer>(0.5, gx::delegate([](gx::util::GxTimer*) {
                                  Audio::playRandom({Audio::ORC1, Audio::ORC2});
                                }),
                                1);
  }
}

void IdleState::registerClass() {
  gx::ClassBuilder<IdleState>("ent.char.dorc.IdleState")
      .extends<FSMState>()
      .constructor<DumbOrc*>();
}

}  // namespace game::ent::chr::dorc
