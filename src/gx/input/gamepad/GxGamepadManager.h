#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gx/input/IGxInputManager.h"
#include "gx/input/InputState.h"
#include "gx/input/gamepad/GxGamepadModel.h"
#include "gx/interfaces/IGxInput.h"
#include "platform/EventDispatcher.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class Event;
class JoystickEvent;
}  // namespace platform

namespace gx::util {
class GxPoint;
}

namespace gx::input::gamepad {

class GxGamepad;
class GxGamepadAnalogStick;

// The game-controller manager, kept as GxG::gamepads. It listens to the
// stage's joystick events, keeps one GxGamepad per device id (made on the
// device's first event, destroyed when the device is removed), turns stick
// movement and hat directions into button presses, guesses a new device's
// model from the family its "deviceAdded" names, and answers questions about
// all gamepads. Events for negative device ids or ids above MAX_DEVICE_ID,
// and every event after destroy, change nothing.
class GxGamepadManager : public Object, public interfaces::IGxInput, public input::IGxInputManager {
  GX_CLASS(GxGamepadManager, Object)
 public:
  static constexpr std::int32_t MAX_DEVICE_ID = 255;

  // Defined where GxGamepad is complete, as the Ref members need.
  GxGamepadManager();
  ~GxGamepadManager() override;
  // Listens to the live stage, when there is one.
  void construct();

  // The gamepad of a device id, made (with the model, XINPUT when none) when
  // there is none; it becomes lastActive, and firstActive while that is
  // none. Null for an id the manager does not take.
  GxGamepad* createByID(std::int32_t deviceID, std::optional<GxGamepadModel> model = std::nullopt);
  // Destroys and forgets the gamepad of a device id.
  void removeByID(std::int32_t deviceID);
  // The gamepad in a slot of the active list (gamepads in the order they were
  // made, a removed one's slot taken by the next); null for none.
  GxGamepad* getByID(std::int32_t index) const;
  // The family number of "deviceAdded", rounded half up: 0 XINPUT, 2 PS4,
  // 3 OUYA, 4 MAYFLASH_WII_REMOTE, 5 WII_REMOTE, anything else UNKNOWN.
  GxGamepadModel getModelFromJoystick(double value) const;
  std::int32_t get_numActiveGamepads() const;

  bool anyButton(std::int32_t state = InputState::PRESSED) const;
  // Exact state match of a logical id on any gamepad.
  bool anyHasState(std::int32_t id, std::int32_t state) const;
  bool anyPressed(std::int32_t id) const;
  bool anyJustPressed(std::int32_t id) const;
  bool anyJustReleased(std::int32_t id) const;
  bool anyInput() const;
  // The first non-zero value of the stick over the gamepads; 0 when none.
  double anyMovedXAxis(const GxGamepadAnalogStick* stick) const;
  double anyMovedYAxis(const GxGamepadAnalogStick* stick) const;
  // Appends the ids (gamepads) of every gamepad with any input to the list
  // given and returns it.
  std::vector<std::int32_t> getActiveGamepadIDs(std::vector<std::int32_t> list = {}) const;
  std::vector<Ref<GxGamepad>> getActiveGamepads() const;
  std::vector<Ref<GxGamepad>> getActiveGamepads(std::vector<Ref<GxGamepad>> list) const;
  GxGamepad* getFirstActiveGamepad() const;
  std::int32_t getFirstActiveGamepadID() const;

  // Always false.
  bool get_pressed() const { return false; }
  bool get_released() const { return false; }
  bool get_justPressed() const { return false; }
  bool get_justReleased() const { return false; }

  // The stage's joystick events; also callable directly.
  void handleAxisMove(platform::Event* event);
  void handleBallMove(platform::Event* event);
  void handleButtonDownEvent(platform::Event* event);
  void handleButtonUpEvent(platform::Event* event);
  void handleHatMove(platform::Event* event);
  void handleDeviceRemoved(platform::Event* event);
  void handleDeviceAdded(platform::Event* event);
  void handleButtonDown(std::int32_t deviceID, std::int32_t rawID);
  void handleButtonUp(std::int32_t deviceID, std::int32_t rawID);
  // Releases the button of the old direction and presses the one of the new
  // (-1 the negative id's, 1 the positive id's).
  void checkDpadAxisChange(std::int32_t deviceID, double oldValue, double newValue,
                           std::int32_t negativeID, std::int32_t positiveID);
  // The point becomes (x, y), each 0 when its magnitude is below the dead
  // zone.
  void copyToPointWithDeadzone(GxGamepad* gamepad, util::GxPoint* point, double x, double y) const;

  void reset() override;
  void update() override;
  void onFocus() override;
  // The same as reset.
  void onFocusLost() override;
  // Stops listening, destroys every gamepad and forgets them.
  void destroy() override;

  static void registerClass();

  // The gamepad that became active first, and the one of the latest event.
  Ref<GxGamepad> firstActive;
  Ref<GxGamepad> lastActive;
  // When set, every gamepad uses it in place of its own dead zone.
  std::optional<double> globalDeadZone;
  // Slot n holds the gamepad of device id n.
  std::vector<Ref<GxGamepad>> _gamepads;
  std::vector<Ref<GxGamepad>> _activeGamepads;
  // The stage listened to, kept to stop listening in destroy.
  Ref<platform::EventDispatcher> _stage;

 private:
  GxGamepad* gamepadAt(std::int32_t deviceID) const;
  void pressRaw(GxGamepad* gamepad, std::int32_t rawID, bool down);
  void emulateStickButtons(GxGamepad* gamepad, const GxGamepadAnalogStick& stick,
                           std::int32_t axisIndex, double newValue, double oldValue);
  template <class F>
  void eachGamepad(F f) const;
  template <class F>
  void eachStageListener(F f);

  bool _destroyed = false;
};

}  // namespace gx::input::gamepad
