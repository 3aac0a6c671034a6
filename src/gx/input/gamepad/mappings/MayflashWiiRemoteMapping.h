#pragma once

#include <cstdint>

#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "gx/input/gamepad/mappings/WiiRemoteMappingOf.h"

namespace gx::input::gamepad::mappings {

class MayflashWiiRemoteMapping;
using MayflashWiiRemoteMappingBase =
    WiiRemoteMappingOf<MayflashWiiRemoteMapping, id::MayflashWiiRemoteID>;

// The mapping of the Wii remote through the Mayflash adapter, alone or with
// the nunchuk or the classic controller; its tables, sticks and triggers
// follow the attachment. It reports a pointer position.
class MayflashWiiRemoteMapping : public MayflashWiiRemoteMappingBase {
  GX_CLASS(MayflashWiiRemoteMapping, MayflashWiiRemoteMappingBase)
 public:
  // The remote alone, with the nunchuk, with the classic controller.
  static constexpr const MappingTable* TABLES[] = {&ModelTables::MAYFLASH_DEFAULT,
                                                   &ModelTables::MAYFLASH_NUNCHUK,
                                                   &ModelTables::MAYFLASH_CLASSIC_CONTROLLER};
  // The raw buttons the cross and the stick axes drive when read as buttons.
  static constexpr std::int32_t REMOTE_DPAD_X = 16;
  static constexpr std::int32_t REMOTE_DPAD_Y = 17;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 18;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 19;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 20;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 21;

  void initValues() override;
  std::int32_t checkForFakeAxis(std::int32_t id) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
