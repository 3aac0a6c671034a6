#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "gx/input/gamepad/GxGamepadAttachment.h"
#include "gx/input/gamepad/mappings/Manufacturer.h"
#include "runtime/ClassBuilderFwd.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::mappings {

// Translates between logical gamepad ids (GxGamepadInputID) and the raw
// button ids and axis indices of one controller model. This base answers as
// a model that knows no input; each model's class overrides what it has.
// Create mappings with make<T>(attachment): the body runs set_attachment (when
// an attachment is given) and then initValues, both the model's own.
class GxGamepadMapping : public Object {
  GX_CLASS(GxGamepadMapping, Object)
 public:
  void construct(std::optional<GxGamepadAttachment> attachment = std::nullopt);

  // Fills the model's sticks and support flags.
  virtual void initValues() {}
  // The logical id a raw button id stands for, or -1.
  virtual std::int32_t getID(std::int32_t rawID) const;
  // The raw button id, the raw axis index (analog triggers, tilt, pointer) or
  // the raw button an axis drives, for a logical id; -1 when the model has
  // no such input.
  virtual std::int32_t getRawID(std::int32_t id) const;
  virtual bool isAxisForMotion(std::int32_t axisIndex) const;
  // Values of the axis are read negated.
  virtual bool isAxisFlipped(std::int32_t axisIndex) const;
  // The raw button the axis drives (the axis read as a button), or -1.
  virtual std::int32_t axisIndexToRawID(std::int32_t axisIndex) const;
  // For an analog input the model reports as a button: that raw button id;
  // else -1.
  virtual std::int32_t checkForFakeAxis(std::int32_t id) const;
  // Stores the attachment and returns it.
  virtual GxGamepadAttachment set_attachment(GxGamepadAttachment value);
  // leftStick for LEFT_ANALOG_STICK, rightStick for RIGHT_ANALOG_STICK, else
  // null.
  GxGamepadAnalogStick* getAnalogStick(std::int32_t id) const;

  static void registerClass();
  // Registers a model's mapping class, created by name with an optional
  // attachment as the base is; the builder adds the class's own members.
  template <class T>
  static ClassBuilder<T> registerModel(const std::string& name) {
    ClassBuilder<T> builder(name);
    builder.template extends<GxGamepadMapping>().factory(
        [](Args args) -> Ref<Object> { return make<T>(attachmentArgument(args)); });
    return builder;
  }

  bool supportsMotion = false;
  bool supportsPointer = false;
  // Shared stick records of the model's raw-id class; never changed here.
  Ref<GxGamepadAnalogStick> leftStick;
  Ref<GxGamepadAnalogStick> rightStick;
  GxGamepadAttachment attachment = GxGamepadAttachment::NONE;
  // Nothing sets it.
  std::optional<Manufacturer> manufacturer;

 protected:
  // The optional attachment of a creation by name; null for none.
  static std::optional<GxGamepadAttachment> attachmentArgument(Args args);
  // The raw button that a stick axis drives, tested in the order left x,
  // left y, right x, right y against the given ids; -1 when the axis belongs
  // to neither stick (a missing stick matches nothing).
  std::int32_t stickAxisToRawID(std::int32_t axisIndex, std::int32_t leftX, std::int32_t leftY,
                                std::int32_t rightX, std::int32_t rightY) const;
  // The axis is the x or y axis of one of the mapping's sticks.
  bool isStickAxis(std::int32_t axisIndex) const;
};

}  // namespace gx::input::gamepad::mappings
