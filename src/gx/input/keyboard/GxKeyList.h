#pragma once

#include <cstdint>

#include "gx/input/keyboard/GxKeyNames.h"
#include "runtime/Object.h"

namespace gx::input::keyboard {

// One input state asked of every key: GxG::keys->justPressed->get_ENTER() is
// true in ENTER's just-pressed step. Each query asks the keyboard GxG::keys
// (false while there is none) with the keyboard's inclusive matching.
class GxKeyList : public Object {
  GX_CLASS(GxKeyList, Object)
 public:
  void construct(std::int32_t status) { checkStatus = status; }

  bool check(std::int32_t keyCode) const;
  // Any key with a code from 255 down to 0; PRINTSCREEN (301) is not among
  // them.
  bool get_ANY() const;

#define GX_KEY_GETTER(keyName, keyCode) \
  bool get_##keyName() const {          \
    return check(keyCode);              \
  }
  GX_KEY_NAMES(GX_KEY_GETTER)
#undef GX_KEY_GETTER

  static void registerClass();

  // The input state this list asks for.
  std::int32_t checkStatus = 0;
};

}  // namespace gx::input::keyboard
