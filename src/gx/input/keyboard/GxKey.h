#pragma once

#include <cstdint>
#include <string>

#include "gx/input/InputState.h"
#include "gx/input/keyboard/GxKeyNames.h"
#include "runtime/Object.h"

namespace gx::input::keyboard {

// One key slot of the keyboard: the key's name and its input state. Only the
// keyboard makes and changes slots. The class constants give every key name's
// code (GxKey::ENTER is 13).
class GxKey : public Object {
  GX_CLASS(GxKey, Object)
 public:
  static constexpr std::int32_t JUST_RELEASED = InputState::JUST_RELEASED;
  static constexpr std::int32_t RELEASED = InputState::RELEASED;
  static constexpr std::int32_t PRESSED = InputState::PRESSED;
  static constexpr std::int32_t JUST_PRESSED = InputState::JUST_PRESSED;

#define GX_KEY_CONSTANT(keyName, keyCode) static constexpr std::int32_t keyName = keyCode;
  GX_KEY_NAMES(GX_KEY_CONSTANT)
#undef GX_KEY_CONSTANT

  void construct(const std::string& keyName) {
    name = keyName;
  }

  static void registerClass();

  std::string name;
  std::int32_t current = RELEASED;
  // The state the keyboard's last update left.
  std::int32_t last = RELEASED;
};

}  // namespace gx::input::keyboard
