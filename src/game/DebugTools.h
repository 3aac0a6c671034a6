#pragma once

namespace game {

// Debug operations reachable by name only; nothing in the game calls them.
class DebugTools {
 public:
  DebugTools() = delete;

  static void registerCmds() {}
  // Wipes the game's save slot (options, bindings, progress, achievement
  // counters) and starts the achievement counters afresh. Values already
  // read into memory stay until they are read again.
  static void onErase();

  static void registerClass();
};

}  // namespace game
