#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gx/input/gamepad/GxAnalogToDigitalMode.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx::input::gamepad {

// Which two axes form an analog stick and, for a stick that also acts as a
// d-pad, which raw buttons its four directions press beyond which threshold.
// The raw-id tables make these records once; mappings hand them out and
// nothing changes them.
class GxGamepadAnalogStick : public Object {
  GX_CLASS(GxGamepadAnalogStick, Object)
 public:
  // The optional settings; an absent one keeps the field's default.
  struct Settings {
    std::optional<std::int32_t> up;
    std::optional<std::int32_t> down;
    std::optional<std::int32_t> left;
    std::optional<std::int32_t> right;
    std::optional<double> threshold;
    std::optional<GxAnalogToDigitalMode> mode;
  };

  void construct(std::int32_t xAxis, std::int32_t yAxis, const Settings& settings = {});
  // Settings as a record read by name: "up", "down", "left", "right",
  // "threshold" and "mode" (null for none).
  void construct(std::int32_t xAxis, std::int32_t yAxis, const Dynamic& settings);

  std::string toString() const override;

  static void registerClass();

  std::int32_t x = 0;
  std::int32_t y = 0;
  // Raw buttons pressed while the y axis is below -digitalThreshold (up) or
  // above it (down), and the same for x; -1 for none.
  std::int32_t rawUp = -1;
  std::int32_t rawDown = -1;
  std::int32_t rawLeft = -1;
  std::int32_t rawRight = -1;
  double digitalThreshold = 0.5;
  GxAnalogToDigitalMode mode = GxAnalogToDigitalMode::ONLY_ANALOG;
};

}  // namespace gx::input::gamepad
