/*
 * Requests to switch, restart or reset are only recorded on the game object, as a pending state or
 * a flag, so the current state is not replaced inside the call that asks.
 */
#include "gx/system/StateRequests.h"

#include "gx/GxGame.h"
#include "gx/GxState.h"
#include "runtime/Class.h"
#include "runtime/Error.h"

namespace gx::system {

void StateRequests::switchTo(GxGame& game, const Ref<GxState>& state) {
  game._requestedState = state;
}

void StateRequests::restartState(GxGame& game) {
  const Class* cls = game._state ? game._state->getClass() : nullptr;
  Ref<GxState> fresh = cls ? cast<GxState>(cls->create({})) : Ref<GxState>();
  // Thrown before the assignment, so a request made earlier stays in place.
  if (!fresh) throw Error("The current state's class cannot be created by name");
  game._requestedState = fresh;
}

void StateRequests::resetGame(GxGame& game) {
  game._resetGame = true;
}

void StateRequests::destroyStates(GxGame& game) {
  // A state requested again while current is destroyed once, not twice.
  if (game._requestedState && game._requestedState != game._state) game._requestedState->destroy();
  if (game._state) game._state->destroy();
}

}  // namespace gx::system
