#pragma once

#include <cstdint>
#include <string>

#include "gx/runtime/Runtime.h"

namespace game::util {

// One player's input binding: the key names of stop, jump, stop right and
// restart ("electrocute"), with the first three kept per player index in the
// game's save slot under "controls". So far it holds the bindings and their
// load and save; the queries and the controller come with the per-player
// input.
class GamePad : public gx::Object {
  GX_CLASS(GamePad, gx::Object)
 public:
  // The defaults and the current keys take the names given, then load()
  // reads the saved ones.
  void construct(std::int32_t idx, const std::string& stopKey, const std::string& jumpKey,
                 const std::string& stopRightKey, const std::string& electrocuteKey);

  // Reads entry idx of "controls"; anything missing, null or not text leaves
  // the key as it is.
  void load();
  // Writes the three movement keys into entry idx of "controls" (an array of
  // four entries, made anew when the slot has none or holds something else).
  void save();

  static void registerClass();

  std::int32_t idx = 0;
  bool isSinglePlayer = false;
  std::string defaultStopKey;
  std::string defaultJumpKey;
  std::string defaultStopRightKey;
  std::string defaultElectrocuteKey;
  std::string stopKey;
  std::string jumpKey;
  std::string stopRightKey;
  std::string electrocuteKey;
  bool hasController = false;
};

}  // namespace game::util
