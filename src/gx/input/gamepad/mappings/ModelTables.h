#pragma once

#include "gx/input/gamepad/mappings/MappingTable.h"

namespace gx::input::gamepad::mappings {

// The logical <-> raw tables of every controller model (data only, in
// ModelTables.cpp). The Wii remote models have one table per attachment.
struct ModelTables {
  static const MappingTable XINPUT;
  static const MappingTable PS4;
  static const MappingTable OUYA;
  static const MappingTable LOGITECH;
  static const MappingTable MFI;
  static const MappingTable PSVITA;
  static const MappingTable WII_DEFAULT;
  static const MappingTable WII_NUNCHUK;
  static const MappingTable WII_CLASSIC_CONTROLLER;
  static const MappingTable MAYFLASH_DEFAULT;
  static const MappingTable MAYFLASH_NUNCHUK;
  static const MappingTable MAYFLASH_CLASSIC_CONTROLLER;
};

}  // namespace gx::input::gamepad::mappings
