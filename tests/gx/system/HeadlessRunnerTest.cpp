/*
 * Runs headless games and checks what they leave behind: the random sequence fixed by a seed, a
 * state kept past a switch, and class-wide fields after a run has ended. A runner lives as long as
 * its scope, and calls on GxG act on the game it started. Requests such as a state switch or a
 * game reset are followed by a frame before their result is read. The statics test dirties shared
 * fields inside a block and reads them once the block has destroyed its runner.
 */
#include "gx/system/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../LoopTestTypes.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/GxObject.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/GxList.h"
#include "gx/system/GxQuadTree.h"
#include "gx/system/GxSplash.h"
#include "gx/system/debug/LogStyle.h"
#include "gx/system/debug/Window.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/tweens/GxEase.h"
#include "gx/util/GxAngle.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "gx/util/loaders/CachedGraphics.h"

namespace {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;
using gx::system::HeadlessRunner;
using gx::util::GxRandom;

std::vector<std::int32_t> draws(int n) {
  std::vector<std::int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(GxRandom::nextInt());
  return out;
}

// What a run draws after its start and after a game reset.
std::vector<std::int32_t> drawsOfARun(std::int32_t seed) {
  // The result has seven entries: 0 to 2 are draws after three frames, 3 is the global seed, and 4
  // to 6 are draws after the reset. The tests index into this layout, so a change here must be
  // matched there.
  HeadlessRunner::Options o;
  o.randomSeed = seed;
  HeadlessRunner run(o);
  run.frames(3);
  std::vector<std::int32_t> seen = draws(3);
  seen.push_back(GxRandom::globalSeed);
  GxG::resetGame();
  // The reset gets a frame to take effect; the draws after it are meant to come from the restarted
  // sequence.
  run.frame();
  for (std::int32_t v : draws(3)) seen.push_back(v);
  return seen;
}

TEST(HeadlessRunnerTest, ARandomSeedMakesRunsRepeat) {
  const std::vector<std::int32_t> first = drawsOfARun(77);
  EXPECT_EQ(first[3], 77) << "the seed stands in for the system's";
  EXPECT_EQ(drawsOfARun(77), first);
  // Entry 3, the seed, is skipped, so draws 0 to 2 are compared with 4 to 6.
  EXPECT_EQ(std::vector<std::int32_t>(first.begin(), first.begin() + 3),
            std::vector<std::int32_t>(first.begin() + 4, first.end()))
      << "a game reset starts the same sequence again";
  EXPECT_NE(drawsOfARun(78), first);
}

// The state handed out is held: it stays readable after the switch that
// ends it.
TEST(HeadlessRunnerTest, StateOutlivesTheSwitchThatEndsIt) {
  looptest::registerTypes();
  HeadlessRunner::Options o;
  o.initialState = looptest::FirstState::staticClass();
  HeadlessRunner run(o);
  run.frame();
  // The Ref shares ownership, which keeps the object's memory valid once the game has let go of
  // the state.
  Ref<looptest::FirstState> old = run.state<looptest::FirstState>();
  ASSERT_TRUE(old);
  GxG::switchState(make<gx::GxState>());
  run.frame();
  EXPECT_FALSE(old->exists) << "destroyed by the switch, still readable";
  // The typed lookup gives null because the current state is now a plain GxState; the untyped one
  // still finds it.
  EXPECT_EQ(run.state<looptest::FirstState>(), nullptr);
  EXPECT_NE(run.state(), nullptr);
}

// Class-wide state changed by one run is put back for the next.
TEST(HeadlessRunnerTest, InitStaticsPutsEveryClassWideStateBack) {
  using gx::GxCamera;
  // These two are read before the run changes them, so the check compares with the values found
  // rather than with literals copied from the engine.
  const double elasticPeriod = gx::tweens::GxEase::ELASTIC_PERIOD;
  const double b1 = gx::tweens::GxEase::B1;
  {
    HeadlessRunner run;
    run.frames(2);
    // Putting objects back fills the pools and caches, without which the later checks for empty
    // ones would prove nothing.
    gx::util::GxPoint::get()->put();
    gx::util::GxRect::get()->put();
    gx::system::GxQuadTree::recycle(0, 0, 64, 64)->destroy();
    gx::system::GxList::recycle()->destroy();
    GxCamera::_storageHead = make<gx::system::layer::DrawStackItem>();
    GxCamera::defaultZoom = 3;
    GxG::cameras->add(make<GxCamera>());
    gx::GxObject::_firstSeparateGxRect->set(1, 2, 3, 4);
    gx::system::GxQuadTree::divisions = 2;
    gx::system::GxSplash::nextState = gx::GxState::staticClass();
    // A null style shows that the shared styles are built anew, not just left alone.
    gx::system::debug::LogStyle::NORMAL = nullptr;
    gx::system::debug::Window::WINDOW_AMOUNT = 3;
    gx::system::layer::TileSheetExt::_DRAWCALLS = 9;
    gx::animation::GxAnimationController::prefixLength = 4;
    gx::tweens::GxEase::ELASTIC_PERIOD = 2;
    gx::tweens::GxEase::B1 = 0;
    gx::util::GxAngle::sinCosGenerator(8);
    GxRandom::set_globalSeed(99);
    // A draw after seeding moves the generator on, so its internal fields are checked after real
    // use and not only after a new seed.
    GxRandom::intRanged(0, 9);
  }
  EXPECT_EQ(gx::util::GxPoint::_pool.get_length(), 0);
  EXPECT_EQ(gx::util::GxRect::_pool.get_length(), 0);
  EXPECT_EQ(gx::system::GxQuadTree::_cachedTreesHead, nullptr);
  EXPECT_EQ(gx::system::GxQuadTree::_NUM_CACHED_QUAD_TREES, 0);
  EXPECT_EQ(gx::system::GxList::_cachedListsHead, nullptr);
  EXPECT_EQ(gx::system::GxList::_NUM_CACHED_GX_LIST, 0);
  EXPECT_EQ(GxCamera::_storageHead, nullptr);
  EXPECT_EQ(GxCamera::defaultZoom, 1);
  EXPECT_TRUE(GxCamera::defaultCameras->empty());
  // The camera front end still exists after the run, unlike the camera and the game, and its list
  // is the default list itself.
  EXPECT_EQ(GxCamera::defaultCameras, GxG::cameras->list);
  EXPECT_EQ(gx::GxObject::_firstSeparateGxRect->width, 0);
  EXPECT_EQ(gx::system::GxQuadTree::divisions, 6);
  EXPECT_EQ(gx::system::GxSplash::nextState, nullptr);
  ASSERT_TRUE(gx::system::debug::LogStyle::NORMAL);
  EXPECT_EQ(gx::system::debug::LogStyle::WARNING->prefix, "[WARNING] ");
  EXPECT_EQ(gx::system::debug::Window::WINDOW_AMOUNT, 0);
  EXPECT_EQ(gx::system::layer::TileSheetExt::_DRAWCALLS, 0);
  EXPECT_EQ(gx::animation::GxAnimationController::prefixLength, 0);
  EXPECT_EQ(gx::tweens::GxEase::ELASTIC_PERIOD, elasticPeriod);
  EXPECT_EQ(gx::tweens::GxEase::B1, b1);
  EXPECT_TRUE(gx::util::GxAngle::cosTable.empty());
  EXPECT_EQ(GxRandom::globalSeed, 1);
  EXPECT_EQ(GxRandom::_internalSeed, 1);
  EXPECT_EQ(GxRandom::_intHelper, 0);
  EXPECT_EQ(GxG::camera, nullptr);
  EXPECT_EQ(GxG::game, nullptr);
}

}  // namespace
