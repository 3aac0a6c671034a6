#pragma once

#include "game/ent/char/FSMState.h"

namespace game::ent::chr::qb {

class Quelbrand;

// The hero shakes its head once (a boss's entrance), then gets control back.
class ShakeHeadState : public FSMState {
  GX_CLASS(ShakeHeadState, FSMState)
 public:
  void construct(Quelbrand* player);
  void update() override;

  static void registerClass();

  Quelbrand* p = nullptr;
};

}  // namespace game::ent::chr::qb
