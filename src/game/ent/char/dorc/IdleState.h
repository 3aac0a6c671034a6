#pragma once

#include "game/ent/char/FSMState.h"

namespace game::ent::chr::dorc {

class DumbOrc;

// The orc waits: every player standing on a floor level with the orc's feet
// (wherever in the level) wakes it, and 0.5 s later it growls.
class IdleState : public FSMState {
  GX_CLASS(IdleState, FSMState)
 public:
  void construct(DumbOrc* orc);
  void update() override;

  static void registerClass();

  DumbOrc* p = nullptr;
};

}  // namespace game::ent::chr::dorc
