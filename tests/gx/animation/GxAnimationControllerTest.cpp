/*
 * Drives a sprite's animation controller by hand: a test sets the global step time, calls update
 * and compares the sprite frame numbers shown. The fixture gives each test a fresh sprite of eight
 * frames, numbered 0 to 7, and a bitmap front end of its own. Positions within an animation
 * (curFrame) and frame numbers of the sprite (frameIndex, curIndex) are different things, and many
 * checks depend on telling them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "platform/BitmapData.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using gx::animation::GxAnimationController;

class GxAnimationControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gx::GxG::bitmap;
    gx::GxG::bitmap = make<gx::system::frontEnds::BitmapFrontEnd>();
    savedElapsed = gx::GxG::elapsed;
    sprite = make<GxSprite>();
    // Eight 4 x 4 frames.
    sprite->loadGraphic(gx::Dynamic(make<platform::BitmapData>(32, 4)), true);
  }
  void TearDown() override {
    // The order matters: the sprite goes first, while the front end it was loaded under is still
    // installed, and the cache is cleared before the saved front end returns. Cleared afterwards,
    // it would be the saved front end's cache that was emptied.
    sprite->destroy();
    gx::GxG::bitmap->clearCache();
    gx::GxG::bitmap = saved;
    gx::GxG::elapsed = savedElapsed;
  }
  GxAnimationController& anim() { return *sprite->animation; }
  // The sprite frame number shown after each of n updates of dt seconds.
  std::vector<int> steps(int n, double dt) {
    // The step time stays in force after the call; only TearDown puts the old one back.
    gx::GxG::elapsed = dt;
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      sprite->animation->update();
      shown.push_back(sprite->animation->frameIndex);
    }
    return shown;
  }
  Ref<gx::system::frontEnds::BitmapFrontEnd> saved;
  double savedElapsed = 0;
  Ref<GxSprite> sprite;
};

// Times are powers of two so that the sums are exact.
TEST_F(GxAnimationControllerTest, FramesAdvanceStrictlyAfterEachDelayThenFinish) {
  // A rate of 8 gives a delay of 0.125 s, which is two steps of 0.0625 s. The second update only
  // reaches the delay, so the frame changes on the third, at 0.1875 s, and 0.0625 s is carried
  // over. Each later change then comes after two more updates, and the seventh update finishes the
  // animation.
  anim().add("once", {4, 5, 6}, 8, false);
  anim().play("once");
  EXPECT_EQ(anim().frameIndex, 4);
  EXPECT_EQ(steps(7, 0.0625), (std::vector<int>{4, 4, 5, 5, 6, 6, 6}));
  EXPECT_TRUE(anim().get_finished());
  // A finished animation is no longer reported as current, though its name still is.
  EXPECT_EQ(anim().get_curAnim(), nullptr);
  EXPECT_EQ(anim().get_name(), "once");

  anim().add("loop", {4, 5, 6}, 8, true);
  anim().play("loop");
  // 0.4375 s is three delays of 0.125 s and 0.0625 s over, so the positions run 4, 5, 6 and back
  // to 4. With that remainder, each following step of 0.125 s passes the delay exactly once.
  EXPECT_EQ(steps(1, 0.4375), (std::vector<int>{4}));  // three positions in one update
  EXPECT_EQ(anim().getByName("loop")->_frameTimer, 0.0625);
  EXPECT_EQ(steps(6, 0.125), (std::vector<int>{5, 6, 4, 5, 6, 4}));
  EXPECT_FALSE(anim().get_finished());
}

TEST_F(GxAnimationControllerTest, PlayResumesLoopsAndRestartsFinishedOnes) {
  anim().add("a", {0, 1, 2, 3}, 10, true);
  anim().add("b", {7}, 10, false);
  anim().play("a");
  // The delay is 0.1 s. The first 0.15 s moves to position 1 and leaves 0.05 s; the second makes
  // 0.2 s, enough for one more position but not for two.
  steps(2, 0.15);  // at position 2
  anim().play("a");
  EXPECT_EQ(anim().getByName("a")->curFrame, 2);
  anim().play("b");
  anim().play("a");  // a loops: carries on
  EXPECT_EQ(anim().getByName("a")->curFrame, 2);
  anim().play("a", true);
  EXPECT_EQ(anim().getByName("a")->curFrame, 0);
  // An unknown name leaves the current animation in place.
  anim().play("missing");
  EXPECT_EQ(anim().get_name(), "a");
  anim().play("");
  EXPECT_EQ(anim().get_name(), "");
  EXPECT_TRUE(anim().get_finished());
  EXPECT_FALSE(anim().get_paused());

  // At a rate of 0 the animation counts as finished as soon as it is played, and three updates of
  // a whole second leave it on its first frame, 3.
  anim().add("rate0", {3, 4}, 0, false);
  anim().play("rate0");
  EXPECT_TRUE(anim().get_finished());
  steps(3, 1);
  EXPECT_EQ(anim().frameIndex, 3);
}

TEST_F(GxAnimationControllerTest, FrameListsFrameIndexAndCallback) {
  // The sprite has no frame 9, so that entry is dropped and the rest keep their order. When
  // nothing is left, as for "none", no animation is added.
  anim().add("cut", {0, 1, 9, 2}, 30);
  EXPECT_EQ(*anim().getByName("cut")->_frames, (std::vector<std::int32_t>{0, 1, 2}));
  anim().add("none", {8, 9});
  EXPECT_EQ(anim().getByName("none"), nullptr);

  std::vector<std::int32_t> previous;
  anim().callback = [&](const std::string&, std::int32_t, std::int32_t prev) {
    previous.push_back(prev);
  };
  // An index past the end wraps around: 10 modulo 8 frames is 2. The callback gets the frame shown
  // before, 0, and is not called again when the same index is set twice.
  anim().set_frameIndex(10);
  EXPECT_EQ(anim().frameIndex, 2);
  EXPECT_EQ(sprite->frame, sprite->framesData->frames[2]);
  anim().set_frameIndex(2);
  EXPECT_EQ(previous, (std::vector<std::int32_t>{0}));

  // By name only with an atlas description.
  anim().addByPrefix("p", "0_");
  EXPECT_EQ(anim().getByName("p"), nullptr);
}

// Finishing shows the frame at the animation's last position (6), not the
// sprite frame numbered after the animation's length (2).
TEST_F(GxAnimationControllerTest, FinishingShowsTheLastFrame) {
  anim().add("walk", {4, 5, 6}, 8);
  anim().play("walk");
  anim().set_finished(true);
  EXPECT_TRUE(anim().get_finished());
  EXPECT_EQ(anim().frameIndex, 6);
  EXPECT_EQ(sprite->frame, sprite->framesData->frames[6]);
  EXPECT_EQ(anim().getByName("walk")->curFrame, 2);
}

TEST_F(GxAnimationControllerTest, PrefixedFramesSortByTheirNumber) {
  // Without this data addByPrefix would add nothing, as FrameListsFrameIndexAndCallback checks.
  sprite->cachedGraphics->data = make<gx::Object>();
  const char* names[] = {"run_10.png", "run_2.png", "run_1.png", "run_a.png", "run_0.png"};
  auto frames = make<gx::system::layer::frames::GxSpriteFrames>("atlas");
  for (int i = 0; i < 5; ++i) {
    auto f = sprite->framesData->frames[i];
    f->name = names[i];
    frames->addFrame(f);
  }
  sprite->framesData = frames;
  sprite->frames = 5;
  anim().addByPrefix("run", "run_");
  // The values are indexes into names. Sorting by number puts run_10 after run_2, where text order
  // would put it before. run_a has no number and lands beside run_0, ahead of it as in the list.
  EXPECT_EQ(*anim().getByName("run")->_frames, (std::vector<std::int32_t>{3, 4, 2, 1, 0}));
  EXPECT_EQ(anim().findSpriteFrame("run_", 2, ".png"), 1);
  EXPECT_EQ(anim().findSpriteFrame("run_", 7, ".png"), -1);
}

TEST_F(GxAnimationControllerTest, PrerotatedAnglesPickTheNearestRotation) {
  auto p = make<gx::animation::GxPrerotatedAnimation>(nullptr, 10.0);
  EXPECT_EQ(p->rotations, 36);
  struct Case {
    double angle;
    // Rotations are 10 degrees apart and a half rounds up, so 5 gives 1. 355 is 35.5 steps, which
    // rounds to 36 and wraps to 0; 725 is 5 after two full turns.
    int rotation;
  } cases[] = {{4.9, 0}, {5, 1}, {355, 0}, {-5, 0}, {725, 1}};
  for (const auto& c : cases) {
    p->set_angle(c.angle);
    EXPECT_EQ(p->curIndex, c.rotation) << c.angle;
  }
  // 360 / 16 is 22.5, which becomes 23 rotations.
  EXPECT_EQ(make<gx::animation::GxPrerotatedAnimation>(nullptr, 16.0)->rotations, 23);
}

// An animation and a controller kept by game code after their sprite was
// freed without destroy: they play on and reach no sprite.
TEST_F(GxAnimationControllerTest, AnimationKeptAfterItsSpriteIsFreed) {
  anim().add("walk", {0, 1, 2, 3}, 10, true);
  anim().play("walk");
  Ref<GxAnimationController> controller = sprite->animation;
  Ref<gx::animation::GxAnimation> walk(anim().getByName("walk"));
  sprite = make<GxSprite>();  // the old sprite is freed here

  walk->set_curIndex(2);
  walk->play(true, 1);
  controller->play("walk", true, 3);
  controller->set_frameIndex(1);
  controller->update();
  // With the sprite gone there are no frames to count or name, but the controller still keeps the
  // index it was given.
  EXPECT_EQ(controller->get_frames(), 0);
  EXPECT_EQ(controller->get_frameName(), "");
  EXPECT_EQ(controller->frameIndex, 1);

  controller = nullptr;  // and now the controller too
  walk->set_curIndex(3);
  walk->play(true, 2);
  // In this list positions and frame numbers coincide, so starting at position 2 gives index 2.
  EXPECT_EQ(walk->curIndex, 2);
}

}  // namespace
