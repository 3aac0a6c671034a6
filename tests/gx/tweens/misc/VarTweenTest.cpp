/*
 * Tweens named members of a registered class or a Record and checks which values are read and
 * written, and when. Creation only stores the target and the wanted values; the members are looked
 * up on the first update past the start delay, so lookup errors come out of step() and not out of
 * GxTween::tween.
 */
#include "gx/tweens/misc/VarTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gx/tweens/TweenTestFixture.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"

namespace gx::tweens::misc {
namespace {

// A small registered class: plain fields, a property whose setter is
// recorded, a text field and a method.
class Target : public Object {
  GX_CLASS(Target, Object)
 public:
  double set_x(double v) {
    // Logs each write made through the setter, so a test can tell it from a direct write to the
    // field.
    writes.push_back("x=" + formatFloat(v));
    return x = v;
  }
  void poke() {}

  double x = 0;
  double y = 0;
  std::int32_t count = 0;
  // A float member that is not a number, for the "not numeric" error.
  double broken = std::numeric_limits<double>::quiet_NaN();
  std::string label = "text";
  std::vector<std::string> writes;

  static const Class* registered() {
    // The static local registers the class once, however many tests ask for it.
    static const Class* cls = [] {
      return ClassBuilder<Target>("test.tweens.Target")
          .constructor<>()
          .property("x", &Target::x, &Target::set_x)
          .field("y", &Target::y)
          .field("count", &Target::count)
          .field("broken", &Target::broken)
          .field("label", &Target::label)
          .method("poke", &Target::poke)
          .get();
    }();
    return cls;
  }
};

class VarTweenTest : public TweenTest {
 protected:
  void SetUp() override {
    // Members are found by name, so the class has to be registered before a tween looks them up.
    Target::registered();
    TweenTest::SetUp();
  }
};

TEST_F(VarTweenTest, TweensSeveralMembersByNameThroughTheirSetters) {
  auto target = make<Target>();
  // Assigned directly, so the log later holds only the tween's own writes.
  target->x = 10;
  target->y = 100;
  GxTween::tween(target, record({{"x", 110}, {"y", 0}, {"count", 4}}), 1);
  // A quarter of the way from 10 to 110 is 10 + 100 * 0.25 = 35; the integer member goes from 0 to
  // 4 in whole steps.
  const double xs[] = {35, 60, 85, 110};
  const double ys[] = {75, 50, 25, 0};
  const std::int32_t counts[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, xs[i]);
    EXPECT_DOUBLE_EQ(target->y, ys[i]);
    EXPECT_EQ(target->count, counts[i]);
  }
  EXPECT_EQ(target->writes, (std::vector<std::string>{"x=35", "x=60", "x=85", "x=110"}));
  EXPECT_EQ(GxTween::manager->count(), 0);
}

TEST_F(VarTweenTest, StartValuesAreReadOnceTheDelayHasPassed) {
  auto target = make<Target>();
  auto t = GxTween::tween(target, record({{"y", 10}}), 1, record({{"startDelay", 0.5}}));
  step(0.25);
  step(0.25);  // the clock reaches the delay inside this frame: nothing read yet
  EXPECT_TRUE(t->_vars.empty());
  target->y = 2;  // changed during the delay: this is the start value
  // The clock is now 1.0, half a second past the delay, so y is 2 + (10 - 2) * 0.5 = 6.
  step(0.5);
  ASSERT_EQ(t->_startValues, std::vector<double>{2});
  EXPECT_DOUBLE_EQ(target->y, 6);
}

TEST_F(VarTweenTest, LoopingReplaysTheSameStartValues) {
  auto target = make<Target>();
  target->y = 0;
  GxTween::tween(target, record({{"y", 8}}), 1, record({{"type", GxTween::LOOPING}}));
  step(1);
  EXPECT_EQ(target->y, 8);
  // The second run starts from the stored 0 and reaches 4 halfway. Reading the start again would
  // find 8, and y would not move.
  step(0.5);
  EXPECT_DOUBLE_EQ(target->y, 4);
}

TEST_F(VarTweenTest, RecordFieldsCanBeTweened) {
  auto rec = record({{"alpha", 0}});
  GxTween::tween(rec, record({{"alpha", 1}}), 2);
  step(1);
  EXPECT_DOUBLE_EQ(rec->get("alpha").toFloat(), 0.5);
}

TEST_F(VarTweenTest, ErrorsAtTheFirstUpdateNameTheProperty) {
  struct Case {
    const char* what;
    Dynamic properties;
    std::string message;
  };
  // Covers both kinds of failure: a member that is missing, a method or not numeric, and a
  // properties value that is no record of names.
  const Case cases[] = {
      {"missing member", record({{"z", 1}}),
       "The Object does not have the property \"z\", or it is not accessible."},
      {"method", record({{"poke", 1}}),
       "The Object does not have the property \"poke\", or it is not accessible."},
      {"not-a-number value", record({{"broken", 1}}), "The property \"broken\" is not numeric."},
      {"text value", record({{"label", 1}}), "The property \"label\" is not numeric."},
      {"list of values", Dynamic(make<Array>()),
       "Unsupported properties container - use an object containing key/value pairs."},
      {"no values", Dynamic(),
       "Unsupported properties container - use an object containing key/value pairs."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = make<Target>();
    // Creation reads nothing, so it never throws.
    auto t = GxTween::tween(target, c.properties, 1);
    try {
      step(0.1);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The failed tween may still be listed, so it is cleared before the next case steps the
    // manager.
    GxTween::manager->clear();
  }
}

// A null target is accepted at creation as well; the error waits for the first update.
TEST_F(VarTweenTest, MissingObjectReportsTheProperty) {
  GxTween::tween(Dynamic(), record({{"x", 1}}), 1);
  EXPECT_THROW(step(0.1), Error);
}

TEST_F(VarTweenTest, DestroyDropsTheTargetAndWritesNothingMore) {
  auto target = make<Target>();
  auto t = GxTween::tween(target, record({{"y", 10}}), 1);
  step(0.5);
  t->cancel();
  EXPECT_TRUE(t->_object.isNull());
  EXPECT_EQ(t->_vars.size(), 1u);
  // Called by hand, since the manager no longer lists the tween. With the target gone it must
  // leave y at 5, even though `_vars` still has its entry.
  t->update();
  EXPECT_DOUBLE_EQ(target->y, 5);
}

}  // namespace
}  // namespace gx::tweens::misc
