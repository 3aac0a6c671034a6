#pragma once

#include "game/ent/char/FSMState.h"

namespace game::ent::chr::qb {

class Quelbrand;

// A hero taken by an exit: it drifts upwards out of reach of the hazards.
class TeleportState : public FSMState {
  GX_CLASS(TeleportState, FSMState)
 public:
  static constexpr double DRIFT_VELOCITY = -20;

  void construct(Quelbrand* player);
  void update() override;

  static void registerClass();

  Quelbrand* p = nullptr;
};

}  // namespace game::ent::chr::qb
