/*
 * Pins the fixed numbers that gamepad input rests on: the logical ids with their names, and the
 * raw stick tables of the controller models. It also checks that a stick's settings can come from
 * a record of named values, both through the constructor and through creation by class name. No
 * game runs here, since these are plain tables and objects.
 */
#include <gtest/gtest.h>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/id/LogitechID.h"
#include "gx/input/gamepad/id/MFiID.h"
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/id/OUYAID.h"
#include "gx/input/gamepad/id/PS4ID.h"
#include "gx/input/gamepad/id/PSVitaID.h"
#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/id/XInputID.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using gx::Ref;
using gx::input::gamepad::GxAnalogToDigitalMode;
using gx::input::gamepad::GxGamepadAnalogStick;
using I = gx::input::gamepad::GxGamepadInputID;
namespace id = gx::input::gamepad::id;

// Names are matched without regard to case. An unknown or empty name gives -1, the value of NONE,
// so a caller can't tell "NONE" from a misspelt name; in the other direction -1 and numbers past
// the last id give no name.
TEST(GxGamepadInputIDTest, NamesAndValuesTranslateBothWays) {
  EXPECT_EQ(I::fromString("dpad_left"), 13);
  EXPECT_EQ(I::fromString("Extra_3"), 33);
  EXPECT_EQ(I::fromString("a"), 0);
  EXPECT_EQ(I::fromString("ANY"), -2);
  EXPECT_EQ(I::fromString("NONE"), -1) << "no name for NONE";
  EXPECT_EQ(I::fromString(""), -1);
  EXPECT_EQ(I::fromString("JUMP"), -1);
  EXPECT_EQ(I::toString(-2), "ANY");
  EXPECT_EQ(I::toString(-1), std::nullopt);
  EXPECT_EQ(I::toString(34), std::nullopt);
  // The range runs from -2 to 33 and includes -1, which is skipped because it has no name to
  // translate back.
  for (std::int32_t v = I::ANY; v <= I::EXTRA_3; ++v) {
    if (v == I::NONE) continue;
    // Must stop the test on failure, as the next line reads the optional's value.
    ASSERT_TRUE(I::toString(v)) << v;
    EXPECT_EQ(I::fromString(*I::toString(v)), v);
  }
}

// These sticks only name their two axes: the raw direction buttons stay at -1 and the mode is
// analog only, so moving them presses no button. The remote D-pads below are the opposite case,
// with four raw buttons and digital only.
TEST(GxGamepadAnalogStickTest, RawIDTablesHoldTheModelsSticks) {
  struct Case {
    const char* what;
    const GxGamepadAnalogStick* stick;
    std::int32_t x, y;
  };
  const Case cases[] = {
      {"XInput left", id::XInputID::LEFT_ANALOG_STICK.get(), 0, 1},
      {"XInput right", id::XInputID::RIGHT_ANALOG_STICK.get(), 3, 4},
      {"PS4 right", id::PS4ID::RIGHT_ANALOG_STICK.get(), 2, 5},
      {"OUYA right", id::OUYAID::RIGHT_ANALOG_STICK.get(), 11, 14},
      {"Logitech right", id::LogitechID::RIGHT_ANALOG_STICK.get(), 2, 3},
      {"MFi right", id::MFiID::RIGHT_ANALOG_STICK.get(), 2, 3},
      {"PSVita right", id::PSVitaID::RIGHT_ANALOG_STICK.get(), 2, 3},
      {"Wii right", id::WiiRemoteID::RIGHT_ANALOG_STICK.get(), 2, 3},
      {"Mayflash left", id::MayflashWiiRemoteID::LEFT_ANALOG_STICK.get(), 0, 1},
  };
  for (const Case& c : cases) {
    // A missing table entry ends the test here, before the pointer is used.
    ASSERT_NE(c.stick, nullptr) << c.what;
    EXPECT_EQ(c.stick->x, c.x) << c.what;
    EXPECT_EQ(c.stick->y, c.y) << c.what;
    EXPECT_EQ(c.stick->rawUp, -1) << c.what;
    EXPECT_EQ(c.stick->rawRight, -1) << c.what;
    EXPECT_EQ(c.stick->digitalThreshold, 0.5) << c.what;
    EXPECT_EQ(c.stick->mode, GxAnalogToDigitalMode::ONLY_ANALOG) << c.what;
  }
  const GxGamepadAnalogStick& wii = *id::WiiRemoteID::REMOTE_DPAD;
  EXPECT_EQ(wii.toString(),
            "(x: 0 | y: 1 | rawUp: 14 | rawDown: 15 | rawLeft: 16 | rawRight: 17 | "
            "digitalThreshold: 0.5 | mode: ONLY_DIGITAL)");
  const GxGamepadAnalogStick& mayflash = *id::MayflashWiiRemoteID::REMOTE_DPAD;
  EXPECT_EQ(mayflash.rawUp, 22);
  EXPECT_EQ(mayflash.rawRight, 25);
  EXPECT_EQ(mayflash.mode, GxAnalogToDigitalMode::ONLY_DIGITAL);
  EXPECT_EQ(id::MayflashWiiRemoteID::CLASSIC_ONE, -1);
  EXPECT_EQ(id::LogitechID::LOGITECH, -5);
}

// Keys that are left out keep their defaults: -1 for a direction and 0.5 for the threshold.
TEST(GxGamepadAnalogStickTest, SettingsAreReadByName) {
  const Ref<gx::Record> some = gx::make<gx::Record>(
      std::initializer_list<std::pair<std::string, gx::Dynamic>>{{"up", 1}, {"down", 2}});
  const Ref<GxGamepadAnalogStick> partial = gx::make<GxGamepadAnalogStick>(0, 1, gx::Dynamic(some));
  EXPECT_EQ(partial->rawUp, 1);
  EXPECT_EQ(partial->rawDown, 2);
  EXPECT_EQ(partial->rawLeft, -1);
  EXPECT_EQ(partial->digitalThreshold, 0.5);

  // The same settings through the registry, where the arguments are dynamic values and the mode
  // travels as its integer.
  const Ref<gx::Object> made = gx::Registry::instance().create(
      "gx.input.gamepad.GxGamepadAnalogStick",
      std::vector<gx::Dynamic>{
          4, 5,
          gx::Dynamic(
              gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
                  {"left", 3},
                  {"right", 4},
                  {"threshold", 0.25},
                  {"mode", static_cast<std::int32_t>(GxAnalogToDigitalMode::BOTH)}}))});
  // The registry returns the base type, so the cast also proves which class was made. The pointer
  // is borrowed; "made" keeps the object alive.
  const auto* full = dynamic_cast<GxGamepadAnalogStick*>(made.get());
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->x, 4);
  EXPECT_EQ(full->rawLeft, 3);
  EXPECT_EQ(full->rawRight, 4);
  EXPECT_EQ(full->rawUp, -1);
  EXPECT_EQ(full->digitalThreshold, 0.25);
  EXPECT_EQ(full->mode, GxAnalogToDigitalMode::BOTH);
}

}  // namespace
