#pragma once

#include <cstdint>

// The four-valued state of every button-like input (keys, mouse and gamepad
// buttons) and the rules that every holder of one shares.
namespace gx::input::InputState {

inline constexpr std::int32_t JUST_RELEASED = -1;
inline constexpr std::int32_t RELEASED = 0;
inline constexpr std::int32_t PRESSED = 1;
inline constexpr std::int32_t JUST_PRESSED = 2;

// One of the four states (recorded input read back from text is checked
// with this before it is applied).
constexpr bool isState(std::int32_t state) {
  return state >= JUST_RELEASED && state <= JUST_PRESSED;
}

constexpr bool isDown(std::int32_t state) {
  return state == PRESSED || state == JUST_PRESSED;
}

// The inclusive rule: asking PRESSED accepts JUST_PRESSED and asking
// RELEASED accepts JUST_RELEASED; any other asked value never matches.
constexpr bool matches(std::int32_t current, std::int32_t asked) {
  if (asked == PRESSED) return isDown(current);
  if (asked == RELEASED) return current == RELEASED || current == JUST_RELEASED;
  return (asked == JUST_PRESSED || asked == JUST_RELEASED) && current == asked;
}

// The per-step advance: a just-pressed or just-released state that one step
// has already seen (last == current) settles; the caller then sets last to
// the result.
constexpr std::int32_t advance(std::int32_t last, std::int32_t current) {
  if (last == current && current == JUST_RELEASED) return RELEASED;
  if (last == current && current == JUST_PRESSED) return PRESSED;
  return current;
}

// The state after a down (press) or an up (release) event.
constexpr std::int32_t afterEvent(std::int32_t current, bool down) {
  if (down) return isDown(current) ? PRESSED : JUST_PRESSED;
  return isDown(current) ? JUST_RELEASED : RELEASED;
}

}  // namespace gx::input::InputState
