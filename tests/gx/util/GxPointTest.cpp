/*
 * Checks the life of pooled points and of the subclass that reports its writes. A point comes from
 * get or weak and goes back by put; some operations put a weak argument back themselves, so a
 * caller can pass a temporary without tracking it. The pool is one static shared by the tests, so
 * its length is compared with an earlier reading, not with a fixed number. The callback tests read
 * the order of writes, and the coordinates seen at each, from a text log.
 */
#include "gx/util/GxPoint.h"

#include <gtest/gtest.h>

#include <string>

#include "gx/util/GxCallbackPoint.h"
#include "gx/util/GxRect.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using gx::Ref;
using gx::util::GxCallbackPoint;
using gx::util::GxPoint;

TEST(GxPointTest, PutIsIdempotentAndGetReusesThePoint) {
  Ref<GxPoint> p = GxPoint::get(7, 8);
  const int before = GxPoint::_pool.get_length();
  p->put();
  // A second push would let two later calls to get share one point.
  p->put();
  EXPECT_EQ(GxPoint::_pool.get_length(), before + 1);
  EXPECT_TRUE(p->_inPool);
  EXPECT_DOUBLE_EQ(p->x, 7);  // a put-back point keeps its coordinates

  Ref<GxPoint> q = GxPoint::get(3, 4);
  EXPECT_EQ(q.get(), p.get());
  EXPECT_EQ(q->x, 3);
  EXPECT_EQ(q->y, 4);
  EXPECT_FALSE(q->_inPool);
  EXPECT_FALSE(q->_weak);
  q->put();
}

TEST(GxPointTest, WeakArgumentsGoBackOnlyWhereTheOperationSaysSo) {
  Ref<GxPoint> p = GxPoint::get(10, 20);

  Ref<GxPoint> w = GxPoint::weak(1, 2);
  p->addPoint(w);
  EXPECT_EQ(p->x, 11);
  EXPECT_EQ(p->y, 22);
  EXPECT_TRUE(w->_inPool);
  EXPECT_FALSE(w->_weak);
  EXPECT_EQ(w->x, 1);  // its coordinates stay in the pool
  EXPECT_EQ(w->y, 2);

  w = GxPoint::weak(1, 2);
  p->subtractPoint(w);
  EXPECT_TRUE(w->_inPool);
  EXPECT_EQ(p->x, 10);

  w = GxPoint::weak(5, 5);
  p->copyFrom(w);
  EXPECT_FALSE(w->_inPool);  // copyFrom leaves a weak argument alone
  // The copied (5, 5) sits on the far corner, which counts as inside.
  EXPECT_TRUE(p->inCoords(0, 0, 5, 5));
  EXPECT_FALSE(w->_inPool);
  w->putWeak();
  EXPECT_TRUE(w->_inPool);

  Ref<GxPoint> taken = GxPoint::get(1, 1);
  p->addPoint(taken);
  EXPECT_FALSE(taken->_inPool);  // not weak: the owner puts it back
  taken->put();
  p->put();
}

TEST(GxPointTest, DistanceToPutsBackBothWeakPoints) {
  Ref<GxPoint> a = GxPoint::weak(0, 0);
  Ref<GxPoint> b = GxPoint::weak(3, 4);
  // The receiver is put back too, not just the argument; the local references only keep both
  // readable.
  EXPECT_DOUBLE_EQ(a->distanceTo(b), 5);
  EXPECT_TRUE(a->_inPool);
  EXPECT_TRUE(b->_inPool);
  // A temporary weak point passed inline is owned by the pool afterwards.
  Ref<GxPoint> c = GxPoint::get(0, 0);
  EXPECT_DOUBLE_EQ(c->distanceTo(GxPoint::weak(0, 2)), 2);
  EXPECT_FALSE(c->_inPool);
  c->put();
}

TEST(GxPointTest, FloorAndCeil) {
  struct Case {
    double x, y, fx, fy, cx, cy;
  };
  // The ceiling of -0.2 is -0.0, which compares equal to 0.0, so the check does not depend on the
  // sign of zero.
  for (const Case& c : {Case{-1.5, 2.5, -2, 2, -1, 3}, Case{3, -0.2, 3, -1, 3, -0.0},
                        Case{0.999, 7.0001, 0, 7, 1, 8}}) {
    auto p = gx::make<GxPoint>(c.x, c.y);
    p->floor();
    EXPECT_EQ(p->x, c.fx);
    EXPECT_EQ(p->y, c.fy);
    // floor changed the point in place, so the inputs are set again; set returns the point, which
    // lets the calls chain.
    p->set(c.x, c.y)->ceil();
    EXPECT_EQ(p->x, c.cx);
    EXPECT_EQ(p->y, c.cy);
  }
}

TEST(GxPointTest, CopyToWithoutTargetGivesANewPooledPoint) {
  auto p = gx::make<GxPoint>(1.25, -3);
  Ref<GxPoint> copy = p->copyTo();
  EXPECT_NE(copy.get(), p.get());
  EXPECT_EQ(copy->x, 1.25);
  EXPECT_EQ(copy->y, -3);
  EXPECT_FALSE(copy->_inPool);
  copy->put();
}

TEST(GxPointTest, InGxRectIncludesTheEdges) {
  auto r = gx::make<gx::util::GxRect>(0, 0, 10, 10);
  EXPECT_TRUE(gx::make<GxPoint>(10, 10)->inGxRect(r.get()));
  EXPECT_FALSE(gx::make<GxPoint>(10.01, 10)->inGxRect(r.get()));
}

TEST(GxPointTest, DebugText) {
  struct Case {
    double x, y;
    const char* text;
  };
  // Coordinates are rounded to three decimals: -0.6 thousandths becomes -0.001 and 0.5 thousandths
  // becomes 0.001. The large value is written out in full, without an exponent.
  for (const Case& c : {Case{1.5, 2.5, "(x: 1.5 | y: 2.5)"}, Case{3, 4, "(x: 3 | y: 4)"},
                        Case{10.12345, -0.0006, "(x: 10.123 | y: -0.001)"},
                        Case{1e10, 0.0005, "(x: 10000000000 | y: 0.001)"}}) {
    EXPECT_EQ(gx::make<GxPoint>(c.x, c.y)->toString(), c.text);
  }
}

TEST(GxPointTest, AccessByName) {
  auto p = gx::make<GxPoint>();
  gx::Dynamic d(p);
  EXPECT_EQ(gx::classOf<GxPoint>()->fieldNames(),
            (std::vector<std::string>{"x", "y", "_weak", "_inPool"}));
  gx::setProperty(d, "x", 4.5);
  // Only x is passed, so y takes its default; 4.5 + 1 = 5.5.
  gx::Dynamic one[] = {1.0};
  gx::callMethod(d, "add", one);
  EXPECT_EQ(p->x, 5.5);
  EXPECT_TRUE(gx::classOf<gx::interfaces::IGxPooled>()->isInstance(p.get()));
  gx::Dynamic two[] = {2};
  Ref<gx::Object> made = gx::Registry::instance().create("gx.util.GxPoint", two);
  EXPECT_EQ(gx::cast<GxPoint>(made)->x, 2);
}

class GxCallbackPointTest : public ::testing::Test {
 protected:
  std::string log;
  GxCallbackPoint::Callback record(char name) {
    // The callback holds a pointer to the fixture, so it must not run after the test object is
    // gone; the points here are locals of the test bodies.
    return gx::delegate([this, name](GxPoint* p) {
      log += name;
      log += '(';
      log += gx::formatFloat(p->x);
      log += ',';
      log += gx::formatFloat(p->y);
      log += ')';
    });
  }
};

TEST_F(GxCallbackPointTest, EachWriteCallsItsCallbackInOrder) {
  auto p = gx::make<GxCallbackPoint>(record('X'), record('Y'), record('Z'));
  EXPECT_EQ(log, "");  // construction at (0, 0) calls nothing
  p->set(5, 6);
  // Each coordinate is written and reported in turn: X still sees the old y of 0, and Z comes last
  // with both in place. The add below reports X and Y, even though y gains 0, but not Z.
  EXPECT_EQ(log, "X(5,0)Y(5,6)Z(5,6)");
  log.clear();
  p->add(1, 0);
  EXPECT_EQ(log, "X(6,6)Y(6,6)");
}

TEST_F(GxCallbackPointTest, AnXCallbackAloneServesAllThree) {
  auto p = gx::make<GxCallbackPoint>(record('X'));
  p->set(1, 2);
  EXPECT_EQ(log, "X(1,0)X(1,2)X(1,2)");
  log.clear();
  p->set_y(3);
  EXPECT_EQ(log, "X(1,3)");
}

TEST_F(GxCallbackPointTest, NeverPooledAndSilentAfterDestroy) {
  auto p = gx::make<GxCallbackPoint>(record('X'));
  const int before = GxPoint::_pool.get_length();
  // put must do nothing here, since get would otherwise hand this object out as a plain point.
  p->put();
  EXPECT_FALSE(p->_inPool);
  EXPECT_EQ(GxPoint::_pool.get_length(), before);
  p->destroy();
  // destroy drops the callbacks, but the coordinates still take writes.
  p->set(9, 9);
  EXPECT_EQ(log, "");
  EXPECT_EQ(p->x, 9);
}

// The frame loop's direct writes skip the setters only for plain points: a
// callback point still hears of every write.
TEST_F(GxCallbackPointTest, DirectWritesStillReachSubclassSetters) {
  auto p = gx::make<GxCallbackPoint>(record('X'), record('Y'));
  p->writeX(3);
  p->writeY(4);
  EXPECT_EQ(log, "X(3,0)Y(3,4)");
  auto plain = GxPoint::get(1, 2);
  plain->writeX(5);
  plain->writeY(6);
  EXPECT_EQ(plain->x, 5);
  EXPECT_EQ(plain->y, 6);
  plain->put();
}

}  // namespace
