#pragma once

#include "game/ent/char/FSMState.h"
#include "gx/util/GxPoint.h"

namespace game::ent::chr::qb {

class Quelbrand;

// A dead hero: the body moves on by itself until the level restarts. An
// impulse or drag given at death is applied on the first update.
class DeadState : public FSMState {
  GX_CLASS(DeadState, FSMState)
 public:
  // The points are copied, so a caller may put pooled points back at once.
  void construct(Quelbrand* player, gx::util::GxPoint* impulse = nullptr,
                 gx::util::GxPoint* drag = nullptr);
  void update() override;

  static void registerClass();

  Quelbrand* p = nullptr;
  gx::Ref<gx::util::GxPoint> impulse;
  gx::Ref<gx::util::GxPoint> drag;
  bool applyImpulse = false;
  bool applyDrag = false;
};

}  // namespace game::ent::chr::qb
