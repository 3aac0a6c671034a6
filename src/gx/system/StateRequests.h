#pragma once

#include "runtime/Ref.h"

namespace gx {
class GxGame;
class GxState;
}  // namespace gx

namespace gx::system {

// The requests GxG hands to the game object, carried out by its next step,
// and the end of its states when the program ends.
class StateRequests {
 public:
  StateRequests() = delete;

  // A switch to the state.
  static void switchTo(GxGame& game, const Ref<GxState>& state);
  // A switch to a new instance of the current state's class; throws
  // gx::Error when that class cannot be made by name.
  static void restartState(GxGame& game);
  static void resetGame(GxGame& game);
  // Destroys a requested state still waiting to be installed, then the
  // current one: states and their sub-states hold each other until then.
  static void destroyStates(GxGame& game);
};

}  // namespace gx::system
