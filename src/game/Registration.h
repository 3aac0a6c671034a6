#pragma once

namespace game {

// Registers the engine's classes, then the game's. Runs once at start-up.
void registerGameClasses();

}  // namespace game
