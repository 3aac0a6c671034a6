#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::input::gamepad {
class GxGamepad;
}

namespace gx::input::gamepad::lists {

// Asks one input state of a gamepad's buttons, matching it exactly (a button
// in its just-pressed step is not "pressed"). Every answer is read from the
// gamepad when asked. The gamepad owns the list; gamepad is borrowed and
// cleared when the gamepad goes, after which every query is false.
class GxBaseGamepadList : public Object {
  GX_CLASS(GxBaseGamepadList, Object)
 public:
  void construct(std::int32_t listStatus, GxGamepad* owner) {
    status = listStatus;
    gamepad = owner;
  }

  // The button of a logical id, through the gamepad's mapping.
  bool check(std::int32_t id) const;
  bool checkRaw(std::int32_t rawID) const;
  // Any existing button of the gamepad, in raw-id order.
  bool get_ANY() const;

  static void registerClass();

  std::int32_t status = 0;
  GxGamepad* gamepad = nullptr;
};

}  // namespace gx::input::gamepad::lists
