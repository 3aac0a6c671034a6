#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ControllerFamily.h"

namespace platform {

// How a controller family reports itself in joystick events: which raw
// button id each controller button sends, which raw axis index each axis
// fills, how the d-pad comes (as a hat, or as two axes for the Wii remotes'
// cross; never also as buttons) and how many axes its "axisMove" lists hold.
// The rows are data, in JoystickLayout.cpp.
struct JoystickLayout {
  // A controller button or axis (ControllerButton, ControllerAxis) and the
  // raw number the family reports it as.
  struct Row {
    std::int32_t source;
    std::int32_t raw;
  };
  enum class Dpad { HAT, AXES };
  // A device of the family as it introduces itself; virtual controllers of
  // the family are made with it.
  struct Identity {
    std::uint16_t vendor;
    std::uint16_t product;
    const char* name;
  };

  ControllerFamily family;
  Identity identity;
  std::span<const Row> buttons;
  std::span<const Row> axes;
  // Trigger axes that also press a raw button while more than half pressed.
  std::span<const Row> triggerButtons;
  Dpad dpad;
  // The cross's axes when the d-pad comes as axes.
  std::int32_t dpadX;
  std::int32_t dpadY;
  // Tilt axes, which rest at 0 and which nothing here fills.
  std::span<const std::int32_t> motionAxes;
  std::int32_t axisCount;

  // The raw number of a button or axis, -1 when the family reports none.
  std::int32_t rawButton(ControllerButton button) const;
  std::int32_t rawAxis(ControllerAxis axis) const;
  std::int32_t triggerButton(ControllerAxis axis) const;
  // An axis at rest reads 0 when it is a stick, cross or tilt axis, else -1
  // (triggers and the unused axes between).
  double restingValue(std::int32_t rawAxis) const;

  static const JoystickLayout& of(ControllerFamily family);
  // The family of a game controller from the window system's controller type
  // (an SDL_GameControllerType), its USB vendor and product ids and its name.
  static ControllerFamily recognise(std::int32_t controllerType, std::uint16_t vendor,
                                    std::uint16_t product, const std::string& name);
};

}  // namespace platform
