/*
 * Checks a basic object's defaults, the setters its lifecycle runs through, access to it by name
 * and its debug text. A recording subclass adds a letter per setter call, upper case for true and
 * lower case for false, before handing on to the base setter, so one string shows order and
 * values.
 */
#include <gtest/gtest.h>

#include "gx/GxBasic.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"

namespace {

using gx::Dynamic;
using gx::GxBasic;

// Records the order in which the flag setters run.
class Recorder : public GxBasic {
 public:
  std::string log;
  bool set_alive(bool v) override {
    log += v ? "A" : "a";
    return GxBasic::set_alive(v);
  }
  bool set_exists(bool v) override {
    log += v ? "E" : "e";
    return GxBasic::set_exists(v);
  }
  bool set_visible(bool v) override {
    log += v ? "V" : "v";
    return GxBasic::set_visible(v);
  }
};

TEST(GxBasicTest, NewObjectDefaults) {
  auto b = gx::make<GxBasic>();
  EXPECT_EQ(b->ID, -1);
  EXPECT_TRUE(b->active && b->visible && b->alive && b->exists);
  EXPECT_EQ(b->collisionType, GxBasic::COLLISION_NONE);
}

TEST(GxBasicTest, LifecycleGoesThroughSettersAliveFirst) {
  auto r = gx::make<Recorder>();
  // The recorder does not override this setter, so the call leaves no letter in the log.
  r->set_active(false);
  r->kill();
  // Killing a dead object runs both setters again, hence the second "ae".
  r->kill();
  EXPECT_EQ(r->log, "aeae");
  r->revive();
  EXPECT_EQ(r->log, "aeaeAE");
  EXPECT_FALSE(r->active);  // lifecycle leaves active and visible alone
  r->destroy();
  EXPECT_TRUE(r->alive);
  EXPECT_FALSE(r->exists);
}

TEST(GxBasicTest, AccessByName) {
  auto r = gx::make<Recorder>();
  Dynamic d(r);
  EXPECT_EQ(
      gx::classOf<GxBasic>()->fieldNames(),
      (std::vector<std::string>{"ID", "active", "visible", "alive", "exists", "collisionType"}));
  gx::setProperty(d, "visible", false);
  EXPECT_EQ(r->log, "v");
  // Unlike the write to visible, this one adds nothing to the log.
  gx::setProperty(d, "ID", 7);
  EXPECT_EQ(r->ID, 7);
  gx::callMethod(d, "kill");
  EXPECT_EQ(r->log, "vae");
  EXPECT_TRUE(gx::classOf<gx::interfaces::IGxDestroyable>()->isInstance(r.get()));
}

}  // namespace

namespace {

TEST(GxBasicTest, DebugText) {
  auto b = gx::make<gx::GxBasic>();
  b->kill();
  b->set_visible(false);
  EXPECT_EQ(b->toString(), "(active: true | visible: false | alive: false | exists: false)");
}

}  // namespace
