#pragma once

#include <cstdint>

#include "runtime/Runtime.h"

namespace game::ent::skeleton {

// One entry of a boss's action script: at clock time `time` it slams a part
// (or, for MINUS, moves the start of the loop by `length`), acting only on
// every onceIn-th pass.
class Action : public gx::Object {
  GX_CLASS(Action, gx::Object)
 public:
  static constexpr std::int32_t LEFT = 0;
  static constexpr std::int32_t RIGHT = 1;
  static constexpr std::int32_t HEAD = 2;
  static constexpr std::int32_t JAW = 3;
  static constexpr std::int32_t MINUS = 4;

  void construct(std::int32_t type, double time, double length = 1, double delay = 0,
                 std::int32_t onceIn = 1, bool oneShot = false);

  static void registerClass();

  std::int32_t type = LEFT;
  double time = 0;
  double length = 1;
  double delay = 0;
  std::int32_t onceIn = 1;
  bool oneShot = false;
  // Passes whose window held `time` while it lay inside the loop.
  std::int32_t executions = 0;
};

}  // namespace game::ent::skeleton
