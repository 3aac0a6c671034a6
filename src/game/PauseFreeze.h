#pragma once

namespace game {

// What every pause does to the game around it: the engine's timers stop,
// the sounds other than the music pause and the cameras may not shake; the
// thaw undoes each part, and the players of a running level learn that the
// game was paused (so a held key does not act on the first frame back).
class PauseFreeze {
 public:
  PauseFreeze() = delete;

  static void freeze();
  static void thawTimers();
  static void thawSounds();
  static void flagPlayersPaused();
};

}  // namespace game
