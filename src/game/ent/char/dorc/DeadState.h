#pragma once

#include "game/ent/char/FSMState.h"
#include "gx/util/GxPoint.h"

namespace game::ent::chr::dorc {

class DumbOrc;

// The orc is dead: frozen on its first running frame, out of the players'
// collisions (it still falls and meets the tiles), and on its next update it
// takes the impulse of its death, if any, as its velocity.
class DeadState : public FSMState {
  GX_CLASS(DeadState, FSMState)
 public:
  void construct(DumbOrc* orc, gx::util::GxPoint* givenImpulse = nullptr);
  void update() override;

  static void registerClass();

  DumbOrc* p = nullptr;
  gx::Ref<gx::util::GxPoint> impulse;
  bool applyImpulse = false;
};

}  // namespace game::ent::chr::dorc
