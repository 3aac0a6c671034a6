/*
 * Translates SDL's controller buttons and axes into the raw numbers of each controller family, by
 * constant tables. recognise picks a family from a device's name, USB ids and SDL type, of finds
 * that family's row in kLayouts, and the row's methods search its spans for a number. Nothing here
 * changes at run time, so the references that of returns last for the whole program. A new family
 * needs its arrays, a kLayouts row and a branch in recognise.
 */
#include "platform/JoystickLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
using B = ControllerButton;
using A = ControllerAxis;
using Row = JoystickLayout::Row;

// A Row keeps only the number of its enum value, not which enum it came from, so button rows and
// axis rows must stay in separate arrays.
constexpr Row row(B button, std::int32_t raw) {
  return {static_cast<std::int32_t>(button), raw};
}
constexpr Row row(A axis, std::int32_t raw) {
  return {static_cast<std::int32_t>(axis), raw};
}

// XInput; also every controller of no recognised family.
constexpr Row kXInputButtons[] = {
    row(B::A, 0),
    row(B::B, 1),
    row(B::X, 2),
    row(B::Y, 3),
    row(B::LEFT_SHOULDER, 4),
    row(B::RIGHT_SHOULDER, 5),
    row(B::BACK, 6),
    row(B::START, 7),
    row(B::LEFT_STICK, 8),
    row(B::RIGHT_STICK, 9),
    row(B::GUIDE, 10),
};
constexpr Row kXInputAxes[] = {
    row(A::LEFT_X, 0),  row(A::LEFT_Y, 1),  row(A::LEFT_TRIGGER, 2),
    row(A::RIGHT_X, 3), row(A::RIGHT_Y, 4), row(A::RIGHT_TRIGGER, 5),
};

// The face buttons by position: cross, circle, square, triangle.
constexpr Row kPS4Buttons[] = {
    row(B::A, 1),
    row(B::B, 2),
    row(B::X, 0),
    row(B::Y, 3),
    row(B::LEFT_SHOULDER, 4),
    row(B::RIGHT_SHOULDER, 5),
    row(B::BACK, 8),
    row(B::START, 9),
    row(B::LEFT_STICK, 10),
    row(B::RIGHT_STICK, 11),
    row(B::GUIDE, 12),
};
constexpr Row kPS4Axes[] = {
    row(A::LEFT_X, 0),       row(A::LEFT_Y, 1),        row(A::RIGHT_X, 2),
    row(A::LEFT_TRIGGER, 3), row(A::RIGHT_TRIGGER, 4), row(A::RIGHT_Y, 5),
};

// O, A, U, Y by position; no back or start button.
constexpr Row kOUYAButtons[] = {
    row(B::A, 0),
    row(B::B, 1),
    row(B::X, 3),
    row(B::Y, 4),
    row(B::LEFT_SHOULDER, 6),
    row(B::RIGHT_SHOULDER, 7),
    row(B::LEFT_STICK, 10),
    row(B::RIGHT_STICK, 11),
    row(B::GUIDE, 2),
};
constexpr Row kOUYAAxes[] = {
    row(A::LEFT_X, 0),   row(A::LEFT_Y, 1),        row(A::RIGHT_X, 11),
    row(A::RIGHT_Y, 14), row(A::LEFT_TRIGGER, 17), row(A::RIGHT_TRIGGER, 18),
};
// The triggers are in kOUYAAxes too, so each has both an axis and a button number: the left one is
// axis 17 and button 8.
constexpr Row kOUYATriggerButtons[] = {row(A::LEFT_TRIGGER, 8), row(A::RIGHT_TRIGGER, 9)};

// The remote alone, held upright: A and B, 1 and 2, minus, plus, home.
constexpr Row kMayflashButtons[] = {
    row(B::A, 2),    row(B::B, 3),     row(B::X, 0),      row(B::Y, 1),
    row(B::BACK, 4), row(B::START, 5), row(B::GUIDE, 11),
};
constexpr Row kWiiButtons[] = {
    row(B::A, 2),    row(B::B, 3),     row(B::X, 0),     row(B::Y, 1),
    row(B::BACK, 5), row(B::START, 4), row(B::GUIDE, 6),
};
constexpr std::int32_t kWiiTilt[] = {2, 3};

// axisCount must exceed the highest raw axis a layout uses: OUYA's right trigger at 18 makes it
// 19, though only six of those indices have a row, and the Wii remote's tilt axis 3 makes it 4.
constexpr JoystickLayout kLayouts[] = {
    {ControllerFamily::XINPUT,
     {0x045e, 0x028e, "Xbox 360 Controller"},
     kXInputButtons,
     kXInputAxes,
     {},
     JoystickLayout::Dpad::HAT,
     -1,
     -1,
     {},
     6},
    {ControllerFamily::OTHER,
     {0x0000, 0x0000, "Generic Controller"},
     kXInputButtons,
     kXInputAxes,
     {},
     JoystickLayout::Dpad::HAT,
     -1,
     -1,
     {},
     6},
    {ControllerFamily::PS4,
     {0x054c, 0x05c4, "PS4 Controller"},
     kPS4Buttons,
     kPS4Axes,
     {},
     JoystickLayout::Dpad::HAT,
     -1,
     -1,
     {},
     6},
    {ControllerFamily::OUYA,
     {0x2836, 0x0001, "OUYA Game Controller"},
     kOUYAButtons,
     kOUYAAxes,
     kOUYATriggerButtons,
     JoystickLayout::Dpad::HAT,
     -1,
     -1,
     {},
     19},
    {ControllerFamily::MAYFLASH_WII_REMOTE,
     {0x0079, 0x1800, "Mayflash Wii Remote Adapter"},
     kMayflashButtons,
     {},
     {},
     JoystickLayout::Dpad::AXES,
     0,
     1,
     {},
     2},
    {ControllerFamily::WII_REMOTE,
     {0x057e, 0x0306, "Nintendo Wii Remote"},
     kWiiButtons,
     {},
     {},
     JoystickLayout::Dpad::AXES,
     0,
     1,
     kWiiTilt,
     4},
};

// Wii remotes by USB ids (the original and the one with motion plus).
constexpr std::uint16_t kNintendo = 0x057e;
constexpr std::uint16_t kWiiRemoteProducts[] = {0x0306, 0x0330};
constexpr std::uint16_t kOUYAVendor = 0x2836;

// The first match wins, and since -1 means no row, no table may use it as a raw number.
std::int32_t lookup(std::span<const Row> rows, std::int32_t source) {
  for (const Row& r : rows)
    if (r.source == source) return r.raw;
  return -1;
}

std::string lowerCase(std::string text) {
  // std::tolower must not be given a negative char, which a byte of a non-ASCII name can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::int32_t JoystickLayout::rawButton(ControllerButton button) const {
  return lookup(buttons, static_cast<std::int32_t>(button));
}

std::int32_t JoystickLayout::rawAxis(ControllerAxis axis) const {
  return lookup(axes, static_cast<std::int32_t>(axis));
}

std::int32_t JoystickLayout::triggerButton(ControllerAxis axis) const {
  return lookup(triggerButtons, static_cast<std::int32_t>(axis));
}

double JoystickLayout::restingValue(std::int32_t rawAxis) const {
  // A family without stick rows gets -1 from rawAxis, which equals no index from 0 up. For OUYA,
  // index 11 is a stick and gives 0, while 17, a trigger, and 5, which has no row, fall through to
  // -1.
  for (ControllerAxis stick : {A::LEFT_X, A::LEFT_Y, A::RIGHT_X, A::RIGHT_Y})
    if (this->rawAxis(stick) == rawAxis) return 0;
  if (dpad == Dpad::AXES && (rawAxis == dpadX || rawAxis == dpadY)) return 0;
  if (std::find(motionAxes.begin(), motionAxes.end(), rawAxis) != motionAxes.end()) return 0;
  return -1;
}

const JoystickLayout& JoystickLayout::of(ControllerFamily family) {
  for (const JoystickLayout& layout : kLayouts)
    if (layout.family == family) return layout;
  // This relies on OTHER being the second row of kLayouts; the search above works in whatever
  // order the rows stand.
  return kLayouts[1];
}

ControllerFamily JoystickLayout::recognise(std::int32_t controllerType, std::uint16_t vendor,
                                           std::uint16_t product, const std::string& name) {
  const std::string lower = lowerCase(name);
  // The name is tested before the USB ids, so an adapter named this way is not taken for a plain
  // Wii remote even if it carries the same vendor and product ids.
  if (lower.find("mayflash") != std::string::npos && lower.find("wii") != std::string::npos)
    return ControllerFamily::MAYFLASH_WII_REMOTE;
  if (vendor == kNintendo && std::find(std::begin(kWiiRemoteProducts), std::end(kWiiRemoteProducts),
                                       product) != std::end(kWiiRemoteProducts))
    return ControllerFamily::WII_REMOTE;
  if (vendor == kOUYAVendor) return ControllerFamily::OUYA;
  switch (controllerType) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return ControllerFamily::PS4;
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return ControllerFamily::XINPUT;
    default:
      return ControllerFamily::OTHER;
  }
}

}  // namespace platform
