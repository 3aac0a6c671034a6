/*
 * Runs the flicker effect inside a headless game and watches it from outside: the sprite's visible
 * flag, its pixels in a screenshot, the callback counts and isFlickering. Time passes only by
 * running frames, so the expected results follow from counting steps of 0.016 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/GxGGame.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/effects/GxFlicker.h"
#include "gx/text/TextRenderFixture.h"

namespace {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;
using gx::effects::GxFlicker;

// Frames of 16 ms run one fixed step of 0.016 s each.
class GxFlickerTest : public TextRenderFixture {
 protected:
  void SetUp() override {
    TextRenderFixture::SetUp();
    run->frame();  // the first state is in place
    sprite = make<gx::GxSprite>(100.0, 100.0);
    sprite->makeGraphic(4, 4, static_cast<std::int32_t>(0xFFFFFFFF));
    sprite->moves = false;
    state().add(sprite);
  }
  // One frame; the sprite's visibility and whether its pixels show.
  std::string frame() {
    const auto shot = shoot();
    // (101, 101) lies inside the white 4 x 4 block at (100, 100), which stays there because moves
    // is off. The mask leaves alpha out of the comparison.
    const bool shown = (shot->getPixel32(101, 101) & 0xFFFFFF) == 0xFFFFFF;
    return std::string(sprite->visible ? "v" : "-") + (shown ? "V" : "_");
  }
  Ref<gx::GxSprite> sprite;
};

TEST_F(GxFlickerTest, TogglesEveryIntervalThenTakesTheEndVisibility) {
  int completions = 0, progress = 0;
  auto done = GxFlicker::Callback([&](GxFlicker*) { ++completions; });
  auto step = GxFlicker::Callback([&](GxFlicker*) { ++progress; });
  // 0.1 s at 0.04 s: int(2.5) = 2 loops, toggles at 0.048 and 0.08 s.
  GxFlicker::flicker(sprite.get(), 0.1, 0.04, false, true, done, step);
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) seen.push_back(frame());
  // The drawing lags the flag by nothing: both change in the same frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"vV", "vV", "-_", "-_", "-_", "-_", "-_", "-_"}));
  EXPECT_EQ(progress, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(GxFlicker::isFlickering(sprite.get()));
}

TEST_F(GxFlickerTest, DefaultsGiveTwentyFiveTogglesAndEndVisible) {
  int toggles = 0;
  auto count = GxFlicker::Callback([&](GxFlicker*) { ++toggles; });
  GxFlicker::flicker(sprite.get(), 1, 0.04, true, true, nullptr, count);
  // 1 / 0.04 gives 25 loops, the last due at 1 s: still ahead after 60 frames, past after 70 (1.12
  // s). An odd number of toggles would leave the sprite hidden, so it is the end visibility that
  // shows it again.
  run->frames(60);  // 0.96 s
  EXPECT_TRUE(GxFlicker::isFlickering(sprite.get()));
  run->frames(10);
  EXPECT_EQ(toggles, 25);
  EXPECT_FALSE(GxFlicker::isFlickering(sprite.get()));
  EXPECT_TRUE(sprite->visible);
}

TEST_F(GxFlickerTest, RestartStopAndEndlessFlicker) {
  GxFlicker::flicker(sprite.get(), 0);  // endless
  run->frames(100);
  EXPECT_TRUE(GxFlicker::isFlickering(sprite.get()));
  int calls = 0;
  auto cb = GxFlicker::Callback([&](GxFlicker*) { ++calls; });
  GxFlicker::flicker(sprite.get(), 0.1, 0.04, false, false, cb);  // refused: already running
  // 20 frames are 0.32 s, long enough for the 0.1 s flicker to complete had it been accepted.
  run->frames(20);
  EXPECT_EQ(calls, 0);
  // Hidden by hand, so that the check below does not depend on the phase the flicker had reached:
  // stopping must itself make the sprite visible.
  sprite->set_visible(false);
  GxFlicker::stopFlickering(sprite.get());
  EXPECT_TRUE(sprite->visible);
  EXPECT_FALSE(GxFlicker::isFlickering(sprite.get()));
  GxFlicker::stopFlickering(sprite.get());  // nothing to stop
}

TEST_F(GxFlickerTest, IntervalOfZeroBeforeAnyStepNeverLoopsWithinOneFrame) {
  // With no step time and no interval, a timer that catches up interval by interval would never
  // leave its update.
  GxG::elapsed = 0;
  int toggles = 0;
  auto count = GxFlicker::Callback([&](GxFlicker*) { ++toggles; });
  GxFlicker::flicker(sprite.get(), 0, 0, true, true, nullptr, count);
  run->frame();
  EXPECT_LE(toggles, 1);
  EXPECT_TRUE(GxFlicker::isFlickering(sprite.get()));
}

TEST_F(GxFlickerTest, StateSwitchReleasesTheFlickerOfADestroyedObject) {
  GxFlicker::flicker(sprite.get(), 5);
  gx::GxG::switchState(make<gx::GxState>());
  // The switch takes effect in this frame and destroys the old state with its sprite. An entry
  // left in _boundObjects would outlive the object it belongs to.
  run->frame();
  EXPECT_FALSE(GxFlicker::isFlickering(sprite.get()));
  EXPECT_TRUE(GxFlicker::_boundObjects.empty());
  sprite = nullptr;  // nothing else holds it now
}

TEST_F(GxFlickerTest, ForcedRestartFromTheCompletionCallbackKeepsTheNewFlicker) {
  auto again = GxFlicker::Callback(
      [&](GxFlicker* f) { GxFlicker::flicker(f->object.get(), 0, 0.04, true, true); });
  GxFlicker::flicker(sprite.get(), 0.05, 0.04, true, true, again);
  // 0.05 / 0.04 gives one loop, which completes in the third frame, at 0.048 s. The callback
  // starts an endless flicker on the same object while the old one is still completing, and the
  // two frames after that show that the old one's release did not remove the new entry.
  run->frames(5);
  EXPECT_TRUE(GxFlicker::isFlickering(sprite.get()));
}

}  // namespace
