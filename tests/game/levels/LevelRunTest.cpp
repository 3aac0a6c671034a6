#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/PlayFixture.h"
#include "game/Translation.h"
#include "game/ent/ObjectLevel.h"
#include "game/util/LevelFixture.h"
#include "levels/InputPlan.h"
#include "levels/InputWindows.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/LevelSession.h"
#include "levels/Recorder.h"
#include "levels/Solver.h"
#include "levels/Timing.h"

namespace {

using gametest::drawnLevel;
using levels::InputPlan;
using levels::LevelRun;
using levels::RunResult;
namespace fs = std::filesystem;

class LevelRunTest : public gametest::LevelFixture {
 protected:
  static RunResult play(const std::string& level, const InputPlan& plan = {}) {
    return LevelRun::play("Test", level, plan.toReplay(1));
  }
};

const std::vector<std::string> FLAT = {
    "..........................",
    ".S.....................P..",
    "##########################",
};
const std::vector<std::string> GAP = {
    "..........................",
    ".S.....................P..",
    "##########....############",
};
// A pit too deep to climb out of, with lava at its bottom.
const std::vector<std::string> LAVA_PIT = {
    "..........................", ".S.....................P..", "##########....############",
    "##########....############", "##########....############", "##########LLLL############",
};
const std::vector<std::string> LAVA = {
    "..........................",
    ".S.....................P..",
    "######LLLLLLLLLLLLL#######",
};

TEST(InputPlanTest, WritesTheEnginesReplayTextAndReadsItBack) {
  InputPlan plan;
  plan.tapJump(3);
  plan.hold(10, 3, InputPlan::STOP);
  plan.hold(11, 1, InputPlan::JUMP);
  const std::string text = plan.toReplay(7);
  // W is 87, A is 65: just pressed 2, held 1, just released -1; the mouse
  // part stays empty.
  EXPECT_EQ(text, "7\n3k87:2m\n4k87:-1m\n10k65:2m\n11k87:2,65:1m\n12k87:-1,65:1m\n13k65:-1m\n");
  EXPECT_EQ(InputPlan::seedOf(text), 7);
  EXPECT_EQ(InputPlan::fromReplay(text), plan);
  EXPECT_EQ(InputPlan().toReplay(3), "3\n");
}

TEST_F(LevelRunTest, TheHeroRunsToTheExitByItselfAndItsTimeIsCounted) {
  const RunResult r = play(drawnLevel(FLAT));
  ASSERT_TRUE(r.reached()) << r.describe();
  EXPECT_TRUE(r.inTime());
  EXPECT_EQ(r.limit, 60);
  // The clock stands still from the frame the hero enters the exit.
  EXPECT_NEAR(r.seconds, (r.frames - 1) * LevelRun::STEP_SECONDS, 1e-9);
  EXPECT_LT(r.closest, 16);

  // Held stop keeps the hero back: it arrives at least as much later.
  InputPlan wait;
  wait.hold(5, 40, InputPlan::STOP);
  const RunResult late = play(drawnLevel(FLAT), wait);
  ASSERT_TRUE(late.reached()) << late.describe();
  EXPECT_GE(late.frames, r.frames + 40);
}

// With a display's steps the game runs with the fixed step off, as it
// ships: each step lasts its frame, and the hero covers the same ground in
// the same time in fewer or more steps.
TEST_F(LevelRunTest, ADisplaysStepsRunTheLevelInItsOwnTime) {
  const RunResult fixed = play(drawnLevel(FLAT));
  ASSERT_TRUE(fixed.reached()) << fixed.describe();
  for (const levels::Timing& t :
       {levels::Timing::display60(), levels::Timing::display144(), levels::Timing::display30()}) {
    const RunResult r = LevelRun::play(t, "Test", drawnLevel(FLAT), InputPlan().toReplay(1));
    ASSERT_TRUE(r.inTime()) << t.name() << ": " << r.describe();
    EXPECT_NEAR(r.seconds, fixed.seconds, 0.035) << t.name();
    // The clock stands still from the step the hero enters the exit.
    EXPECT_NEAR(r.seconds, t.startMs(r.frames - 1) / 1000.0, 1e-9) << t.name();
  }
}

TEST_F(LevelRunTest, AnExitReachedAfterTheLimitIsNoProof) {
  const RunResult quick = play(drawnLevel(FLAT));
  auto limited = [](double seconds) {
    return drawnLevel(FLAT, "<property name=\"time\" value=\"" + std::to_string(seconds) + "\"/>");
  };
  // The clock strikes once its time floored to tenths passes the limit: a
  // hero still running then dies short of the exit.
  const RunResult r = play(limited(quick.seconds - 0.2));
  EXPECT_EQ(r.end, RunResult::End::DIED) << r.describe();
  EXPECT_FALSE(r.inTime());
  // Within the tenth after the limit the clock has not struck yet.
  const RunResult justIn = play(limited(std::floor(quick.seconds * 10) / 10));
  EXPECT_TRUE(justIn.reached()) << justIn.describe();
  EXPECT_TRUE(justIn.inTime());
}

TEST_F(LevelRunTest, DeathsEndThePlay) {
  for (const auto& rows : {GAP, LAVA}) {
    const RunResult r = play(drawnLevel(rows));
    EXPECT_EQ(r.end, RunResult::End::DIED) << r.describe();
    EXPECT_FALSE(r.inTime());
  }
  // A burn on lava: footing up to the end, safe footing only before the lava.
  const RunResult burnt = play(drawnLevel(LAVA_PIT));
  EXPECT_EQ(burnt.end, RunResult::End::DIED) << burnt.describe();
  EXPECT_EQ(burnt.groundFrame, burnt.frames);
  EXPECT_LT(burnt.safeGroundFrame, burnt.groundFrame - 30);
  const RunResult restart = play(drawnLevel(FLAT), [] {
    InputPlan p;
    p.hold(20, 1, InputPlan::RESTART);
    return p;
  }());
  EXPECT_EQ(restart.end, RunResult::End::DIED);
  EXPECT_EQ(restart.frames, 21);
}

// Meeting the wizard ends the story: the play goes on through the punch and
// the fade until the end comic opens, and only then is the play a proof.
TEST_F(LevelRunTest, TheWizardsExitIsFollowedToTheEnding) {
  const std::vector<std::string> rows = {
      "..........................",
      ".S.....................W..",
      "##########################",
  };
  const RunResult r = play(gametest::drawnLevelWith(rows, {{'W', {"skeleton.Wizard", ""}}}));
  ASSERT_TRUE(r.reached()) << r.describe();
  EXPECT_TRUE(r.wizard);
  EXPECT_TRUE(r.ending) << r.describe();
  EXPECT_TRUE(r.inTime()) << r.describe();

  // A meeting whose ending has not opened proves nothing.
  RunResult waiting = r;
  waiting.ending = false;
  EXPECT_FALSE(waiting.inTime());
}

TEST_F(LevelRunTest, ALevelThatCannotBeBuiltIsSaid) {
  EXPECT_EQ(play("<map").end, RunResult::End::NOT_BUILT);
}

// A map made new in the editor (forest tileset, background colour, spawn,
// exit and time) plays: the hero runs into the exit by itself.
TEST_F(LevelRunTest, AMapMadeNewInTheEditorPlays) {
  const RunResult r = LevelRun::play(
      "New", gametest::slurp(KESTRANE_TEST_DATA "/levels/editor/new-level.tmx"), "1\n");
  EXPECT_TRUE(r.inTime()) << r.describe();
  EXPECT_EQ(r.limit, 5);
}

// A time limit far beyond any play: the frames a play may run stay an int,
// and a level with no exit says so rather than a distance.
TEST_F(LevelRunTest, AHugeTimeLimitAndNoExitAreSaidPlainly) {
  const std::vector<std::string> noExit = {"..........", ".S........", "##########"};
  const RunResult r = LevelRun::play(
      "Test", drawnLevel(noExit, R"(<property name="time" value="1e300"/>)"), "1\n", 0, 30);
  EXPECT_EQ(r.limit, 1e300);
  EXPECT_EQ(r.end, RunResult::End::OUT_OF_FRAMES) << r.describe();
  EXPECT_EQ(r.frames, 31);  // ended by the stall, not by a frame count out of range
  EXPECT_EQ(r.exitDistance(), "no exit appeared");
  RunResult near;
  near.closest = 12.7;
  EXPECT_EQ(near.exitDistance(), "12 px from the exit");
}

// The texts hints, menus and the end comic show are there, as in the game:
// the tools printed "Can't find key" for them.
TEST_F(LevelRunTest, ALevelPlayedByTheToolsHasTheGamesTexts) {
  levels::LevelSession session("Test", drawnLevel(FLAT));
  ASSERT_NE(session.play(), nullptr);
  for (const char* key : {"HINT_0", "END_1", "END_5", "PRE_LEVEL_HELP_MULTI"})
    EXPECT_TRUE(game::Translation::get(key).has_value()) << key;
}

TEST(LevelFileTest, AnEmptyFileIsNotAMissingOne) {
  const fs::path root =
      fs::temp_directory_path() / ("kestrane-levelfile-" + std::to_string(getpid()));
  fs::create_directories(root / "assets" / "data");
  std::ofstream(root / "assets" / "data" / "Empty.tmx").close();
  const auto empty = levels::LevelFile::named(root, "Empty");
  const auto missing = levels::LevelFile::named(root, "Missing");
  EXPECT_EQ(empty.text(), "");
  EXPECT_EQ(empty.whyNoText(), "the level file at " + empty.path.string() + " is empty");
  EXPECT_EQ(missing.whyNoText(), "no level file at " + missing.path.string());
  fs::remove_all(root);
}

// A solution asked for under several timings wins under each.
TEST_F(LevelRunTest, TheSolverFindsAJumpForEveryTimingAskedFor) {
  levels::Solver::Options options;
  options.window = 16;
  options.timings = {levels::Timing::display60(), levels::Timing::display30()};
  levels::Solver solver("Test", drawnLevel(GAP), options);
  const auto plan = solver.solve();
  ASSERT_TRUE(plan) << solver.best().describe();
  for (const levels::Timing& t : options.timings) {
    const RunResult r = LevelRun::play(t, "Test", drawnLevel(GAP), solver.replayOf(*plan));
    EXPECT_TRUE(r.inTime()) << t.name() << ": " << r.describe();
  }
}

// A jump's window: the frames from `early` before to `late` after its own in
// which it still clears the gap, and none beyond; the middle of the window
// is where the jump leaves most room.
TEST_F(LevelRunTest, AJumpsWindowIsTheFramesInWhichItStillWins) {
  const std::string level = drawnLevel({
      "................",
      ".S............P.",
      "######....######",
  });
  levels::InputWindows::Options options;
  options.timings = {levels::Timing::fixed()};
  options.reach = 20;
  levels::InputWindows windows("Test", level, options);
  const auto jumpAt = [](int frame) {
    InputPlan p;
    p.tapJump(frame);
    return p;
  };
  int frame = 0;
  while (frame < 40 && !windows.wins(jumpAt(frame))) frame += 4;
  ASSERT_TRUE(windows.wins(jumpAt(frame)));
  const std::vector<levels::Solution::Window> found = windows.measure(jumpAt(frame));
  ASSERT_EQ(found.size(), 1u);
  const levels::Solution::Window w = found.front();
  EXPECT_EQ(w.key, "jump");
  EXPECT_EQ(w.frame, frame);
  ASSERT_LT(w.late, options.reach);
  ASSERT_LT(w.early, options.reach);
  EXPECT_GT(w.frames(), 3);
  EXPECT_FALSE(windows.wins(jumpAt(frame - w.early - 1)));
  EXPECT_FALSE(windows.wins(jumpAt(frame + w.late + 1)));
  EXPECT_EQ(windows.centred(jumpAt(frame)), jumpAt(frame + (w.late - w.early) / 2));
}

// A jump from a standstill against a wall may come later, the rest of the
// run following it by as many frames: a player who waits a moment longer
// jumps every later gap that much later too. Its window counts those frames,
// though the jump over the last gap, left where it was, would miss.
TEST_F(LevelRunTest, AJumpFromAWallCarriesTheRestOfTheRunWithIt) {
  using levels::InputWindows;
  const std::string level = drawnLevel({
      "..................................",
      ".S.....#.........................P",
      "############......####......######",
  });
  InputWindows::Options options;
  options.timings = {levels::Timing::fixed()};
  InputWindows windows("Test", level, options);
  // Found by the solver and centred: the hero stands at the wall from
  // frame 35, and the gaps leave each of their jumps a few frames.
  InputPlan plan;
  for (int frame : {39, 82, 132}) plan.tapJump(frame);
  ASSERT_TRUE(windows.wins(plan));
  const std::vector<InputWindows::Input> inputs = InputWindows::inputsOf(plan);
  ASSERT_EQ(inputs.size(), 3u);
  const InputPlan late = InputWindows::moved(inputs, 0, InputWindows::RETIME);
  const InputPlan carried = InputWindows::carried(inputs, 0, InputWindows::RETIME);
  EXPECT_EQ(InputWindows::inputsOf(carried)[2].frame, inputs[2].frame + InputWindows::RETIME);
  EXPECT_TRUE(windows.wins(carried));
  EXPECT_FALSE(windows.wins(late));
  EXPECT_TRUE(windows.holds(plan, {"jump", inputs[0].frame, 0, InputWindows::RETIME}));
}

// The solver jumps the gap, and what it writes replays to the exit.
// Over lava the mistake lies before the last safe footing, not in the
// frames spent burning. A short window keeps the search quick; the jump must
// come within it before the edge.
TEST_F(LevelRunTest, TheSolverFindsAJumpOverAGap) {
  levels::Solver::Options options;
  options.window = 16;
  for (const auto& rows : {GAP, LAVA_PIT}) {
    levels::Solver solver("Test", drawnLevel(rows), options);
    const auto plan = solver.solve();
    ASSERT_TRUE(plan) << solver.best().describe();
    EXPECT_TRUE(solver.best().inTime());
    const RunResult r = LevelRun::play("Test", drawnLevel(rows), solver.replayOf(*plan));
    EXPECT_TRUE(r.inTime()) << r.describe();
    EXPECT_EQ(r.frames, solver.best().frames);
  }
}

// Keys pressed while playing are recorded frame by frame; a death starts
// the recording again, and what it holds at the exit replays to the exit.
TEST_F(LevelRunTest, ARecordingOfAPlayReplaysToTheExit) {
  const std::string level = drawnLevel(GAP);
  // One game at a time: the recorder goes before the replay is played.
  auto owned = std::make_unique<levels::Recorder>("Test", level);
  levels::Recorder& recorder = *owned;
  // Without a jump the hero falls: the level and the recording start again.
  levels::Recorder::Status status = levels::Recorder::Status::PLAYING;
  for (int n = 0; n < 600 && status == levels::Recorder::Status::PLAYING; ++n)
    status = recorder.step();
  ASSERT_EQ(status, levels::Recorder::Status::RESTARTED);
  EXPECT_EQ(recorder.replayText(), "1\n");

  // The jump at the edge, held for a few frames, as a hand would.
  for (int n = 0; n < 600 && status != levels::Recorder::Status::REACHED_EXIT; ++n) {
    const double x = recorder.play()->players.front()->x;
    if (x > 9 * 16 - 2 && x < 9 * 16 + 6)
      recorder.run().pressKey("W");
    else
      recorder.run().releaseKey("W");
    status = recorder.step();
  }
  ASSERT_EQ(status, levels::Recorder::Status::REACHED_EXIT);
  const std::string replay = recorder.replayText();
  owned.reset();
  EXPECT_NE(replay.find("k87:2"), std::string::npos) << replay;
  EXPECT_TRUE(LevelRun::play("Test", level, replay).reached());
}

}  // namespace
