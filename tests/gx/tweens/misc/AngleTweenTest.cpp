/*
 * Checks that an angle tween picks the shorter turn, keeps its angle within 0 to 360, and hands
 * the same angle to its sprite.
 */
#include "gx/tweens/misc/AngleTween.h"

#include <gtest/gtest.h>

#include "gx/GxSprite.h"
#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::misc {
namespace {

using AngleTweenTest = TweenTest;

TEST_F(AngleTweenTest, TurnsTheShorterWayAndStaysInRange) {
  struct Case {
    double from, to;
    double range;
    double midway;
  };
  // From 0 to 270 the raw turn of 270 becomes -90, and halfway -45 wraps to 315. From 400 to 410,
  // 405 wraps to 45.
  const Case cases[] = {
      {350, 10, 20, 0}, {10, 350, -20, 0}, {400, 410, 10, 45}, {0, 90, 90, 45}, {0, 270, -90, 315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    auto sprite = make<GxSprite>();
    auto t = GxTween::angle(sprite.get(), c.from, c.to, 1);
    EXPECT_DOUBLE_EQ(t->_range, c.range);
    step(0.5);
    EXPECT_DOUBLE_EQ(t->angle, c.midway);
    EXPECT_DOUBLE_EQ(sprite->angle, c.midway);
    EXPECT_GE(t->angle, 0);
    EXPECT_LT(t->angle, 360);
    step(0.5);
  }
}

TEST_F(AngleTweenTest, HalfTurnGoesARandomWay) {
  for (double to : {179.5, 180.0, -180.0}) {
    // The direction may differ from run to run, so only the bounds are checked.
    auto t = GxTween::angle(nullptr, 0, to, 1);
    EXPECT_GE(t->_range, -180);
    EXPECT_LE(t->_range, 180);
  }
}

}  // namespace
}  // namespace gx::tweens::misc
