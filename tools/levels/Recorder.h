#pragma once

#include <memory>
#include <string>

#include "gx/system/HeadlessRunner.h"
#include "gx/system/replay/GxReplay.h"
#include "levels/LevelSession.h"
#include "levels/ReplayInput.h"

namespace levels {

// Records a solution while someone plays: the level built as LevelSession
// builds it, the keyboard's state recorded once a step into the engine's
// replay. A death starts the level and the recording afresh (a solution
// holds no death); the hero in the exit ends the recording. The frames are
// stepped by the caller (step), so a real window paces them in real time
// and a test presses keys between them.
class Recorder {
 public:
  enum class Status { PLAYING, RESTARTED, REACHED_EXIT };

  Recorder(std::string title, std::string levelText,
           const gx::system::HeadlessRunner::Options& options = {});
  // One frame of the level (16 ms of the fixed step).
  Status step();
  gx::system::HeadlessRunner& run() const { return session_->run(); }
  // The level being played (a new one after each restart).
  game::PlayState* play() const { return session_->play(); }
  // The replay text recorded so far, seed first.
  std::string replayText() const;

 private:
  void start();

  std::string title_;
  std::string text_;
  gx::system::HeadlessRunner::Options options_;
  std::unique_ptr<LevelSession> session_;
  gx::Ref<gx::system::replay::GxReplay> replay_;
  gx::Ref<ReplayInput> input_;
};

}  // namespace levels
