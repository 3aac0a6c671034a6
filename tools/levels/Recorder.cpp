/*
 * Records one attempt at a level at a time. Construction and each death go through start(), which
 * replaces session, replay and input together, so no keys of a lost attempt remain. The caller
 * repeats step() until it reports the exit, then takes replayText().
 */
#include "levels/Recorder.h"

#include "game/PlayState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "gx/GxGInput.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "runtime/Num.h"

namespace levels {

using game::ent::chr::qb::DeadState;
using game::ent::chr::qb::TeleportState;

Recorder::Recorder(std::string title, std::string levelText,
                   const gx::system::HeadlessRunner::Options& options)
    : title_(std::move(title)), text_(std::move(levelText)), options_(options) {
  ReplayInput::registerClass();
  start();
}

void Recorder::start() {
  // The old session is destroyed first; the assignment alone would build the new one while the old
  // still existed.
  session_.reset();
  session_ = std::make_unique<LevelSession>(title_, text_, options_);
  replay_ = gx::make<gx::system::replay::GxReplay>();
  replay_->create(options_.randomSeed);
  input_ = gx::make<ReplayInput>(replay_);
  input_->recording = true;
  if (game::PlayState* play = session_->play())
    input_->gate = [play] { return play->active && !play->subState; };
  gx::GxG::inputs->add(input_);
}

Recorder::Status Recorder::step() {
  game::PlayState* play = session_->play();
  if (!play) return Status::PLAYING;
  run().frame();
  const gx::Class* top = play->players.front()->fsm->curState();
  if (top == TeleportState::staticClass()) return Status::REACHED_EXIT;
  if (top == DeadState::staticClass() || !play->players.front()->affected) {
    // This frees the session, so what run() and play() returned before must be fetched again.
    start();
    return Status::RESTARTED;
  }
  return Status::PLAYING;
}

std::string Recorder::replayText() const {
  // If save() yields nothing, the text is just the seed on its own line.
  return replay_->save().value_or(gx::formatInt(replay_->seed) + "\n");
}

}  // namespace levels
