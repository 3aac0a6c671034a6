#pragma once

#include <cstdint>

#include "gx/input/InputState.h"
#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPoint.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class Event;
}

namespace gx::input::mouse {

// A mouse button's state. The stage's "mouseDown" / "mouseUp" change current
// only; update advances it once a step, records where and when a press was
// first seen, and adds a swipe to GxG::swipes when a button held over a step
// is released. A press and release that one step sees together read
// FAST_PRESS_RELEASE: just pressed and just released, not pressed, no swipe.
// Every press is reported by exactly one step: a release after a step has
// already reported the press reads JUST_RELEASED (a click seen twice would
// count twice), and a new press is reported even when the state it brings
// equals the one the last step left.
class GxMouseButton : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxMouseButton, Object)
 public:
  // Button ids.
  static constexpr std::int32_t LEFT = -1;
  static constexpr std::int32_t MIDDLE = -2;
  static constexpr std::int32_t RIGHT = -3;
  // States (ids and states are never compared with each other).
  static constexpr std::int32_t FAST_PRESS_RELEASE = -2;
  static constexpr std::int32_t JUST_RELEASED = InputState::JUST_RELEASED;
  static constexpr std::int32_t RELEASED = InputState::RELEASED;
  static constexpr std::int32_t PRESSED = InputState::PRESSED;
  static constexpr std::int32_t JUST_PRESSED = InputState::JUST_PRESSED;

  void construct(std::int32_t id);

  // One of the button's five states.
  static constexpr bool isState(std::int32_t state) {
    return state >= FAST_PRESS_RELEASE && state <= JUST_PRESSED;
  }

  // Stage listeners; the event is not read.
  void onDown(platform::Event* event = nullptr);
  void onUp(platform::Event* event = nullptr);
  void update();
  void reset();
  bool pressed() const;
  bool justPressed() const;
  bool justReleased() const;
  // Puts the just-pressed point back into the pool.
  void destroy() override;

  static void registerClass();

  std::int32_t current = RELEASED;
  std::int32_t last = RELEASED;
  std::int32_t _ID = 0;
  // Screen position (GxG::mouse's screenX, screenY) at the last just-pressed
  // step; a swipe holds this very point as its start.
  Ref<util::GxPoint> _justPressedPosition;
  double _justPressedTimeInTicks = 0;

 private:
  // A "mouseDown" since the last update made a press no step has reported.
  bool _pressUnseen = false;
};

}  // namespace gx::input::mouse
