/*
 * Pins the numeric rules of the maths helpers: which way halves round, what happens on NaN, a zero
 * modulus and integer extremes, and which comparisons include their edges. The later tests measure
 * distances between points, sprites and the mouse, and check that weak points return to the pool.
 * The sprite tests share a fixture that places two sprites and swaps in a mouse of its own,
 * restoring the former one afterwards.
 */
#include "gx/util/GxMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/GxGInput.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"

namespace {

using gx::Ref;
using gx::util::GxMath;
using gx::util::GxPoint;

TEST(GxMathTest, RoundDecimal) {
  struct Case {
    double value;
    int precision;
    double expected;
  };
  // Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2, and -1234.5 thousandths
  // gives -1234. A negative precision acts as 0. The double nearest 1.005, times 100, falls just
  // under 100.5, hence 1.0; the 5e9 case shows that the scaled value may exceed 32 bits.
  for (const Case& c : {Case{2.5, 0, 3}, Case{-2.5, 0, -2}, Case{3.14159, 2, 3.14},
                        Case{-1.2345, 3, -1.234}, Case{0.125, 2, 0.13}, Case{7.5, -1, 8},
                        Case{1.005, 2, 1.0}, Case{5e9 + 0.25, 1, 5e9 + 0.3}}) {
    EXPECT_DOUBLE_EQ(GxMath::roundDecimal(c.value, c.precision), c.expected)
        << c.value << " to " << c.precision;
  }
  EXPECT_TRUE(std::isnan(GxMath::roundDecimal(NAN, 2)));
}

TEST(GxMathTest, IntegerArithmetic) {
  // The sign of the inputs is dropped: 5 + 3 = 8, and 8 mod 7 = 1. In the extreme case below, 2^32
  // mod (2^31 - 1) = 2.
  EXPECT_EQ(GxMath::wrapValue(-5, 3, 7), 1);
  EXPECT_EQ(GxMath::wrapValue(350, 20, 360), 10);
  EXPECT_EQ(GxMath::wrapValue(3, 4, -7), 0);
  EXPECT_EQ(GxMath::wrapValue(3, 4, 0), 0);
  EXPECT_EQ(GxMath::wrapValue(INT32_MIN, INT32_MIN, INT32_MAX), 2);  // no overflow
  EXPECT_EQ(GxMath::maxAdd(5, 3, 7), 7);
  EXPECT_EQ(GxMath::maxAdd(5, -5, 7), 0);
  EXPECT_EQ(GxMath::maxAdd(2, 3, 10, 1), 5);
  EXPECT_EQ(GxMath::maxAdd(INT32_MAX, 1, INT32_MAX), INT32_MAX);
  // The fraction is cut towards zero before the test: -3.7 becomes -3, where flooring would give
  // an even -4.
  EXPECT_TRUE(GxMath::isOdd(-3.7));
  EXPECT_TRUE(GxMath::isEven(2.9));
  EXPECT_FALSE(GxMath::isOdd(NAN));
}

TEST(GxMathTest, ComparisonsAndSigns) {
  // With crossed limits the upper one wins, so 5 ends at 0 and not at 10.
  EXPECT_EQ(GxMath::bound(5, 10, 0), 0);
  EXPECT_EQ(GxMath::bound(-1, 0, 10), 0);
  EXPECT_TRUE(std::isnan(GxMath::bound(NAN, 0, 1)));
  EXPECT_EQ(GxMath::lerp(10, 20, 0.25), 12.5);
  EXPECT_FALSE(GxMath::inBounds(1, 1, 2));
  EXPECT_TRUE(GxMath::inBounds(1.5, 1, 2));
  EXPECT_EQ(GxMath::numericComparison(1, 2), -1);
  EXPECT_EQ(GxMath::numericComparison(2, 1), 1);
  EXPECT_EQ(GxMath::numericComparison(2, 2), 0);
  EXPECT_EQ(GxMath::numericComparison(NAN, 2), 0);
  EXPECT_EQ(GxMath::signOf(0), 1);
  EXPECT_EQ(GxMath::signOf(-0.0), 1);
  EXPECT_EQ(GxMath::signOf(NAN), 1);
  EXPECT_FALSE(GxMath::sameSign(0, -1));
  EXPECT_TRUE(GxMath::sameSign(-2, -0.5));
  EXPECT_TRUE(GxMath::equal(0.5, 0.500005));
  EXPECT_FALSE(GxMath::equal(1, 1.00001));
  EXPECT_TRUE(GxMath::equal(1, 1.5, 0.5));
  EXPECT_TRUE(GxMath::pointInCoordinates(10, 10, 0, 0, 10, 10));
  EXPECT_FALSE(GxMath::pointInCoordinates(NAN, 10, 0, 0, 10, 10));
  EXPECT_TRUE(GxMath::pointInRectangle(0, 10, platform::Rectangle(0, 0, 10, 10)));
}

TEST(GxMathTest, GetDecimalsCountsDigitsOfTheNumberText) {
  struct Case {
    double n;
    int expected;
  };
  // The characters after the point are counted, exponent included: 0.00000015 reads 1.5e-07,
  // giving the five of 5e-07, while 1e-07 has no point and gives 0.
  for (const Case& c : {Case{1.5, 1}, Case{2.0, 0}, Case{0.1, 1}, Case{123.456, 3}, Case{-0.25, 2},
                        Case{0.0000001, 0}, Case{0.00000015, 5}}) {
    EXPECT_EQ(GxMath::getDecimals(c.n), c.expected) << c.n;
  }
}

TEST(GxMathTest, PointDistancesPutWeakPointsBack) {
  Ref<GxPoint> p = GxPoint::weak(0, 0);
  Ref<GxPoint> q = GxPoint::get(3, 4);
  EXPECT_DOUBLE_EQ(GxMath::getDistance(p, q), 5);
  EXPECT_TRUE(p->_inPool);
  EXPECT_FALSE(q->_inPool);
  q->put();
  EXPECT_EQ(GxMath::vectorLength(3, 4), 5);
  EXPECT_EQ(GxMath::dotProduct(1, 2, 3, 4), 11);
}

class GxMathSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = gx::make<gx::GxSprite>(0, 0);
    b = gx::make<gx::GxSprite>(1, 0);
    a->origin->set(1, 1);
    b->origin->set(2.9, 1);  // centres (1, 1) and (3.9, 1): 2.9 apart
    savedMouse = gx::GxG::mouse;
    gx::GxG::mouse = gx::make<gx::input::mouse::GxMouse>();
  }
  void TearDown() override {
    a->destroy();
    b->destroy();
    gx::GxG::mouse = savedMouse;
  }
  Ref<gx::GxSprite> a, b;
  Ref<gx::input::mouse::GxMouse> savedMouse;
};

TEST_F(GxMathSpriteTest, SpriteDistancesUseCentresAndTruncate) {
  EXPECT_EQ(GxMath::distanceBetween(a.get(), b.get()), 2);
  // The comparison uses the untruncated 2.9 and is strict by default; the truncated 2 would have
  // passed.
  EXPECT_FALSE(GxMath::isDistanceWithin(a.get(), b.get(), 2.9));
  EXPECT_TRUE(GxMath::isDistanceWithin(a.get(), b.get(), 2.9, true));
  EXPECT_TRUE(GxMath::isDistanceWithin(a.get(), b.get(), 3));

  Ref<GxPoint> target = GxPoint::weak(1, 4);
  EXPECT_EQ(GxMath::distanceToPoint(a.get(), target), 3);
  EXPECT_TRUE(target->_inPool);
  target = GxPoint::weak(1, 4);
  EXPECT_FALSE(GxMath::isDistanceToPointWithin(a.get(), target, 3));
  EXPECT_TRUE(target->_inPool);
}

TEST_F(GxMathSpriteTest, MouseTestsUseTheScreenPositionAsItIs) {
  auto& mouse = *gx::GxG::mouse;
  mouse.screenX = 4;
  mouse.screenY = 5;
  mouse.set(100.7, 100.2);  // world position: ignored by the distances
  // From the centre (1, 1) to (4, 5) is a 3-4-5 triangle.
  EXPECT_EQ(GxMath::distanceToMouse(a.get()), 5);
  EXPECT_TRUE(GxMath::isDistanceToMouseWithin(a.get(), 5, true));
  EXPECT_FALSE(GxMath::isDistanceToMouseWithin(a.get(), 5));

  // A null rectangle sets no limit, so the mouse counts as inside.
  EXPECT_TRUE(GxMath::mouseInGxRect(false, nullptr));
  auto r = gx::make<gx::util::GxRect>(0, 0, 4, 5);
  EXPECT_TRUE(GxMath::mouseInGxRect(false, r.get()));
  r->set(100, 100, 0, 0);  // the world position floored to (100, 100)
  EXPECT_TRUE(GxMath::mouseInGxRect(true, r.get()));
  EXPECT_FALSE(GxMath::mouseInGxRect(false, r.get()));
}

}  // namespace
