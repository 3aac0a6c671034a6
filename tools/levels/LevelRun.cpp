/*
 * Plays a replay through the real game one step at a time and records how the play ended.
 * LevelRun::play() builds a LevelSession, adds a ReplayInput that is gated on the level running,
 * and after each step reads the hero and the exit to update the result and decide whether to stop.
 * A meeting with the wizard is followed further by awaitEnding(). RunResult then judges and
 * describes the outcome. The game's state is static, so prepareProgram() comes first and plays run
 * one after another.
 */
#include "levels/LevelRun.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/ComicState.h"
#include "game/PlayState.h"
#include "game/Registration.h"
#include "game/ent/Portal.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGame.h"
#include "gx/GxObject.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "levels/InputPlan.h"
#include "levels/LevelSession.h"
#include "levels/ReplayInput.h"
#include "platform/SharedObject.h"
#include "runtime/Num.h"

namespace levels {

namespace {

using game::PlayState;
using game::ent::chr::qb::DeadState;
using game::ent::chr::qb::Quelbrand;
using game::ent::chr::qb::TeleportState;
namespace GxG = gx::GxG;

bool anyTeleporting(const PlayState& play) {
  for (const gx::Ref<Quelbrand>& p : play.players)
    if (p->fsm && p->fsm->curState() == TeleportState::staticClass()) return true;
  return false;
}

// Measured between the middles of the two boxes, so objects of different sizes count as 0 apart
// when they are centred on each other.
double distance(const gx::GxObject& a, const gx::GxObject& b) {
  const double dx = (a.x + a.width * 0.5) - (b.x + b.width * 0.5);
  const double dy = (a.y + a.height * 0.5) - (b.y + b.height * 0.5);
  return std::sqrt(dx * dx + dy * dy);
}

// One step of the game; with the fixed step off it lasts step n of the
// timing.
void step(LevelSession& session, const Timing& timing, long n) {
  gx::GxGame& game = session.run().game();
  if (!timing.isFixed()) game._elapsedMS = timing.stepMs(n);
  game.step();
}

// Steps on from the meeting with the wizard (after `played` steps) until the
// end comic opens over the level; whether it did within the wait.
bool awaitEnding(LevelSession& session, const PlayState& play, const Timing& timing, int played) {
  const int steps = timing.stepsFor(LevelRun::ENDING_SECONDS);
  for (int n = 0; n < steps; ++n) {
    // The count goes on from the steps already played, so a display's pattern of step lengths
    // continues instead of starting again.
    step(session, timing, played + n);
    // Once another state has replaced the level, its end comic can no longer be awaited.
    if (session.run().state().get() != &play) return false;
    if (dynamic_cast<const game::ComicState*>(play.subState.get())) return true;
  }
  return false;
}

}  // namespace

bool RunResult::inTime() const {
  // The time is floored to tenths before the comparison: with a limit of 30, 30.09 s counts as
  // 30.0 and is in time, while 30.15 s counts as 30.1 and is late. A level without a positive
  // limit is never won in time.
  return reached() && limit > 0 && std::floor(seconds * 10) / 10 <= limit && (!wizard || ending);
}

std::string RunResult::describe() const {
  // Indexed by the value of End, so these must keep the order of its enumerators.
  static const char* const names[] = {"reached the exit", "died", "ran out of frames",
                                      "could not be built"};
  return std::string(names[static_cast<int>(end)]) + (wizard ? " (the wizard)" : "") + " after " +
         std::to_string(frames) + " frames, " + gx::formatFloat(std::round(seconds * 1000) / 1000) +
         " s of " + gx::formatFloat(limit) + " s" +
         (wizard ? (ending ? ", the ending opened" : ", the ending never opened") : "");
}

std::string RunResult::exitDistance() const {
  // The distance stays infinite until an exit exists, and infinity cannot be converted to an int.
  if (!std::isfinite(closest)) return "no exit appeared";
  return std::to_string(static_cast<int>(closest)) + " px from the exit";
}

RunResult LevelRun::play(const Timing& timing, const std::string& title,
                         const std::string& levelText, const std::string& replayText, int maxFrames,
                         int stallFrames, const Watch& watch) {
  ReplayInput::registerClass();
  gx::system::HeadlessRunner::Options options;
  const std::int32_t seed = InputPlan::seedOf(replayText);
  options.randomSeed = seed > 0 ? seed : 1;
  LevelSession session(title, levelText, options);
  // A new result already says NOT_BUILT, which is what the early return below reports.
  RunResult result;
  gx::Ref<PlayState> play(session.play());
  if (!play) return result;
  result.limit = session.limit();
  maxFrames = std::min(maxFrames, MAX_FRAMES);
  if (maxFrames <= 0) {
    // One second beyond the limit lets a late arrival show up as late: a limit of 60 s gives the
    // steps for 61 s.
    const double seconds = result.limit > 0 ? result.limit + 1 : NO_LIMIT_SECONDS;
    maxFrames = std::min(timing.stepsFor(seconds), MAX_FRAMES);
  }
  // The game's own start-up turns the fixed step off once the game exists.
  if (!timing.isFixed()) GxG::fixedTimestep = false;

  auto replay = gx::make<gx::system::replay::GxReplay>();
  // The fixed step takes the recording as it is. Other timings have its inputs worked out again
  // for their own steps, with the seed carried along.
  replay->load(timing.isFixed() ? replayText
                                : timing.stepsOf(InputPlan::fromReplay(replayText)).toReplay(seed));
  auto input = gx::make<ReplayInput>(replay);
  // A recorded frame is a step in which the level itself runs.
  input->gate = [p = play.get()] { return p->active && !p->subState; };
  GxG::inputs->add(input);

  Quelbrand& hero = *play->players.front();
  result.end = RunResult::End::OUT_OF_FRAMES;
  // The distance at closestFrame.
  double anchor = result.closest;
  // A screen that never lets the level run again must not hold the play forever.
  for (int steps = 0; input->played < maxFrames && steps < 2 * maxFrames + 600; ++steps) {
    // Comparing the count before and after the step shows whether the level consumed a recorded
    // frame; steps spent behind a sub-state add no level time.
    const int before = input->played;
    step(session, timing, input->played);
    if (session.run().state().get() != play.get()) {
      result.end = RunResult::End::NOT_BUILT;
      break;
    }
    if (input->played > before && !anyTeleporting(*play)) result.seconds += GxG::elapsed;
    result.frames = input->played;
    if (play->portal) {
      const double d = distance(hero, *play->portal);
      // The anchor moves only by a whole pixel or more, while closest takes any gain. From an
      // anchor of 100, a distance of 99.5 leaves closestFrame alone, but 99 renews it. The first
      // distance measured passes because the anchor starts at infinity.
      if (d <= anchor - 1) {
        anchor = d;
        result.closestFrame = result.frames;
      }
      result.closest = std::min(result.closest, d);
    }
    if (watch && input->played > before) watch(result.frames, hero);
    if (hero.isTouching(gx::GxObject::DOWN)) {
      result.groundFrame = result.frames;
      if (!hero.isOnLava) result.safeGroundFrame = result.frames;
      if (play->portal)
        result.closestFooting = std::min(result.closestFooting, distance(hero, *play->portal));
    }
    const gx::Class* top = hero.fsm->curState();
    if (top == TeleportState::staticClass()) {
      result.end = RunResult::End::REACHED_EXIT;
      // Read in the step of the meeting, before awaitEnding() moves the game on.
      result.wizard = hero.waitingForPunch;
      if (result.wizard) result.ending = awaitEnding(session, *play, timing, input->played);
      break;
    }
    if (top == DeadState::staticClass() || !hero.affected) {
      result.end = RunResult::End::DIED;
      break;
    }
    // Before an exit appears closestFrame is still 0, so the wait counts from the start of the
    // play. Stopping here leaves the end at OUT_OF_FRAMES.
    if (stallFrames > 0 && result.frames - result.closestFrame > stallFrames) break;
  }
  result.heroX = hero.x;
  result.heroY = hero.y;
  // The gate holds a plain pointer to the play state, so the input must not be used beyond this
  // play.
  input->destroy();
  return result;
}

void LevelRun::prepareProgram(const std::string& saveDir) {
  game::registerGameClasses();
  ReplayInput::registerClass();
  platform::SharedObject::setStorageDirectory(saveDir);
}

std::string LevelRun::programSaveDir(const std::string& program) {
  return (std::filesystem::temp_directory_path() /
          (program + "-saves-" + std::to_string(static_cast<long>(getpid()))))
      .string();
}

void LevelRun::removeSaveDir(const std::string& saveDir) {
  std::error_code ignored;
  std::filesystem::remove_all(saveDir, ignored);
}

}  // namespace levels
