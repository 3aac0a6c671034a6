/*
 * Answers button queries for one input state by passing the list's status to the gamepad, logical
 * ids through checkStatus and raw ids through checkStatusRaw. Without a gamepad the answer is
 * false.
 */
#include "gx/input/gamepad/lists/GxBaseGamepadList.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

bool GxBaseGamepadList::check(std::int32_t id) const {
  return gamepad && gamepad->checkStatus(id, status);
}

bool GxBaseGamepadList::checkRaw(std::int32_t rawID) const {
  return gamepad && gamepad->checkStatusRaw(rawID, status);
}

bool GxBaseGamepadList::get_ANY() const {
  if (!gamepad) return false;
  // Entries can be null, so each is tested before its ID is read; the first match ends the scan.
  for (const auto& button : gamepad->buttons)
    if (button && gamepad->checkStatusRaw(button->ID, status)) return true;
  return false;
}

void GxBaseGamepadList::registerClass() {
  using Self = GxBaseGamepadList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxBaseGamepadList")
      .constructor<std::int32_t, GxGamepad*>({Dynamic()})
      .field("status", &Self::status)
      .field("gamepad", &Self::gamepad)
      .method("check", &Self::check)
      .method("checkRaw", &Self::checkRaw)
      .accessor("ANY", &Self::get_ANY, nullptr);
}

}  // namespace gx::input::gamepad::lists
