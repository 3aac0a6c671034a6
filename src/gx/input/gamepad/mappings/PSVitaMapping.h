#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of the PlayStation Vita, whose stick y axes are read negated.
// No axis drives a button.
class PSVitaMapping : public GxGamepadMapping {
  GX_CLASS(PSVitaMapping, GxGamepadMapping)
 public:
  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  bool isAxisFlipped(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
