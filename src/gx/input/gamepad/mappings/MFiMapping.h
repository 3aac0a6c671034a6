#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of MFi controllers. Their stick and trigger axes drive the
// raw buttons of their own numbers (0 to 5, which no MFi button uses).
class MFiMapping : public GxGamepadMapping {
  GX_CLASS(MFiMapping, GxGamepadMapping)
 public:
  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
