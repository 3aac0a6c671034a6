#pragma once

namespace game {

// Registers the engine's classes, then the game's, each by its dotted name.
// Runs once at start-up, before anything else.
void registerGameClasses();

// Sets every static of the game's static-only classes (Reg, Audio,
// Translation, ...) to its start value. Runs at start-up after the
// registration; tests run it to start from a clean game.
void initGameStatics();

}  // namespace game
