#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "levels/Timing.h"

namespace gx {
class GxObject;
}

namespace levels {

// How one play of a level ended.
struct RunResult {
  enum class End { REACHED_EXIT, DIED, OUT_OF_FRAMES, NOT_BUILT };
  End end = End::NOT_BUILT;
  // Recorded frames played (the steps in which the level ran).
  int frames = 0;
  // Level time run when the play ended, counted as the level's clock counts
  // it: while the level runs and nobody is being carried through the exit.
  double seconds = 0;
  // The level's time limit (its "time" property).
  double limit = 0;
  // How near the hero's middle came to the exit's middle, in pixels.
  double closest = std::numeric_limits<double>::infinity();
  // The frame in which it last came nearer by a pixel or more.
  int closestFrame = 0;
  // How near it came while standing on something: how far it got safely.
  double closestFooting = std::numeric_limits<double>::infinity();
  // The last frame in which the hero stood on something.
  int groundFrame = 0;
  // The last frame in which it stood on something other than lava.
  int safeGroundFrame = 0;
  // Where the hero was when the play ended.
  double heroX = 0;
  double heroY = 0;
  // The exit reached was the wizard, who ends the story; the play then goes
  // on until the ending opens, at most ENDING_SECONDS.
  bool wizard = false;
  // The end comic opened after the meeting with the wizard.
  bool ending = false;

  bool reached() const { return end == End::REACHED_EXIT; }
  // The exit was reached with no death and before the limit ran out (the
  // clock strikes once its time floored to tenths passes the limit); the
  // wizard must also have opened the ending.
  bool inTime() const;
  std::string describe() const;
  // "<closest> px from the exit", or "no exit appeared".
  std::string exitDistance() const;
};

// Plays a level through the real game, headless: a fresh engine and game,
// the single player with its default keys, the play state built from the
// level's text as the game builds it, the replay's seed, and a timing: the
// engine's fixed step of 16 ms, where the replay's recorded keys are played
// into the keyboard once per step, or a display's step lengths with the
// fixed step off, as the game runs, where the replay's frames are 16 ms of
// the player's time that each step reads as Timing says.
// The play ends in the step in which the hero enters the exit, dies, or when
// maxFrames steps have run (none: the steps of the level's time limit and a
// second more),
// or, with stallFrames, once the hero has come no nearer to the exit for
// that many frames. An exit that is the wizard is followed to the end comic.
// The class registry must hold the game's classes and the replay input;
// the working directory must hold the game's assets.
class LevelRun {
 public:
  static constexpr double STEP_SECONDS = 0.016;
  // Used when a level has no positive time limit.
  static constexpr double NO_LIMIT_SECONDS = 120;
  // Most frames a play runs when none are given, however long the level's
  // time limit (about 99 hours): the count and twice it must fit an int.
  static constexpr int MAX_FRAMES = 1 << 24;
  // Longest wait from the meeting with the wizard to the end comic: the
  // punch, the flight and the white fade take about 8 s.
  static constexpr double ENDING_SECONDS = 12;
  // Called after every played frame with its number and the hero.
  using Watch = std::function<void(int frame, const gx::GxObject& hero)>;

  static RunResult play(const std::string& title, const std::string& levelText,
                        const std::string& replayText, int maxFrames = 0, int stallFrames = 0,
                        const Watch& watch = nullptr) {
    return play(Timing::fixed(), title, levelText, replayText, maxFrames, stallFrames, watch);
  }
  static RunResult play(const Timing& timing, const std::string& title,
                        const std::string& levelText, const std::string& replayText,
                        int maxFrames = 0, int stallFrames = 0, const Watch& watch = nullptr);
  // The registrations and settings a program needs before playing: the
  // game's classes, the replay input, and save slots kept in `saveDir` so a
  // play never touches the player's own.
  static void prepareProgram(const std::string& saveDir);
  // A save folder for one run of a program, named after the program and the
  // process: several runs at once (one solver per level, say) must not share
  // a folder that the first to end removes under the others.
  static std::string programSaveDir(const std::string& program);
  // Removes that folder; a failure only leaves it behind.
  static void removeSaveDir(const std::string& saveDir);
};

}  // namespace levels
