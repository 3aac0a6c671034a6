/*
 * Checks the timing of the two moving captions, SlideText and FlyText, and that their end handlers
 * run once. Each text is added to the running state, so that frames move it, and a counter in its
 * handler tells when it has ended. Times are frame counts multiplied by 0.016 s.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/menu/SlideText.h"
#include "game/menu/multi/FlyText.h"

namespace {

using game::menu::SlideText;
using game::menu::multi::FlyText;

class MovingTextTest : public gametest::MenuFixture {
 protected:
  // Frames of 16 ms until the predicate holds; -1 when not within the limit.
  template <class F>
  int framesUntil(F done, int limit = 400) {
    // Steps before it asks, so the smallest result is 1 and a predicate that already holds still
    // costs one frame.
    for (int n = 1; n <= limit; ++n) {
      run->frame();
      if (done()) return n;
    }
    return -1;
  }
};

TEST_F(MovingTextTest, ASlideTextWaitsCrossesAndEndsOnce) {
  int ends = 0;
  auto text = gx::make<SlideText>(
      "LEVEL COMPLETE", [&] { ++ends; }, 0.5);
  run->state()->add(text);
  EXPECT_EQ(text->x, -text->get_width() - 4);
  EXPECT_EQ(text->scrollFactor->x, 0);
  run->frames(30);  // 0.48 s
  EXPECT_EQ(text->x, -text->get_width() - 4);
  const double centre = (320 - text->get_width()) / 2;
  run->frames(64);  // 1.5 s: at the centre, about to leave
  EXPECT_NEAR(text->x, centre, 1);
  const int end = framesUntil([&] { return ends > 0; });
  // The 94 frames already run count too. The whole lasts 2.3 s, of which 0.5 s is the delay given
  // above.
  EXPECT_NEAR((94 + end) * 0.016, 2.3, 0.05);
  EXPECT_EQ(text->x, 324);
  // Runs on well past the end to show that the handler is not called again.
  run->frames(100);
  EXPECT_EQ(ends, 1);
}

TEST_F(MovingTextTest, AFlyTextTakesOneSecondInAndPointEightOut) {
  int ends = 0;
  auto text = gx::make<FlyText>("Ready", [&] { ++ends; });
  run->state()->add(text);
  const int end = framesUntil([&] { return ends > 0; });
  EXPECT_NEAR(end * 0.016, 1.8, 0.05);
  EXPECT_FALSE(text->exists) << "it destroys itself";
  run->frames(60);
  EXPECT_EQ(ends, 1);
}

TEST_F(MovingTextTest, FlyAwayDuringTheFlyInLeavesFromThere) {
  int ends = 0;
  auto text = gx::make<FlyText>("Ready", [&] { ++ends; });
  run->state()->add(text);
  run->frames(10);
  const double stoppedAt = text->x;
  text->flyAway();
  // The second call must neither restart the flight nor make the handler run twice.
  text->flyAway();
  run->frame();
  EXPECT_LT(text->x, stoppedAt + 30) << "no fly-in any more";
  const int end = framesUntil([&] { return ends > 0; });
  EXPECT_NEAR(end * 0.016, 0.8, 0.05);
  EXPECT_EQ(ends, 1);
}

TEST_F(MovingTextTest, AWaitingFlyTextStaysUntilToldAndAClearedEndIsNotCalled) {
  int ends = 0;
  auto text = gx::make<FlyText>(
      "Waiting", [&] { ++ends; }, 0, false);
  run->state()->add(text);
  run->frames(100);
  EXPECT_EQ(text->x, (320 - text->get_width()) / 2);
  EXPECT_TRUE(text->doneFlyingIn);
  // Set after the text has arrived, the flag starts nothing; it still takes flyAway() to send the
  // text off.
  text->setImmediatelyFlyAway(true);
  run->frames(60);
  EXPECT_EQ(text->x, (320 - text->get_width()) / 2) << "the flag alone does not make it leave";
  text->onEnd = nullptr;
  text->flyAway();
  run->frames(60);
  EXPECT_FALSE(text->exists);
  EXPECT_EQ(ends, 0);
}

}  // namespace
