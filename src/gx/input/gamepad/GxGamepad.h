#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gx/input/InputState.h"
#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "gx/input/gamepad/GxGamepadAttachment.h"
#include "gx/input/gamepad/GxGamepadButton.h"
#include "gx/input/gamepad/GxGamepadDeadZoneMode.h"
#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/GxGamepadModel.h"
#include "gx/input/gamepad/lists/GxGamepadAnalogList.h"
#include "gx/input/gamepad/lists/GxGamepadButtonList.h"
#include "gx/input/gamepad/lists/GxGamepadMotionValueList.h"
#include "gx/input/gamepad/lists/GxGamepadPointerValueList.h"
#include "gx/input/gamepad/mappings/GxGamepadMapping.h"
#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPoint.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad {

class GxGamepadManager;

// One connected game controller: its buttons by raw id, its axis values, hat
// and ball, and the mapping of its model between logical ids
// (GxGamepadInputID) and raw ids. The manager creates it on its device's
// first event, writes the events into it, updates it once a step and
// destroys it when the device goes; game code that still holds it then reads
// connected == false (id, model and mapping stay readable, every query
// answers false or 0).
class GxGamepad : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxGamepad, Object)
 public:
  // The raw ids a button may have; events with others press nothing lasting.
  static constexpr std::int32_t MAX_RAW_ID = 1023;

  void construct(std::int32_t deviceID, GxGamepadManager* owner = nullptr,
                 std::optional<GxGamepadModel> gamepadModel = std::nullopt);
  ~GxGamepad() override;

  // A new mapping of the model's class, made with the current attachment.
  Ref<mappings::GxGamepadMapping> createMappingForModel(GxGamepadModel value) const;
  // Replaces the mapping; buttons and axis values stay, detectedModel too.
  GxGamepadModel set_model(GxGamepadModel value);
  GxGamepadAttachment set_attachment(GxGamepadAttachment value);
  // The attachment as an index, null while none was set.
  Dynamic get_attachment() const;
  // The manager's globalDeadZone when it has one, else the gamepad's own.
  double get_deadZone() const;
  double set_deadZone(double value);

  // The button of a raw id, made on first use; null for -1. Ids below -1 or
  // above MAX_RAW_ID give a new button that is not kept.
  Ref<GxGamepadButton> getButton(std::int32_t rawID);
  // The button exists and is exactly in the state (a just-pressed button is
  // not PRESSED here). Makes no button.
  bool checkStatusRaw(std::int32_t rawID, std::int32_t state) const;
  bool checkStatus(std::int32_t id, std::int32_t state) const;
  // Inclusive: PRESSED accepts JUST_PRESSED, RELEASED accepts JUST_RELEASED.
  bool anyButton(std::int32_t state = InputState::PRESSED) const;
  bool anyPressed(const std::vector<std::int32_t>& ids) const;
  bool anyJustPressed(const std::vector<std::int32_t>& ids) const;
  bool anyJustReleased(const std::vector<std::int32_t>& ids) const;
  bool anyPressedRaw(const std::vector<std::int32_t>& rawIDs) const;
  bool anyJustPressedRaw(const std::vector<std::int32_t>& rawIDs) const;
  bool anyJustReleasedRaw(const std::vector<std::int32_t>& rawIDs) const;
  // The raw id of the first button, in raw-id order, that is down (pressed
  // or just pressed); -1 when none is.
  std::int32_t firstPressedRawID() const;
  std::int32_t firstJustPressedRawID() const;
  std::int32_t firstJustReleasedRawID() const;
  // The same as logical ids, through the mapping.
  std::int32_t firstPressedID() const;
  std::int32_t firstJustPressedID() const;
  std::int32_t firstJustReleasedID() const;
  // A button down, an axis off 0, or the ball or hat off (0, 0).
  bool anyInput() const;

  bool isAxisForAnalogStick(std::int32_t axisIndex) const;
  GxGamepadAnalogStick* getAnalogStickByAxis(std::int32_t axisIndex) const;
  // The axis value, negated for a flipped stick axis; 0 outside the list.
  double getAxisValue(std::int32_t axisIndex) const;
  double applyAxisFlip(double value, std::int32_t axisIndex) const;
  // The axis value, 0 unless its magnitude is above the dead zone.
  double getAnalogAxisValueIndependant(std::int32_t axisIndex) const;
  double getAxisRaw(std::int32_t axisIndex) const;
  // The axis value, 0 unless the stick's length is above the dead zone.
  double getAnalogAxisValueCircular(const GxGamepadAnalogStick* stick,
                                    std::int32_t axisIndex) const;
  // A stick's values through the dead zone mode; 0 for no stick.
  double getAnalogXAxisValue(const GxGamepadAnalogStick* stick) const;
  double getAnalogYAxisValue(const GxGamepadAnalogStick* stick) const;
  double getXAxisRaw(const GxGamepadAnalogStick* stick) const;
  double getYAxisRaw(const GxGamepadAnalogStick* stick) const;
  // The stick of a logical id (LEFT_ANALOG_STICK, RIGHT_ANALOG_STICK).
  double getXAxis(std::int32_t id) const;
  double getYAxis(std::int32_t id) const;
  // A trigger, tilt or pointer value by logical id; 1 or 0 where the model
  // reports the axis as a button.
  double getAxis(std::int32_t id);

  // Presses or releases each axis's button against the dead zone, then
  // advances every button's state.
  void update();
  void reset();
  void destroy() override;
  std::string toString() const override;

  static void registerClass();

  std::int32_t id = 0;
  GxGamepadModel model = GxGamepadModel::XINPUT;
  GxGamepadModel detectedModel = GxGamepadModel::XINPUT;
  Ref<mappings::GxGamepadMapping> mapping;
  bool connected = true;
  std::optional<GxGamepadAttachment> attachment;
  GxGamepadDeadZoneMode deadZoneMode = GxGamepadDeadZoneMode::INDEPENDENT_AXES;
  Ref<lists::GxGamepadButtonList> pressed;
  Ref<lists::GxGamepadButtonList> justPressed;
  Ref<lists::GxGamepadButtonList> justReleased;
  Ref<lists::GxGamepadAnalogList> analog;
  Ref<lists::GxGamepadMotionValueList> motion;
  Ref<lists::GxGamepadPointerValueList> pointer;
  // The hat direction and the ball motion after the dead zone (pooled points,
  // put back by destroy).
  Ref<util::GxPoint> hat;
  Ref<util::GxPoint> ball;
  // Axis values by axis index; the manager replaces the list on every axis
  // event.
  std::vector<double> axis;
  bool axisActive = false;
  // Borrowed; cleared by destroy and when the manager goes.
  GxGamepadManager* manager = nullptr;
  double _deadZone = 0.15;
  // By raw id; null where no button was used.
  std::vector<Ref<GxGamepadButton>> buttons;

 private:
  GxGamepadButton* existingButton(std::int32_t rawID) const;
  bool anyInState(const std::vector<std::int32_t>& rawIDs, bool (*test)(std::int32_t)) const;
  std::int32_t firstRawIDWhere(bool (*test)(std::int32_t)) const;
  void pressAgainstDeadZone(std::int32_t axisIndex);
};

}  // namespace gx::input::gamepad
