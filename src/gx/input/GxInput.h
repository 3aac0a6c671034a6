#pragma once

#include <cstdint>

#include "gx/input/IGxInput.h"
#include "gx/input/InputState.h"
#include "runtime/Object.h"

namespace gx::input {

// One button-like input with its state now (current) and the state the last
// update left (last). The owner calls press / release from its event
// handlers and update once per frame step.
template <class IdType>
class GxInput : public Object, public IGxInput {
  GX_CLASS(GxInput, Object)
 public:
  static constexpr std::int32_t JUST_RELEASED = InputState::JUST_RELEASED;
  static constexpr std::int32_t RELEASED = InputState::RELEASED;
  static constexpr std::int32_t PRESSED = InputState::PRESSED;
  static constexpr std::int32_t JUST_PRESSED = InputState::JUST_PRESSED;

  void construct(IdType id) { ID = id; }

  void press() { setCurrent(InputState::afterEvent(current, true)); }
  void release() { setCurrent(InputState::afterEvent(current, false)); }
  void update() { last = current = InputState::advance(last, current); }
  void reset() { current = last = RELEASED; }
  // The inclusive rule: PRESSED accepts JUST_PRESSED, RELEASED accepts
  // JUST_RELEASED.
  bool hasState(std::int32_t state) const { return InputState::matches(current, state); }

  bool get_justPressed() const override { return current == JUST_PRESSED; }
  bool get_pressed() const override { return InputState::isDown(current); }
  bool get_released() const override { return !InputState::isDown(current); }
  bool get_justReleased() const override { return current == JUST_RELEASED; }

  // Given at construction, never changed.
  IdType ID{};
  std::int32_t current = RELEASED;
  std::int32_t last = RELEASED;

 private:
  void setCurrent(std::int32_t next) {
    last = current;
    current = next;
  }
};

// Registers gx.input.GxInput (over integer ids, as gamepad buttons use it)
// and the input interfaces.
void registerInputClasses();

}  // namespace gx::input
