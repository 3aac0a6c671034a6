/*
 * Checks the global game functions against a headless runner: reset, state changes, input binding,
 * frame rates, null requests, mouse replacement and opening addresses. Most tests use the loop
 * fixture, which supplies a running game, its first state and a log that take reads and empties.
 * State requests are only stored when made and are carried out by a later frame, so tests call
 * run->frame before looking at the new state.
 */
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/GxList.h"
#include "gx/system/GxQuadTree.h"
#include "gx/system/StateRequests.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/system/scaleModes/BaseScaleMode.h"
#include "gx/text/pxText/PxBitmapFont.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"
#include "gx/util/loaders/CachedGraphics.h"

#include <gtest/gtest.h>

#include "LoopFixture.h"
#include "platform/Lib.h"
#include "platform/Stage.h"

namespace looptest {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;

TEST_F(LoopTest, ResetRestoresThePerGameSettings) {
  // Each value differs from its default, so a setting that reset forgets shows up below.
  GxG::timeScale = 3;
  GxG::elapsed = 1;
  GxG::maxElapsed = 4;
  GxG::autoPause = false;
  GxG::fixedTimestep = false;
  GxG::worldDivisions = 2;
  // Drops what start-up logged, so that the last check sees only the entries made by reset.
  take();
  GxG::reset();
  EXPECT_EQ(GxG::timeScale, 1);
  EXPECT_EQ(GxG::elapsed, 0);
  EXPECT_EQ(GxG::maxElapsed, 0.1);
  EXPECT_TRUE(GxG::autoPause);
  EXPECT_TRUE(GxG::fixedTimestep);
  EXPECT_EQ(GxG::worldDivisions, 6);
  // The world is the 320 x 180 game with a margin of 10 pixels on each side, hence 340 x 200.
  EXPECT_EQ(GxG::worldBounds->x, -10);
  EXPECT_EQ(GxG::worldBounds->y, -10);
  EXPECT_EQ(GxG::worldBounds->width, 340);
  EXPECT_EQ(GxG::worldBounds->height, 200);
  EXPECT_EQ(take(), Log{"input.reset"});
}

// Each module empties what it keeps between uses at a game reset, and the
// random numbers start again from the seed source.
TEST_F(LoopTest, ResetEmptiesEveryModulesFreeObjects) {
  // Every pool, free list and store gets an entry first; otherwise the checks for emptiness could
  // pass without reset doing anything.
  gx::util::GxPoint::get()->put();
  gx::util::GxRect::get()->put();
  gx::system::GxQuadTree::recycle(0, 0, 64, 64)->destroy();
  gx::system::GxList::recycle()->destroy();
  gx::GxCamera::_storageHead = make<gx::system::layer::DrawStackItem>();
  gx::text::pxText::PxBitmapFont::store("font", make<gx::text::pxText::PxBitmapFont>());
  gx::util::GxRandom::set_globalSeed(99);
  GxG::reset();
  EXPECT_EQ(gx::util::GxPoint::_pool.get_length(), 0);
  EXPECT_EQ(gx::util::GxRect::_pool.get_length(), 0);
  EXPECT_EQ(gx::system::GxQuadTree::_cachedTreesHead, nullptr);
  EXPECT_EQ(gx::system::GxList::_cachedListsHead, nullptr);
  EXPECT_EQ(gx::GxCamera::_storageHead, nullptr);
  EXPECT_EQ(gx::text::pxText::PxBitmapFont::fetch("font"), nullptr);
  EXPECT_EQ(gx::util::GxRandom::globalSeed, 1) << "the runner's seed source gives 1";
}

// At the end of the program a state still waiting to be installed goes too.
TEST_F(LoopTest, DestroyStatesEndsThePendingAndTheCurrentState) {
  Ref<FirstState> current = first();
  auto pending = make<gx::GxState>();
  // No frame runs after this request, so the new state is still pending when the states are
  // destroyed.
  GxG::switchState(pending);
  gx::system::StateRequests::destroyStates(game());
  EXPECT_FALSE(current->exists);
  EXPECT_FALSE(pending->exists);
}

TEST_F(LoopTest, InitBindsTheInputsInOrder) {
  const auto& list = GxG::inputs->list;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], GxG::keys);
  // Replacing the mouse relies on finding the current one in this list, and a later test expects
  // it at index 1.
  EXPECT_EQ(list[1], GxG::mouse);
  EXPECT_EQ(list[2], GxG::gamepads);
  EXPECT_EQ(GxG::mouse->cursorContainer, game()._inputContainer.get());
  EXPECT_EQ(GxG::game, &game());
  EXPECT_EQ(GxG::save->name, "gx");
}

// Uses its own runner instead of the fixture, because size and zoom are options given at
// construction.
TEST(GxGInit, StoresTheGameSizeAsAbsoluteValuesAndKeepsAFractionalZoom) {
  gx::system::HeadlessRunner::Options o;
  o.gameWidth = -320;
  o.gameHeight = -180;
  o.zoom = 1.5;
  gx::system::HeadlessRunner run(o);
  EXPECT_EQ(GxG::width, 320);
  EXPECT_EQ(GxG::height, 180);
  EXPECT_EQ(gx::GxCamera::defaultZoom, 1.5);
}

// The step is 1000 / rate in whole milliseconds, so 60 gives 16 and reads back as 1000 / 16 = 62.
// The accumulation cap is 2000 / draw rate less 1, cut to a whole number: 32 for 60 and 65 for 30.
// Negative rates count as their absolute value, and rates are held between 1 and 1000.
TEST_F(LoopTest, FrameRateSetters) {
  struct Case {
    std::int32_t update;
    std::int32_t draw;
    std::int32_t stepMS;
    double stepSeconds;
    std::int32_t maxAccumulation;
    std::int32_t readBack;
  };
  const Case cases[] = {
      {60, 60, 16, 0.016, 32, 62},
      {30, 60, 33, 0.033, 33, 30},  // the cap never falls below one step
      {60, 30, 16, 0.016, 65, 62},
      {-60, -60, 16, 0.016, 32, 62},
      // Rates that would give a step of 0 ms (or divide by 0) are clamped.
      {0, 0, 1000, 1, 1999, 1},
      {5000, 5000, 1, 0.001, 1, 1000},
  };
  for (const Case& c : cases) {
    // Clears the cap of the previous case, so the expected value has to come from this case's
    // setters.
    game()._maxAccumulation = 0;
    GxG::set_updateFramerate(c.update);
    GxG::set_drawFramerate(c.draw);
    EXPECT_EQ(game()._stepMS, c.stepMS) << c.update;
    EXPECT_DOUBLE_EQ(game()._stepSeconds, c.stepSeconds) << c.update;
    EXPECT_EQ(game()._maxAccumulation, c.maxAccumulation) << c.update << "/" << c.draw;
    EXPECT_EQ(GxG::get_updateFramerate(), c.readBack) << c.update;
    // Compared with the stored draw rate, not the requested one, which may have been negative or
    // out of range.
    EXPECT_EQ(run->stage().frameRate, GxG::drawFramerate);
  }
}

TEST_F(LoopTest, ResetStateRequestsAFreshInstanceOfTheCurrentClass) {
  // Holding the old state keeps its address in use, so a different pointer proves a new instance.
  gx::Ref<FirstState> old = first();
  GxG::resetState();
  run->frame(16);
  ASSERT_NE(first(), nullptr);
  EXPECT_NE(first(), old);
}

// Null requests fail where they are made, with the request named, and the
// game goes on with its current state.
TEST_F(LoopTest, NullRequestsRaiseClearErrors) {
  // Returns the text of the error so that it can be compared exactly. Only gx::Error is caught;
  // another exception type would fail the test.
  auto messageOf = [](const std::function<void()>& request) {
    try {
      request();
    } catch (const gx::Error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(messageOf([] { GxG::switchState(nullptr); }),
            "GxG.switchState: the state to switch to is null");
  EXPECT_EQ(messageOf([] { GxG::set_scaleMode(nullptr); }),
            "GxG.set_scaleMode: the scale mode is null");
  EXPECT_EQ(messageOf([] { GxG::set_mouse(nullptr); }), "GxG.set_mouse: the mouse is null");
  EXPECT_EQ(messageOf([] { GxG::cameras->add(nullptr); }),
            "CameraFrontEnd.add: the camera is null");
  // Unlike adding, removing null is accepted without an error.
  GxG::cameras->remove(nullptr);
  gx::Ref<FirstState> current = first();
  run->frame(16);
  EXPECT_EQ(first(), current);

  // A null request written by name is caught before the old state goes.
  game()._requestedState = nullptr;
  EXPECT_EQ(messageOf([&] { game().switchState(); }),
            "GxGame.switchState: the requested state is null");
  EXPECT_EQ(first(), current);
  // Requesting the current state again means that no switch is pending for later frames.
  game()._requestedState = game()._state;

  // Keeps the game so it can be put back after the calls made without one.
  Ref<gx::GxGame> keep = GxG::game;
  GxG::game = nullptr;
  EXPECT_EQ(messageOf([] { GxG::switchState(gx::make<gx::GxState>()); }),
            "GxG.switchState: no game is running");
  EXPECT_EQ(messageOf([] { GxG::resetState(); }), "GxG.resetState: no game is running");
  EXPECT_EQ(messageOf([] { GxG::resetGame(); }), "GxG.resetGame: no game is running");
  GxG::game = keep;
}

TEST_F(LoopTest, SetMouseReplacesOnlyAListedMouse) {
  auto old = GxG::mouse;
  auto fresh = make<gx::input::mouse::GxMouse>();
  // On success the setter returns the new mouse; when it refuses, as below, it returns the one
  // still in use.
  EXPECT_EQ(GxG::set_mouse(fresh), fresh);
  EXPECT_EQ(GxG::mouse, fresh);
  EXPECT_EQ(GxG::inputs->list[1], fresh);  // same place in the list
  EXPECT_EQ(old->cursorContainer, nullptr) << "the old mouse is destroyed";

  // A mouse that the input list does not hold is not replaced.
  GxG::inputs->list[1] = make<gx::input::mouse::GxMouse>();
  auto another = make<gx::input::mouse::GxMouse>();
  EXPECT_EQ(GxG::set_mouse(another), fresh);
  EXPECT_EQ(GxG::mouse, fresh);
}

TEST(GxGOpenURL, PutsASchemeInFrontOnlyWhenMissing) {
  std::vector<std::string> opened;
  platform::Lib::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const std::pair<std::string, std::string> cases[] = {
      {"http://a.example/x", "http://a.example/x"},  {"https://a.example", "https://a.example"},
      {"a.example/page", "http://a.example/page"},   {"HTTPS://a.example", "HTTPS://a.example"},
      {"ftp://a.example", "http://ftp://a.example"},
  };
  for (const auto& [in, out] : cases) {
    // Emptied for each case, so a size of 1 means exactly one opening per call.
    opened.clear();
    GxG::openURL(in);
    ASSERT_EQ(opened.size(), 1u) << in;
    EXPECT_EQ(opened[0], out);
  }
  // The opener refers to the local vector, so it must be removed before the test returns.
  platform::Lib::setUrlOpener(nullptr);
}

}  // namespace looptest
