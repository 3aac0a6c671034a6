/*
 * Drives a headless run of the game frame by frame and checks the order in which the game, its
 * plugin, its signals and the current state are called. The fixture's `run` supplies frames, focus
 * changes and resizes; a logging state and listeners append to a shared log, and `take()` hands
 * that log over and empties it, so a test sees just what happened since the previous take. The
 * tests share the `GxG` globals with the game, which is how they request switches, resets, time
 * scales and pauses. Requests are acted on by a later frame, so a check on their effect comes
 * after `run->frame`.
 */
#include "gx/GxGame.h"

#include <gtest/gtest.h>

#include "LoopFixture.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/input/GxSwipe.h"
#include "gx/system/GxSplash.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/frontEnds/VCRFrontEnd.h"
#include "gx/system/layer/TileSheetExt.h"
#include "platform/Stage.h"

namespace looptest {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;

namespace {
// The name becomes the prefix of what the state logs, so "second" shows up as "second.create",
// "second.update" and so on.
Ref<LogState> named(const std::string& name) {
  auto s = make<LogState>();
  s->name = name;
  return s;
}
}  // namespace

TEST_F(LoopTest, StartInstallsTheFirstStateBeforeAnyFrame) {
  ASSERT_NE(first(), nullptr);
  // Equal pointers mean that no switch is pending.
  EXPECT_EQ(game()._state, game()._requestedState);
  EXPECT_EQ(GxG::get_state(), first().get());
  // One camera of the game's size, made by the first switch.
  ASSERT_EQ(GxG::cameras->list->size(), 1u);
  EXPECT_EQ(GxG::camera->width, 320);
  // Cameras, then the input container, then the focus-lost screen.
  EXPECT_EQ(game().getChildIndex(GxG::camera->displaySprite.get()), 0);
  // The container has to stay above the camera sprites and below the focus-lost screen, so the
  // indices are checked and not just the presence of the children.
  EXPECT_EQ(game().getChildIndex(game()._inputContainer.get()), 1);
  EXPECT_EQ(game().getChildIndex(game()._focusLostScreen.get()), 2);
  EXPECT_FALSE(game()._focusLostScreen->visible);
  EXPECT_EQ(run->stage().frameRate, 60);
}

TEST_F(LoopTest, AStepAndADrawRunInTheirOrder) {
  // 16 ms is enough for exactly one fixed step here: the accumulator starts at 16, grows to 32 and
  // drops back to 16.
  run->frame(16);
  EXPECT_EQ(take(), (Log{"preUpdate", "input.update", "plugin.update", "first.update", "postUpdate",
                         "preDraw", "plugin.draw", "first.draw", "postDraw"}));
}

TEST_F(LoopTest, APendingSwitchRunsFirstInTheStepInItsOwnOrder) {
  GxG::switchState(named("second"));
  EXPECT_EQ(take(), Log{});  // only a request
  // The old state is destroyed after the switch signal and before the new one is created, and the
  // new state gets its first update and draw in this same frame.
  run->frame(16);
  EXPECT_EQ(take(),
            (Log{"input.reset", "plugin.switch", "stateSwitched", "first.destroy", "second.create",
                 "preUpdate", "input.update", "plugin.update", "second.update", "postUpdate",
                 "preDraw", "plugin.draw", "second.draw", "postDraw"}));
}

TEST_F(LoopTest, OnlyTheLaterOfTwoRequestsIsInstalled) {
  // The local reference keeps the dropped state alive after the game lets go of it, so its flags
  // and reference count can still be read.
  auto dropped = named("dropped");
  GxG::switchState(dropped);
  GxG::switchState(named("kept"));
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept.create"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dropped.create"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dropped.destroy"), 0);
  EXPECT_TRUE(dropped->exists);
  EXPECT_EQ(dropped->refCount(), 1u) << "the replaced request is let go of, not kept";
}

TEST_F(LoopTest, SwipesLastUntilThePostUpdateSignal) {
  // 99 cannot be mistaken for a real count, so a listener that never ran would fail the check
  // below.
  std::size_t seenAfterUpdate = 99;
  // The swipe is added during the state's update. The listener must still see it, and after the
  // frame the list must be empty, which places the clearing after the signal.
  first()->onUpdate = [](LogState&) { GxG::swipes.push_back(make<gx::input::GxSwipe>()); };
  GxG::signals->postUpdate->add(gx::delegate([&] { seenAfterUpdate = GxG::swipes.size(); }));
  run->frame(16);
  EXPECT_EQ(seenAfterUpdate, 1u);
  EXPECT_TRUE(GxG::swipes.empty());
}

TEST_F(LoopTest, TheDrawCallCounterIsZeroedAfterThePreDrawSignal) {
  // A leftover count of 7 is planted at the last moment before the reset. If the counter were
  // zeroed ahead of the signal, the 7 would survive into the draw.
  GxG::signals->preDraw->add(gx::delegate([] { gx::system::layer::TileSheetExt::_DRAWCALLS = 7; }));
  // Starts at -1 so that the expected 0 proves the postDraw listener ran.
  std::int32_t inPluginDraw = -1;
  GxG::signals->postDraw->add(
      gx::delegate([&] { inPluginDraw = gx::system::layer::TileSheetExt::_DRAWCALLS; }));
  run->frame(16);
  EXPECT_EQ(inPluginDraw, 0);
}

TEST_F(LoopTest, CamerasSurviveASwitchOnlyWhenThereAreTwoOrMore) {
  // Holding a reference lets the old camera be inspected after the switch has replaced and
  // destroyed it.
  Ref<gx::GxCamera> single = GxG::camera;
  GxG::switchState(named("a"));
  run->frame(16);
  EXPECT_NE(GxG::camera, single);
  EXPECT_FALSE(single->exists);

  Ref<gx::GxCamera> main = GxG::camera;
  // With a second camera in the list, the next switch keeps both objects and their order instead
  // of making a new one.
  auto extra = GxG::cameras->add(make<gx::GxCamera>(0.0, 0.0, 160, 180));
  GxG::switchState(named("b"));
  run->frame(16);
  ASSERT_EQ(GxG::cameras->list->size(), 2u);
  EXPECT_EQ(GxG::camera, main);
  EXPECT_EQ((*GxG::cameras->list)[1], extra);
}

TEST_F(LoopTest, AnInactiveStateStopsTheWholeUpdateAndAnInvisibleOneTheWholeDraw) {
  first()->active = false;
  GxG::switchState(named("waiting"));
  // The switch is part of the update, so it waits too: "waiting.create" is missing from the log
  // and the first state stays installed.
  run->frame(16);
  EXPECT_EQ(take(), (Log{"preDraw", "plugin.draw", "first.draw", "postDraw"}));
  EXPECT_EQ(GxG::get_state(), first().get());

  first()->active = true;
  first()->visible = false;
  GxG::switchState(first());  // withdraw the request
  // The step runs in full although nothing is drawn: `visible` and `active` are independent.
  run->frame(16);
  EXPECT_EQ(take(),
            (Log{"preUpdate", "input.update", "plugin.update", "first.update", "postUpdate"}));
}

// Variable steps: elapsed is the frame's time, capped at maxElapsed, both
// scaled by timeScale.
TEST_F(LoopTest, VariableStepElapsedIsCappedAndScaled) {
  struct Case {
    std::int32_t ms;
    double timeScale;
    double expected;
  };
  // 500 ms is 0.5 s, cut to 0.1 and then halved to 0.05 at scale 0.5. At scale 2 the cap grows
  // along with the time, so 100 ms gives 0.2 and is not cut back to 0.1.
  const Case cases[] = {{16, 1, 0.016},  {500, 1, 0.1}, {500, 0.5, 0.05},
                        {40, 0.5, 0.02}, {100, 2, 0.2}, {0, 1, 0}};
  for (const Case& c : cases) {
    GxG::fixedTimestep = false;
    GxG::timeScale = c.timeScale;
    // -1 tells a step with an elapsed time of 0, as in the last row, from no step at all.
    double seen = -1;
    first()->onUpdate = [&](LogState&) { seen = GxG::elapsed; };
    run->frame(c.ms);
    EXPECT_DOUBLE_EQ(seen, c.expected) << c.ms << " ms at scale " << c.timeScale;
  }
}

TEST_F(LoopTest, FixedStepsAreSixteenMillisecondsWithACappedAccumulator) {
  // Steps are whole milliseconds, so the rate read back is 1000 / 16 = 62.5 cut to 62, and the
  // accumulator may hold two steps at most.
  EXPECT_EQ(game()._stepMS, 16);
  EXPECT_DOUBLE_EQ(game()._stepSeconds, 0.016);
  EXPECT_EQ(game()._maxAccumulation, 32);
  EXPECT_EQ(GxG::get_updateFramerate(), 62);

  int steps = 0;
  double seen = -1;
  first()->onUpdate = [&](LogState&) {
    ++steps;
    seen = GxG::elapsed;
  };
  // The scale shortens `elapsed` within a step, 0.016 * 0.5 = 0.008, but does not change how many
  // steps a frame runs.
  GxG::timeScale = 0.5;
  // Each frame: ms elapsed -> steps run, accumulator left (it starts at 16).
  struct Case {
    std::int32_t ms;
    int steps;
    std::int32_t accumulator;
  };
  // The rows depend on each other, since each starts from the accumulator the one before left. A
  // step runs only while more than 16 is stored: 16 + 10 = 26 runs one and leaves 10, 10 + 6 = 16
  // runs none, and 16 + 1 = 17 runs one and leaves 1.
  const Case cases[] = {
      {16, 1, 16},    // 32 runs one step and keeps 16
      {0, 0, 16},     // exactly 16 runs none
      {1000, 1, 16},  // a stall is capped to 32 first: the time is never made up
      {10, 1, 10},   {6, 0, 16}, {1, 1, 1},
  };
  for (const Case& c : cases) {
    steps = 0;
    take();
    run->frame(c.ms);
    EXPECT_EQ(steps, c.steps) << c.ms;
    EXPECT_EQ(game()._accumulator, c.accumulator) << c.ms;
    Log log = take();
    EXPECT_EQ(log.back(), "postDraw") << "a frame draws also when no step ran";
  }
  EXPECT_DOUBLE_EQ(seen, 0.008);  // the step's own length, whatever the frame took
}

TEST_F(LoopTest, FocusLossWithAutoPauseFreezesTheGameUntilFocusReturns) {
  run->frame(16);  // the platform's one focus-in at start only arms the handling
  take();
  run->loseFocus();
  EXPECT_EQ(take(), (Log{"focusLost", "input.focusLost"}));
  EXPECT_TRUE(game()._focusLostScreen->visible);
  EXPECT_EQ(run->stage().frameRate, 10);

  run->frames(3, 100);
  EXPECT_EQ(take(), Log{});  // no update, no draw
  // The clock goes on counting while the game is frozen: 16 ms from the first frame plus three of
  // 100.
  EXPECT_EQ(game().ticks, 16 + 300);

  run->gainFocus();
  EXPECT_EQ(take(), (Log{"focusGained", "input.focus"}));
  EXPECT_FALSE(game()._focusLostScreen->visible);
  EXPECT_EQ(run->stage().frameRate, 60);
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.update"), 1);
}

// The state's own focus hooks are overrides: the game reaches them.
TEST_F(LoopTest, FocusLossWithoutAutoPauseKeepsTheGameRunning) {
  run->frame(16);
  GxG::autoPause = false;
  take();
  run->loseFocus();
  // Without auto pause the state's own hook is called and the input hook is not, the reverse of
  // the paused case.
  EXPECT_EQ(take(), (Log{"focusLost", "first.focusLost"}));
  EXPECT_FALSE(game()._focusLostScreen->visible);
  EXPECT_EQ(run->stage().frameRate, 60);
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.update"), 1);
  run->gainFocus();
  EXPECT_EQ(take(), (Log{"focusGained", "first.focus"}));
}

TEST_F(LoopTest, TheFirstFocusInIsIgnoredEvenAfterAnEarlierLoss) {
  run->loseFocus();  // before the platform's first focus-in
  run->frame(16);    // delivers it: ignored, so the game stays paused
  EXPECT_TRUE(game()._lostFocus);
  take();
  run->frame(16);
  EXPECT_EQ(take(), Log{});
  run->gainFocus();
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.update"), 1);
}

TEST_F(LoopTest, TheRecorderPausesButLetsASingleStepAndAPendingSwitchThrough) {
  // A paused recorder holds back drawing as well as updating, hence the empty log.
  GxG::vcr->pause();
  run->frame(16);
  EXPECT_EQ(take(), Log{});

  GxG::vcr->stepRequested = true;
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.update"), 1);
  // The request is used up by one frame, so the next frame is frozen again.
  EXPECT_FALSE(GxG::vcr->stepRequested);
  run->frame(16);
  EXPECT_EQ(take(), Log{});

  // A pending switch gets the frame through although the recorder is still paused and no step was
  // requested.
  GxG::switchState(named("next"));
  run->frame(16);
  log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "next.create"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "next.draw"), 1);
}

TEST_F(LoopTest, AGameResetFromAStateRestartsTheInitialStateInTheSameStep) {
  GxG::fixedTimestep = false;
  // Both globals are moved off their defaults so that the reset can be seen to restore them.
  GxG::timeScale = 3;
  first()->onUpdate = [](LogState&) { GxG::resetGame(); };
  run->frame(16);
  // The request is made during this frame's update and carried out at the start of the next, so
  // this frame's log is thrown away.
  take();
  run->frame(16);
  Log log = take();
  const Log start(log.begin(), log.begin() + 7);
  // Input is reset twice: once for the game reset and once for the state switch that follows from
  // it.
  EXPECT_EQ(start, (Log{"gameReset", "input.reset", "input.reset", "plugin.switch", "stateSwitched",
                        "first.destroy", "first.create"}));
  EXPECT_EQ(log[7], "gameStarted");  // the splash never ran
  EXPECT_EQ(log[8], "preUpdate");
  EXPECT_TRUE(GxG::fixedTimestep);
  EXPECT_EQ(GxG::timeScale, 1);
  EXPECT_FALSE(game()._resetGame);
}

TEST_F(LoopTest, AResizeReachesTheStateAndListenersBeforeTheScaleModeRemeasures) {
  double scaleSeen = 0;
  // The listener samples the scale at the moment of the signal. It still reads 2, while after the
  // frame the scale is 960 / 320 = 3.
  GxG::signals->gameResized->add(
      gx::delegate([&](std::int32_t, std::int32_t) { scaleSeen = game().scaleX; }));
  EXPECT_DOUBLE_EQ(game().scaleX, 2);  // 640 x 360 window, 320 x 180 game
  run->resize(960, 540);
  run->frame(16);
  Log log = take();
  auto at = std::find(log.begin(), log.end(), "first.resize 960x540");
  ASSERT_NE(at, log.end());
  ASSERT_NE(at + 1, log.end());
  EXPECT_EQ(*(at + 1), "gameResized 960x540");
  EXPECT_DOUBLE_EQ(scaleSeen, 2);
  EXPECT_DOUBLE_EQ(game().scaleX, 3);
  // The input container undoes the game's scale, so its own scale is the reciprocal.
  EXPECT_DOUBLE_EQ(game()._inputContainer->scaleX, 1.0 / 3);
}

TEST_F(LoopTest, TheSplashRunsOnceWhenNotSkipped) {
  gx::system::HeadlessRunner::Options o;
  o.skipSplash = false;
  start(o);
  ASSERT_NE(run->state<gx::system::GxSplash>(), nullptr);
  EXPECT_EQ(gx::system::GxSplash::nextState, FirstState::staticClass());
  // The flag is already set while the splash is showing, which is why the reset below does not
  // play it again.
  EXPECT_TRUE(game()._skipSplash);

  GxG::resetGame();
  run->frame(16);
  EXPECT_NE(first(), nullptr);  // a reset goes straight to the initial state
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "gameStarted"), 0);
}

}  // namespace looptest
