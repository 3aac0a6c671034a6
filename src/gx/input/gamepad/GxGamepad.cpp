/*
 * Holds the live state of one controller and answers questions about it. Device events land in the
 * axis list and the buttons; update then turns axis values into button presses and advances the
 * buttons. Queries by logical id are first translated by the mapping to raw ids, then read the
 * button list or the axis list, with flips and the dead zone applied on reading, so the stored
 * axis values stay raw. construct must run before any logical query, because the mapping is used
 * without a null check. destroy empties the lists but leaves the mapping, so later queries still
 * work.
 */
#include "gx/input/gamepad/GxGamepad.h"

#include <cmath>

#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/gamepad/mappings/LogitechMapping.h"
#include "gx/input/gamepad/mappings/MFiMapping.h"
#include "gx/input/gamepad/mappings/MayflashWiiRemoteMapping.h"
#include "gx/input/gamepad/mappings/OUYAMapping.h"
#include "gx/input/gamepad/mappings/PS4Mapping.h"
#include "gx/input/gamepad/mappings/PSVitaMapping.h"
#include "gx/input/gamepad/mappings/WiiRemoteMapping.h"
#include "gx/input/gamepad/mappings/XInputMapping.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxStringUtil.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad {

namespace {
using Model = GxGamepadModel;

// These three wrappers have the function-pointer shape that anyInState and firstRawIDWhere take.
// This one accepts two states, PRESSED and JUST_PRESSED; the other two match a single state.
constexpr bool isDown(std::int32_t state) {
  return InputState::isDown(state);
}
constexpr bool isJustPressed(std::int32_t state) {
  return state == InputState::JUST_PRESSED;
}
constexpr bool isJustReleased(std::int32_t state) {
  return state == InputState::JUST_RELEASED;
}

// Passes the optional attachment on as it is, so an unset one reaches the mapping as unset, and
// returns the model's class as the common mapping type.
template <class T>
Ref<mappings::GxGamepadMapping> mappingOf(std::optional<GxGamepadAttachment> attachment) {
  return make<T>(attachment);
}
}  // namespace

// The lists receive this gamepad while its mapping is not yet assigned, so a list's own
// construction must not use the mapping.
void GxGamepad::construct(std::int32_t deviceID, GxGamepadManager* owner,
                          std::optional<GxGamepadModel> gamepadModel) {
  buttons.clear();
  _deadZone = 0.15;
  axisActive = false;
  // Six axes at rest are only the starting size; reads check against the list's current length.
  axis.assign(6, 0.0);
  ball = util::GxPoint::get();
  hat = util::GxPoint::get();
  deadZoneMode = GxGamepadDeadZoneMode::INDEPENDENT_AXES;
  id = deviceID;
  connected = true;
  manager = owner;
  pressed = make<lists::GxGamepadButtonList>(InputState::PRESSED, this);
  justPressed = make<lists::GxGamepadButtonList>(InputState::JUST_PRESSED, this);
  justReleased = make<lists::GxGamepadButtonList>(InputState::JUST_RELEASED, this);
  analog = make<lists::GxGamepadAnalogList>(this);
  motion = make<lists::GxGamepadMotionValueList>(this);
  pointer = make<lists::GxGamepadPointerValueList>(this);
  // Without a given model XINPUT is used. detectedModel is written here and not by set_model, so
  // it still tells the first model after a switch.
  model = gamepadModel.value_or(Model::XINPUT);
  mapping = createMappingForModel(model);
  detectedModel = model;
}

// The null checks cover a gamepad whose construct did not run or did not finish, when some lists
// are still unset.
GxGamepad::~GxGamepad() {
  // Lists held elsewhere outlive the gamepad: they must not reach it.
  for (auto* list : {pressed.get(), justPressed.get(), justReleased.get()})
    if (list) list->gamepad = nullptr;
  if (analog) analog->forgetGamepad();
  if (motion) motion->gamepad = nullptr;
  if (pointer) pointer->gamepad = nullptr;
}

// Builds a mapping without installing it; construct and set_model do the assignment.
Ref<mappings::GxGamepadMapping> GxGamepad::createMappingForModel(GxGamepadModel value) const {
  switch (value) {
    case Model::LOGITECH:
      return mappingOf<mappings::LogitechMapping>(attachment);
    case Model::OUYA:
      return mappingOf<mappings::OUYAMapping>(attachment);
    case Model::PS4:
      return mappingOf<mappings::PS4Mapping>(attachment);
    case Model::PSVITA:
      return mappingOf<mappings::PSVitaMapping>(attachment);
    case Model::MAYFLASH_WII_REMOTE:
      return mappingOf<mappings::MayflashWiiRemoteMapping>(attachment);
    case Model::WII_REMOTE:
      return mappingOf<mappings::WiiRemoteMapping>(attachment);
    case Model::MFI:
      return mappingOf<mappings::MFiMapping>(attachment);
    // XINPUT and any value without a case of its own end here, so every model gets a mapping.
    default:
      return mappingOf<mappings::XInputMapping>(attachment);
  }
}

// The new mapping already carries the current attachment. Buttons are stored by raw id, so one
// that is held during the switch may answer to a different logical id afterwards.
GxGamepadModel GxGamepad::set_model(GxGamepadModel value) {
  model = value;
  mapping = createMappingForModel(value);
  return model;
}

// Kept in two places: the field is for mappings made later, the call updates the one in use.
GxGamepadAttachment GxGamepad::set_attachment(GxGamepadAttachment value) {
  attachment = value;
  mapping->set_attachment(value);
  return value;
}

// With an own value of 0.15 and a global one of 0.3 this gives 0.3. Once destroy has cleared the
// manager, the own value counts again.
double GxGamepad::get_deadZone() const {
  if (manager && manager->globalDeadZone) return *manager->globalDeadZone;
  return _deadZone;
}

// Changes only the gamepad's own value, which has no effect on reads while the manager's global
// dead zone is set.
double GxGamepad::set_deadZone(double value) {
  _deadZone = value;
  return value;
}

// The list grows just far enough for the id: asking for 9 on an empty list makes ten slots, with 0
// to 8 left null. Growing can move the list's storage, so do not call this while iterating over
// buttons.
Ref<GxGamepadButton> GxGamepad::getButton(std::int32_t rawID) {
  if (rawID == -1) return nullptr;
  // The limit keeps a stray id from growing the list without bound. The caller still gets a button
  // it can press, but update and reset do not reach it.
  if (rawID < -1 || rawID > MAX_RAW_ID) return make<GxGamepadButton>(rawID);
  const auto index = static_cast<std::size_t>(rawID);
  if (index >= buttons.size()) buttons.resize(index + 1);
  if (!buttons[index]) buttons[index] = make<GxGamepadButton>(rawID);
  return buttons[index];
}

// Looks up without creating, which lets the const queries run without growing the list. Null means
// out of range or never used.
GxGamepadButton* GxGamepad::existingButton(std::int32_t rawID) const {
  if (rawID < 0 || static_cast<std::size_t>(rawID) >= buttons.size()) return nullptr;
  return buttons[static_cast<std::size_t>(rawID)].get();
}

// A button that was never used matches no state, so even asking for RELEASED answers false for it.
bool GxGamepad::checkStatusRaw(std::int32_t rawID, std::int32_t state) const {
  const GxGamepadButton* button = existingButton(rawID);
  return button && button->current == state;
}

// If the mapping gives -1 for the logical id, no button is found and the answer is false.
bool GxGamepad::checkStatus(std::int32_t logicalID, std::int32_t state) const {
  return checkStatusRaw(mapping->getRawID(logicalID), state);
}

// Only buttons already made are asked, so a new gamepad answers false for RELEASED too.
bool GxGamepad::anyButton(std::int32_t state) const {
  for (const auto& button : buttons)
    if (button && button->hasState(state)) return true;
  return false;
}

// Ids without a button are skipped rather than treated as released, and an empty id list gives
// false.
bool GxGamepad::anyInState(const std::vector<std::int32_t>& rawIDs,
                           bool (*test)(std::int32_t)) const {
  for (std::int32_t rawID : rawIDs) {
    const GxGamepadButton* button = existingButton(rawID);
    if (button && test(button->current)) return true;
  }
  return false;
}

namespace {
// Gives one raw id per logical id, in the same order. Negative results are kept here and skipped
// later by existingButton.
std::vector<std::int32_t> rawIDsOf(const mappings::GxGamepadMapping& mapping,
                                   const std::vector<std::int32_t>& ids) {
  std::vector<std::int32_t> raw;
  raw.reserve(ids.size());
  for (std::int32_t logicalID : ids) raw.push_back(mapping.getRawID(logicalID));
  return raw;
}
}  // namespace

// Unlike checkStatus with PRESSED, this also accepts a button that was just pressed.
bool GxGamepad::anyPressed(const std::vector<std::int32_t>& ids) const {
  return anyInState(rawIDsOf(*mapping, ids), isDown);
}
bool GxGamepad::anyJustPressed(const std::vector<std::int32_t>& ids) const {
  return anyInState(rawIDsOf(*mapping, ids), isJustPressed);
}
bool GxGamepad::anyJustReleased(const std::vector<std::int32_t>& ids) const {
  return anyInState(rawIDsOf(*mapping, ids), isJustReleased);
}
bool GxGamepad::anyPressedRaw(const std::vector<std::int32_t>& rawIDs) const {
  return anyInState(rawIDs, isDown);
}
bool GxGamepad::anyJustPressedRaw(const std::vector<std::int32_t>& rawIDs) const {
  return anyInState(rawIDs, isJustPressed);
}
bool GxGamepad::anyJustReleasedRaw(const std::vector<std::int32_t>& rawIDs) const {
  return anyInState(rawIDs, isJustReleased);
}

// The list index is the raw id, so the lowest one wins: with 3 and 7 both down the result is 3.
std::int32_t GxGamepad::firstRawIDWhere(bool (*test)(std::int32_t)) const {
  for (const auto& button : buttons)
    if (button && test(button->current)) return button->ID;
  return -1;
}

std::int32_t GxGamepad::firstPressedRawID() const {
  return firstRawIDWhere(isDown);
}
std::int32_t GxGamepad::firstJustPressedRawID() const {
  return firstRawIDWhere(isJustPressed);
}
std::int32_t GxGamepad::firstJustReleasedRawID() const {
  return firstRawIDWhere(isJustReleased);
}
// With no button down the mapping is asked about -1, so its answer for -1 is what the caller gets.
std::int32_t GxGamepad::firstPressedID() const {
  return mapping->getID(firstPressedRawID());
}
std::int32_t GxGamepad::firstJustPressedID() const {
  return mapping->getID(firstJustPressedRawID());
}
std::int32_t GxGamepad::firstJustReleasedID() const {
  return mapping->getID(firstJustReleasedRawID());
}

// Axis values are compared with 0 directly, without the dead zone: a stick resting at 0.01 counts
// as input here while getAxisRaw gives 0 for it under the default dead zone.
bool GxGamepad::anyInput() const {
  if (anyButton(InputState::PRESSED)) return true;
  for (double value : axis)
    if (value != 0) return true;
  if (ball && (ball->x != 0 || ball->y != 0)) return true;
  return hat && (hat->x != 0 || hat->y != 0);
}

bool GxGamepad::isAxisForAnalogStick(std::int32_t axisIndex) const {
  return getAnalogStickByAxis(axisIndex) != nullptr;
}

// A stick matches by either of its axes, and the left one is tried first. The pointer is borrowed
// from the mapping's reference and does not keep the stick alive.
GxGamepadAnalogStick* GxGamepad::getAnalogStickByAxis(std::int32_t axisIndex) const {
  for (GxGamepadAnalogStick* stick : {mapping->leftStick.get(), mapping->rightStick.get()})
    if (stick && (stick->x == axisIndex || stick->y == axisIndex)) return stick;
  return nullptr;
}

// After destroy the axis list is empty, so the range check makes every read 0.
double GxGamepad::getAxisValue(std::int32_t axisIndex) const {
  if (axisIndex < 0 || static_cast<std::size_t>(axisIndex) >= axis.size()) return 0;
  const double value = axis[static_cast<std::size_t>(axisIndex)];
  // Only axes belonging to one of the two sticks are flipped here; others come back as stored.
  return isAxisForAnalogStick(axisIndex) ? applyAxisFlip(value, axisIndex) : value;
}

double GxGamepad::applyAxisFlip(double value, std::int32_t axisIndex) const {
  return mapping->isAxisFlipped(axisIndex) ? -value : value;
}

// The comparison is strict and the value is not rescaled: with a dead zone of 0.15, 0.15 gives 0
// and 0.16 gives 0.16, so the output jumps at the edge.
double GxGamepad::getAnalogAxisValueIndependant(std::int32_t axisIndex) const {
  const double value = getAxisValue(axisIndex);
  return std::abs(value) > get_deadZone() ? value : 0;
}

double GxGamepad::getAxisRaw(std::int32_t axisIndex) const {
  return getAnalogAxisValueIndependant(axisIndex);
}

// Both axes decide together. At 0.12 and 0.12 the length is about 0.17, above a dead zone of 0.15,
// so each axis reads 0.12, where the independent mode would give 0 for both.
double GxGamepad::getAnalogAxisValueCircular(const GxGamepadAnalogStick* stick,
                                             std::int32_t axisIndex) const {
  if (!stick) return 0;
  const double length = std::hypot(getAxisValue(stick->x), getAxisValue(stick->y));
  return length > get_deadZone() ? getAxisValue(axisIndex) : 0;
}

// Any mode other than CIRCULAR takes the per-axis path.
double GxGamepad::getAnalogXAxisValue(const GxGamepadAnalogStick* stick) const {
  if (!stick) return 0;
  if (deadZoneMode == GxGamepadDeadZoneMode::CIRCULAR)
    return getAnalogAxisValueCircular(stick, stick->x);
  return getAnalogAxisValueIndependant(stick->x);
}

double GxGamepad::getAnalogYAxisValue(const GxGamepadAnalogStick* stick) const {
  if (!stick) return 0;
  if (deadZoneMode == GxGamepadDeadZoneMode::CIRCULAR)
    return getAnalogAxisValueCircular(stick, stick->y);
  return getAnalogAxisValueIndependant(stick->y);
}

double GxGamepad::getXAxisRaw(const GxGamepadAnalogStick* stick) const {
  return getAnalogXAxisValue(stick);
}
double GxGamepad::getYAxisRaw(const GxGamepadAnalogStick* stick) const {
  return getAnalogYAxisValue(stick);
}
// A logical id for which the mapping has no stick gives a null stick and so reads 0.
double GxGamepad::getXAxis(std::int32_t logicalID) const {
  return getAnalogXAxisValue(mapping->getAnalogStick(logicalID));
}
double GxGamepad::getYAxis(std::int32_t logicalID) const {
  return getAnalogYAxisValue(mapping->getAnalogStick(logicalID));
}

// A fake axis is one the mapping ties to a button's raw id; its 1 or 0 skips the dead zone.
// getButton may create that button, which is why this read is not const.
double GxGamepad::getAxis(std::int32_t logicalID) {
  const std::int32_t fake = mapping->checkForFakeAxis(logicalID);
  if (fake != -1) {
    const Ref<GxGamepadButton> button = getButton(fake);
    return button && isDown(button->current) ? 1 : 0;
  }
  double value = getAxisValue(mapping->getRawID(logicalID));
  // Written as a negated greater-than so that a NaN value also becomes 0.
  if (!(std::abs(value) > get_deadZone())) value = 0;
  return mapping->isAxisFlipped(logicalID) ? -value : value;
}

// The index must lie within the axis list, as update guarantees. With a dead zone of 0.15, a value
// of 0.4 or -0.4 presses, 0.1 releases, and exactly 0.15 leaves the button as it was.
void GxGamepad::pressAgainstDeadZone(std::int32_t axisIndex) {
  const std::int32_t rawID = mapping->axisIndexToRawID(axisIndex);
  // Such an axis has no button. Returning here also ensures that getButton, which gives null only
  // for -1, yields a button below.
  if (rawID == -1) return;
  const Ref<GxGamepadButton> button = getButton(rawID);
  // A flipped axis leaves from the dead zone as far as an unflipped one, so
  // the magnitude decides either way.
  const double magnitude = std::abs(axis[static_cast<std::size_t>(axisIndex)]);
  const double deadZone = get_deadZone();
  if (magnitude > deadZone)
    button->press();
  else if (magnitude < deadZone)
    button->release();
}

// Axes go first so that their presses and releases are in place when the buttons advance. The two
// loops must stay separate, because the first may add buttons and grow the list that the second
// walks.
void GxGamepad::update() {
  const std::size_t count = axis.size();
  for (std::size_t i = 0; i < count; ++i) {
    pressAgainstDeadZone(static_cast<std::int32_t>(i));
    axisActive = false;
  }
  for (const auto& button : buttons)
    if (button) button->update();
}

// Buttons and points are reset in place and the axis list keeps its length, so references held
// elsewhere stay valid.
void GxGamepad::reset() {
  for (const auto& button : buttons)
    if (button) button->reset();
  std::fill(axis.begin(), axis.end(), 0.0);
  if (hat) hat->set(0, 0);
  if (ball) ball->set(0, 0);
}

// Emptying the two lists is what makes later queries answer false or 0 and leaves update with
// nothing to do. The lists such as pressed stay attached, as do the model and mapping.
void GxGamepad::destroy() {
  connected = false;
  buttons.clear();
  axis.clear();
  manager = nullptr;
  // The points return to their pool and may be handed out again, so the gamepad must not go on
  // using the old references.
  hat = util::GxDestroyUtil::put(hat);
  ball = util::GxDestroyUtil::put(ball);
}

// The dead zone shown is the effective one, which may be the manager's.
std::string GxGamepad::toString() const {
  using util::LabelValuePair;
  return util::GxStringUtil::getDebugString({
      LabelValuePair::weak("id", id),
      LabelValuePair::weak("model", std::string(nameOf(model))),
      LabelValuePair::weak("deadZone", get_deadZone()),
  });
}

// Null keeps an unset attachment distinct from every index.
Dynamic GxGamepad::get_attachment() const {
  return attachment ? Dynamic(static_cast<std::int32_t>(*attachment)) : Dynamic();
}

// Writing model, attachment or deadZone by name runs the setter, so a new model also replaces the
// mapping, while plain fields are written directly. The default argument of anyButton is listed
// again for calls by name.
void GxGamepad::registerClass() {
  using Self = GxGamepad;
  ClassBuilder<Self>("gx.input.gamepad.GxGamepad")
      .implements<interfaces::IGxDestroyable>()
      .factory([](Args args) -> Ref<Object> {
        // One to three arguments are accepted; the error reports 1 as the expected count when
        // there are none and 3 when there are too many.
        if (args.empty() || args.size() > 3)
          throw ArgumentCountError(args.empty() ? 1 : 3, static_cast<int>(args.size()));
        GxGamepadManager* owner = args.size() > 1 ? args[1].to<GxGamepadManager*>() : nullptr;
        std::optional<GxGamepadModel> gamepadModel;
        // A null model counts as not given, so construct falls back to XINPUT.
        if (args.size() > 2 && !args[2].isNull())
          gamepadModel = enumFromDynamic<GxGamepadModel>(args[2]);
        return make<Self>(args[0].to<std::int32_t>(), owner, gamepadModel);
      })
      .field("id", &Self::id)
      .property("model", &Self::model, &Self::set_model)
      .field("detectedModel", &Self::detectedModel)
      .field("mapping", &Self::mapping)
      .field("connected", &Self::connected)
      .accessor("attachment", &Self::get_attachment, &Self::set_attachment)
      .accessor("deadZone", &Self::get_deadZone, &Self::set_deadZone)
      .field("deadZoneMode", &Self::deadZoneMode)
      .field("pressed", &Self::pressed)
      .field("justPressed", &Self::justPressed)
      .field("justReleased", &Self::justReleased)
      .field("analog", &Self::analog)
      .field("motion", &Self::motion)
      .field("pointer", &Self::pointer)
      .field("hat", &Self::hat)
      .field("ball", &Self::ball)
      .field("axis", &Self::axis)
      .field("axisActive", &Self::axisActive)
      .field("manager", &Self::manager)
      .field("_deadZone", &Self::_deadZone)
      .field("buttons", &Self::buttons)
      .method("createMappingForModel", &Self::createMappingForModel)
      .method("getButton", &Self::getButton)
      .method("checkStatusRaw", &Self::checkStatusRaw)
      .method("checkStatus", &Self::checkStatus)
      .method("anyButton", &Self::anyButton, {InputState::PRESSED})
      .method("anyPressed", &Self::anyPressed)
      .method("anyJustPressed", &Self::anyJustPressed)
      .method("anyJustReleased", &Self::anyJustReleased)
      .method("anyPressedRaw", &Self::anyPressedRaw)
      .method("anyJustPressedRaw", &Self::anyJustPressedRaw)
      .method("anyJustReleasedRaw", &Self::anyJustReleasedRaw)
      .method("firstPressedRawID", &Self::firstPressedRawID)
      .method("firstJustPressedRawID", &Self::firstJustPressedRawID)
      .method("firstJustReleasedRawID", &Self::firstJustReleasedRawID)
      .method("firstPressedID", &Self::firstPressedID)
      .method("firstJustPressedID", &Self::firstJustPressedID)
      .method("firstJustReleasedID", &Self::firstJustReleasedID)
      .method("anyInput", &Self::anyInput)
      .method("isAxisForAnalogStick", &Self::isAxisForAnalogStick)
      .method("getAnalogStickByAxis", &Self::getAnalogStickByAxis)
      .method("getAxisValue", &Self::getAxisValue)
      .method("applyAxisFlip", &Self::applyAxisFlip)
      .method("getAnalogAxisValueIndependant", &Self::getAnalogAxisValueIndependant)
      .method("getAxisRaw", &Self::getAxisRaw)
      .method("getXAxis", &Self::getXAxis)
      .method("getYAxis", &Self::getYAxis)
      .method("getAxis", &Self::getAxis)
      .method("update", &Self::update)
      .method("reset", &Self::reset)
      .method("destroy", &Self::destroy)
      .method("toString", &Self::toString);
}

}  // namespace gx::input::gamepad
