#pragma once

#include <cstdint>

#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "gx/input/gamepad/mappings/WiiRemoteMappingOf.h"

namespace gx::input::gamepad::mappings {

class WiiRemoteMapping;
using WiiRemoteMappingBase = WiiRemoteMappingOf<WiiRemoteMapping, id::WiiRemoteID>;

// The mapping of the Wii remote, alone or with the nunchuk or the classic
// controller; its tables, sticks, motion axes and trigger follow the
// attachment. The remote reports tilt (motion) axes.
class WiiRemoteMapping : public WiiRemoteMappingBase {
  GX_CLASS(WiiRemoteMapping, WiiRemoteMappingBase)
 public:
  // The remote alone, with the nunchuk, with the classic controller.
  static constexpr const MappingTable* TABLES[] = {
      &ModelTables::WII_DEFAULT, &ModelTables::WII_NUNCHUK, &ModelTables::WII_CLASSIC_CONTROLLER};
  // The raw buttons the cross and the stick axes drive when read as buttons.
  static constexpr std::int32_t REMOTE_DPAD_X = id::WiiRemoteID::REMOTE_DPAD_X;
  static constexpr std::int32_t REMOTE_DPAD_Y = id::WiiRemoteID::REMOTE_DPAD_Y;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 20;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 21;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 22;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 23;

  void initValues() override;
  bool isAxisForMotion(std::int32_t axisIndex) const override;
  bool isAxisFlipped(std::int32_t axisIndex) const override;
  std::int32_t checkForFakeAxis(std::int32_t id) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
