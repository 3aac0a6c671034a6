#pragma once

#include <cstdint>
#include <vector>

#include "game/ent/skeleton/Action.h"
#include "runtime/Runtime.h"

namespace game::ent::skeleton {

class SkeletonRig;

// The skull's fighting script: a looping clock from minTime to maxTime and
// the actions it passes. A negative clock is a pause before the first
// action.
class Sequence : public gx::Object {
  GX_CLASS(Sequence, gx::Object)
 public:
  // boss: the owner whose parts the actions move, borrowed.
  void construct(SkeletonRig* boss);

  void add(const gx::Ref<Action>& action);
  void reset();
  void setMaxTime(double t) { maxTime = t; }
  void offsetCurTime(double dt) { curTime += dt; }
  double getLeftOver() const { return maxTime - curTime; }
  // Advances the clock and performs, in list order, every action whose time
  // the step passed inside the loop; past maxTime the clock restarts at
  // minTime, the overshoot dropped.
  void update(double elapsed);

  // The four scripts. Each empties the list and adds its rows; the clock is
  // left as the caller set it, except that the final one pauses 3 s more.
  void loadStage0();
  void loadStage1();
  void loadStage2();
  void loadFinal();

  static void registerClass();

  double curTime = 0;
  double minTime = 0;
  double maxTime = 0;
  std::vector<gx::Ref<Action>> actions;
  SkeletonRig* boss = nullptr;

 private:
  void perform(Action& action);
  void addRow(std::int32_t type, double time, double length, double delay = 0,
              std::int32_t onceIn = 1, bool oneShot = false);
};

}  // namespace game::ent::skeleton
