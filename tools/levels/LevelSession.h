#pragma once

#include <memory>
#include <string>

#include "game/PlayState.h"
#include "gx/system/HeadlessRunner.h"

namespace levels {

// A level built in the real game, headless: a fresh engine and game (every
// static back at its start value), the single player with its default keys
// (jump W, stop A, stop right D, restart S), and a play state built from the
// level's text as the game builds a level, its first (still) frame run.
// The class registry must hold the game's classes and the working
// directory the game's assets. One session at a time.
class LevelSession {
 public:
  LevelSession(const std::string& title, const std::string& levelText,
               const gx::system::HeadlessRunner::Options& options = {});
  ~LevelSession();
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  gx::system::HeadlessRunner& run() const { return *run_; }
  // The level's play state; null when the level could not be built.
  game::PlayState* play() const { return play_.get(); }
  // The level's time limit as the play state took it from the file.
  double limit() const;

 private:
  void skipIntro();

  std::unique_ptr<gx::system::HeadlessRunner> run_;
  gx::Ref<game::PlayState> play_;
};

}  // namespace levels
