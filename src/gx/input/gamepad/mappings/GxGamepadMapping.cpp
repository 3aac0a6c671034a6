/*
 * Sets up a controller mapping and supplies the answers a model falls back on where it overrides
 * nothing: -1 for ids, false for axis questions. construct clears the state, then hands over to
 * the model's virtual set_attachment and initValues. The stick helpers serve the models'
 * axisIndexToRawID and read the sticks set during that step, so before it they match nothing.
 */
#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

namespace {
bool hasAxis(const GxGamepadAnalogStick* stick, std::int32_t axisIndex) {
  // A missing stick has no axes, so a model without sticks gets false for every index.
  return stick && (stick->x == axisIndex || stick->y == axisIndex);
}
}  // namespace

void GxGamepadMapping::construct(std::optional<GxGamepadAttachment> value) {
  attachment = GxGamepadAttachment::NONE;
  supportsMotion = supportsPointer = false;
  leftStick = rightStick = nullptr;
  manufacturer.reset();
  // Both calls are virtual. initValues comes last so that a model can build on the stored
  // attachment, as the Mayflash mapping does for its sticks; without a value the attachment stays
  // NONE.
  if (value) set_attachment(*value);
  initValues();
}

std::int32_t GxGamepadMapping::getID(std::int32_t) const {
  return -1;
}
std::int32_t GxGamepadMapping::getRawID(std::int32_t) const {
  return -1;
}
bool GxGamepadMapping::isAxisForMotion(std::int32_t) const {
  return false;
}
bool GxGamepadMapping::isAxisFlipped(std::int32_t) const {
  return false;
}
std::int32_t GxGamepadMapping::axisIndexToRawID(std::int32_t) const {
  return -1;
}
std::int32_t GxGamepadMapping::checkForFakeAxis(std::int32_t) const {
  return -1;
}

GxGamepadAttachment GxGamepadMapping::set_attachment(GxGamepadAttachment value) {
  attachment = value;
  return value;
}

GxGamepadAnalogStick* GxGamepadMapping::getAnalogStick(std::int32_t id) const {
  if (id == GxGamepadInputID::LEFT_ANALOG_STICK) return leftStick.get();
  if (id == GxGamepadInputID::RIGHT_ANALOG_STICK) return rightStick.get();
  return nullptr;
}

std::int32_t GxGamepadMapping::stickAxisToRawID(std::int32_t axisIndex, std::int32_t leftX,
                                                std::int32_t leftY, std::int32_t rightX,
                                                std::int32_t rightY) const {
  // With Logitech's numbers 20 to 23, the right stick's y axis gives 23. The order of the tests
  // matters only if two axes share an index.
  if (leftStick && leftStick->x == axisIndex) return leftX;
  if (leftStick && leftStick->y == axisIndex) return leftY;
  if (rightStick && rightStick->x == axisIndex) return rightX;
  if (rightStick && rightStick->y == axisIndex) return rightY;
  return -1;
}

bool GxGamepadMapping::isStickAxis(std::int32_t axisIndex) const {
  return hasAxis(leftStick.get(), axisIndex) || hasAxis(rightStick.get(), axisIndex);
}

std::optional<GxGamepadAttachment> GxGamepadMapping::attachmentArgument(Args args) {
  // More than one argument throws. No argument and a null argument both mean no attachment, and
  // construct then skips set_attachment.
  if (args.size() > 1) throw ArgumentCountError(1, static_cast<int>(args.size()));
  if (args.empty() || args[0].isNull()) return std::nullopt;
  return enumFromDynamic<GxGamepadAttachment>(args[0]);
}

void GxGamepadMapping::registerClass() {
  registerEnum("gx.input.gamepad.mappings.Manufacturer", enumNames(kManufacturerNames));
  using Self = GxGamepadMapping;
  // Creation by name goes through make, as in registerModel, so construct runs with the parsed
  // attachment.
  ClassBuilder<Self>("gx.input.gamepad.mappings.GxGamepadMapping")
      .factory([](Args args) -> Ref<Object> { return make<Self>(attachmentArgument(args)); })
      .field("supportsMotion", &Self::supportsMotion)
      .field("supportsPointer", &Self::supportsPointer)
      .field("leftStick", &Self::leftStick)
      .field("rightStick", &Self::rightStick)
      .property("attachment", &Self::attachment, &Self::set_attachment)
      .method("initValues", &Self::initValues)
      .method("getID", &Self::getID)
      .method("getRawID", &Self::getRawID)
      .method("isAxisForMotion", &Self::isAxisForMotion)
      .method("isAxisFlipped", &Self::isAxisFlipped)
      .method("axisIndexToRawID", &Self::axisIndexToRawID)
      .method("checkForFakeAxis", &Self::checkForFakeAxis)
      .method("set_attachment", &Self::set_attachment)
      .method("getAnalogStick", &Self::getAnalogStick);
}

}  // namespace gx::input::gamepad::mappings
