#include <gtest/gtest.h>

#include <cstdlib>

#include "GameFixture.h"
#include "game/ComicState.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/system/HeadlessRunner.h"

namespace {

using game::Reg;
namespace GxG = gx::GxG;

// The camera slides a whole screen between a level and the menus; the
// screen-fixed parts (here a cloud of the menu backdrop) ride along with the
// world meanwhile and are screen-fixed again when the callback runs.
class RegTransitionTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    runner = std::make_unique<gx::system::HeadlessRunner>(gx::system::HeadlessRunner::Options{
        .initialState = game::menu::MenuBackground::staticClass()});
    runner->frame();
    ASSERT_TRUE(Reg::m);
    cloud = gx::make<gx::GxSprite>(40, 10);
    cloud->scrollFactor->set(0, 0);
    Reg::m->clouds->add(cloud);
  }
  void TearDown() override {
    cloud = nullptr;
    runner.reset();
    GameFixture::TearDown();
  }
  // Steps 16 ms frames until the callback ran; the seconds it took.
  double runUntil(const bool& done) {
    int frames = 0;
    while (!done && frames < 200) {
      runner->frame();
      ++frames;
    }
    return frames * 0.016;
  }

  std::unique_ptr<gx::system::HeadlessRunner> runner;
  gx::Ref<gx::GxSprite> cloud;
};

TEST_F(RegTransitionTest, ArrivingFromBelow) {
  bool done = false;
  double cloudYAtCallback = -1, sfAtCallback = -1, scrollAtCallback = -1;
  Reg::endTransitionUp(gx::delegate([&](gx::util::GxTimer* timer) {
    EXPECT_TRUE(timer);
    done = true;
    cloudYAtCallback = cloud->y;
    sfAtCallback = cloud->scrollFactor->y;
    scrollAtCallback = GxG::camera->scroll->y;
  }));
  EXPECT_EQ(cloud->scrollFactor->y, 1);
  EXPECT_EQ(GxG::camera->scroll->y, GxG::worldBounds->y + GxG::worldBounds->height);
  double took = runUntil(done);
  ASSERT_TRUE(done);
  EXPECT_NEAR(took, 0.53, 0.04);
  EXPECT_EQ(cloudYAtCallback, 10);
  EXPECT_EQ(sfAtCallback, 0);
  EXPECT_NEAR(scrollAtCallback, 0, 1e-9);
}

TEST_F(RegTransitionTest, LeavingUpward) {
  bool done = false;
  Reg::beginTransitionUp(gx::delegate([&](gx::util::GxTimer*) { done = true; }));
  EXPECT_EQ(cloud->scrollFactor->y, 1);
  double took = runUntil(done);
  ASSERT_TRUE(done);
  EXPECT_NEAR(took, 0.5, 0.04);
  // The camera went a whole screen up, and the parts stay with the world.
  EXPECT_NEAR(GxG::camera->scroll->y, GxG::worldBounds->y - GxG::height, 1e-9);
  EXPECT_EQ(cloud->scrollFactor->y, 1);
}

TEST_F(RegTransitionTest, TheFirstLevelFadesToTheIntroComic) {
  Reg::curLvl = gx::make<game::menu::LvlData>();
  Reg::curLvl->load("The Floating Isles", 1, 0);
  Reg::openPlayState();
  runner->frames(60);
  EXPECT_TRUE(Reg::m) << "still fading";
  runner->frames(30);
  auto comic = runner->state<game::ComicState>();
  ASSERT_TRUE(comic);
  EXPECT_EQ(comic->context, game::ComicState::INTRO);
  EXPECT_FALSE(Reg::m);
  // Five cells: each ENTER fades to the next, the last one to the level.
  bool played = false;
  for (int cell = 0; cell < 5; ++cell) {
    EXPECT_EQ(comic->curCell, cell);
    runner->pressKey("ENTER");
    runner->frame();
    runner->releaseKey("ENTER");
    for (int i = 0; i < 45 && !played; ++i) {
      runner->frame();
      played = bool(runner->state<game::PlayState>());
    }
  }
  EXPECT_TRUE(played);
}

TEST_F(RegTransitionTest, OtherStartsGoStraightToThePlayState) {
  Reg::curLvl = gx::make<game::menu::LvlData>();
  Reg::curLvl->load("The Floating Isles", 1, 0);
  Reg::openPlayStateRedo();
  runner->frame();
  EXPECT_TRUE(runner->state<game::PlayState>());
  EXPECT_EQ(Reg::s, runner->state<game::PlayState>());

  using game::menu::multi::MultiMenu;
  for (int i = 0; i < 2; ++i)
    MultiMenu::setups.push_back(gx::make<game::menu::multi::PlayerSetup>(nullptr, ""));
  Reg::openPlayState();
  runner->frame();
  auto second = runner->state<game::PlayState>();
  ASSERT_TRUE(second);
  EXPECT_EQ(Reg::s, second);
}

}  // namespace
