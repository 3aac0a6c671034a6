/*
 * Registers the key slot with the runtime under its class name, with an empty default name and
 * three fields.
 */
#include "gx/input/keyboard/GxKey.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::keyboard {

void GxKey::registerClass() {
  ClassBuilder<GxKey>("gx.input.keyboard.GxKey")
      .constructor<std::string>({""})
      .field("name", &GxKey::name)
      .field("current", &GxKey::current)
      .field("last", &GxKey::last);
}

}  // namespace gx::input::keyboard
