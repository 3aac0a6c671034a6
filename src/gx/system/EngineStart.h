#pragma once

#include <cstdint>

namespace gx {
class GxGame;
}

namespace gx::system {

// Start-up and reset of the engine's class-wide state, apart from the global
// access point (GxG) that only holds it. Each engine module that keeps
// class-wide state registers its own reset here from its registration
// function, so no other code writes a module's statics.
class EngineStart {
 public:
  using Step = void (*)();

  EngineStart() = delete;

  // toStart puts the module's class-wide state back to its program-start
  // values; onGameReset (may be null) empties what a game reset empties
  // (free lists, caches). Registered once, in registration order.
  static void addModuleReset(Step toStart, Step onGameReset = nullptr);

  // Every registered module's toStart in registration order, then GxG's own
  // statics with fresh front ends.
  static void initStatics();
  // Binds GxG to the game object (GxG::init).
  static void bind(GxGame* game, std::int32_t width, std::int32_t height, double zoom);
  // The per-game settings and every module's onGameReset (GxG::reset).
  static void resetGame();
};

}  // namespace gx::system
