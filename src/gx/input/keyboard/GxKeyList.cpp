/*
 * Answers one fixed state question for a single key or for the whole keyboard, by forwarding each
 * query to the live keyboard.
 */
#include "gx/input/keyboard/GxKeyList.h"

#include "gx/GxGInput.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::keyboard {

bool GxKeyList::check(std::int32_t keyCode) const {
  return GxG::keys && GxG::keys->checkStatus(keyCode, checkStatus);
}

bool GxKeyList::get_ANY() const {
  // The scan stops at the first match, so a list asking for RELEASED answers true as soon as one
  // key is up.
  for (std::int32_t code = GxKeyboard::TOTAL - 1; code >= 0; --code)
    if (check(code)) return true;
  return false;
}

void GxKeyList::registerClass() {
  ClassBuilder<GxKeyList> builder("gx.input.keyboard.GxKeyList");
  builder.constructor<std::int32_t>({0})
      .field("checkStatus", &GxKeyList::checkStatus)
      .method("check", &GxKeyList::check);
#define GX_KEY_PROPERTY(keyName, keyCode) \
  builder.accessor(#keyName, &GxKeyList::get_##keyName, nullptr);
  GX_KEY_NAMES(GX_KEY_PROPERTY)
#undef GX_KEY_PROPERTY
  builder.accessor("ANY", &GxKeyList::get_ANY, nullptr);
}

}  // namespace gx::input::keyboard
