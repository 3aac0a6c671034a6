/*
 * Exercises rectangle pooling, overlap and containment tests, edge setters, unions, and copies to
 * text and to the platform rectangle. Several tests carry one rectangle through successive calls,
 * so an expectation often depends on the state the previous step left, and reordering steps
 * changes the numbers.
 */
#include "gx/util/GxRect.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gx::Ref;
using gx::util::GxPoint;
using gx::util::GxRect;

// Compares exactly, without tolerance. A NaN never equals itself, so a rectangle holding one has
// to be checked field by field instead.
void expectRect(const GxRect& r, double x, double y, double w, double h) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.width, w);
  EXPECT_EQ(r.height, h);
}

TEST(GxRectTest, PutIsIdempotentAndGetReusesTheRectangle) {
  Ref<GxRect> r = GxRect::get(1, 2, 3, 4);
  // Measured after get, which may itself take a rectangle out of the pool.
  const int before = GxRect::_pool.get_length();
  r->put();
  r->put();
  EXPECT_EQ(GxRect::_pool.get_length(), before + 1);
  Ref<GxRect> again = GxRect::get(5, 6, 7, 8);
  EXPECT_EQ(again.get(), r.get());
  EXPECT_FALSE(again->_inPool);
  expectRect(*again, 5, 6, 7, 8);
  again->put();
}

TEST(GxRectTest, OverlapsIsStrictOnEverySide) {
  auto base = gx::make<GxRect>(0, 0, 10, 10);
  struct Case {
    double x, y, w, h;
    bool expected;
  };
  // Touching is not overlapping: x = 10 starts just where the base ends, while 9.5 reaches 0.5
  // inside. Each pair is asked both ways, since the answer must be symmetric.
  for (const Case& c :
       {Case{10, 0, 10, 10, false}, Case{-10, 0, 10, 10, false}, Case{0, 10, 10, 10, false},
        Case{0, -10, 10, 10, false}, Case{9.5, 9.5, 1, 1, true}, Case{2, 2, 1, 1, true},
        Case{10, 5, 0, 0, false}}) {
    auto other = gx::make<GxRect>(c.x, c.y, c.w, c.h);
    EXPECT_EQ(base->overlaps(other.get()), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(other->overlaps(base.get()), c.expected) << c.x << "," << c.y;
  }
}

TEST(GxRectTest, ContainsIncludesTheEdges) {
  auto r = gx::make<GxRect>(0, 0, 10, 10);
  EXPECT_TRUE(r->containsGxPoint(gx::make<GxPoint>(0, 0)));
  EXPECT_TRUE(r->containsGxPoint(gx::make<GxPoint>(10, 10)));
  EXPECT_TRUE(r->containsGxPoint(gx::make<GxPoint>(10, 0)));
  EXPECT_FALSE(r->containsGxPoint(gx::make<GxPoint>(-0.1, 5)));
  Ref<GxPoint> w = GxPoint::weak(5, 5);
  EXPECT_TRUE(r->containsGxPoint(w));
  EXPECT_FALSE(w->_inPool);  // rectangles never put a point back
  w->put();
}

TEST(GxRectTest, EdgesMoveOneSideAndKeepTheOther) {
  auto r = gx::make<GxRect>(0, 0, 10, 10);
  r->set_left(4);
  expectRect(*r, 4, 0, 6, 10);
  EXPECT_EQ(r->get_right(), 10);
  r->set(0, 0, 10, 10)->set_right(4);
  expectRect(*r, 0, 0, 4, 10);
  // The bottom stays at 10, so the height becomes 10 - 12 = -2.
  r->set(0, 0, 10, 10)->set_top(12);
  expectRect(*r, 0, 12, 10, -2);  // no clamping
  EXPECT_EQ(r->get_bottom(), 10);
  r->set(0, 0, 10, 10)->set_bottom(3);
  expectRect(*r, 0, 0, 10, 3);

  gx::Dynamic d(r);
  // Starts from (0, 0, 10, 3): moving left to 1 by name must shrink the width to 9, as the direct
  // setter would.
  gx::setProperty(d, "left", 1);
  expectRect(*r, 1, 0, 9, 3);
  EXPECT_EQ(gx::getProperty(d, "right").toFloat(), 10);
}

TEST(GxRectTest, Union) {
  auto r = gx::make<GxRect>(0, 0, 10, 10);
  r->union_(gx::make<GxRect>(5, 5, 10, 10).get());
  expectRect(*r, 0, 0, 15, 15);
  r->union_(gx::make<GxRect>(2, 2, 1, 1).get());
  expectRect(*r, 0, 0, 15, 15);
  // The right edge stays at 15, so the width grows to 15 - (-5) = 20.
  r->union_(gx::make<GxRect>(-5, 3, 1, 1).get());
  expectRect(*r, -5, 0, 20, 15);
  // NaN spreads through the x axis only; this comes last because it spoils r for further unions.
  r->union_(gx::make<GxRect>(NAN, 0, 1, 1).get());
  EXPECT_TRUE(std::isnan(r->x));
  EXPECT_TRUE(std::isnan(r->width));
  EXPECT_EQ(r->y, 0);
}

TEST(GxRectTest, CopiesAndDebugText) {
  auto r = gx::make<GxRect>(1, 2, 3, 4);
  EXPECT_EQ(r->toString(), "(x: 1 | y: 2 | w: 3 | h: 4)");
  auto copy = gx::make<GxRect>();
  r->copyTo(copy.get());
  expectRect(*copy, 1, 2, 3, 4);
  copy->copyFrom(gx::make<GxRect>(0.5, 0, 0, 1).get());
  EXPECT_EQ(copy->toString(), "(x: 0.5 | y: 0 | w: 0 | h: 1)");
  platform::Rectangle pr;
  r->copyToPlatform(pr);
  EXPECT_EQ(pr.right(), 4);
  // The copy held other values until here, so matching r again shows that all four fields came
  // through the platform rectangle.
  copy->copyFromPlatform(pr);
  expectRect(*copy, 1, 2, 3, 4);
}

}  // namespace
