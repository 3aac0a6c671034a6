#pragma once

#include "runtime/Ref.h"

namespace gx {
class GxGame;
class GxState;
}  // namespace gx

// The game object and its states (part of GxG, see gx/GxG.h).
namespace gx::GxG {

extern Ref<GxGame> game;

GxState* get_state();

// Requests: carried out by the game object's next step. A null state, or
// a request without a game object, throws gx::Error at once.
void switchState(const Ref<GxState>& state);
// A new instance of the current state's class.
void resetState();
void resetGame();

}  // namespace gx::GxG
