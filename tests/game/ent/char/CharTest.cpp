/*
 * Checks the base character's starting values and its behaviour through a subclass. Dummy is
 * registered under a name so that the registry can make it; the test then reaches it by its own
 * type, by an Entity pointer and by method name.
 */
#include <gtest/gtest.h>

#include "game/ent/Entity.h"
#include "game/ent/char/Char.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using game::ent::Entity;
using game::ent::chr::Char;

// A character that counts its set-ups; it does not override die.
class Dummy : public Char {
  GX_CLASS(Dummy, Char)
 public:
  void doneSetup() override { ++setUps; }
  int setUps = 0;
};

class CharTest : public ::testing::Test {
 protected:
  // The flag keeps the class from being registered a second time if the suite's set-up runs again
  // in the same process, as with repeated test runs.
  static void SetUpTestSuite() {
    static bool done = false;
    if (done) return;
    done = true;
    gx::ClassBuilder<Dummy>("test.ent.Dummy").extends<Char>().constructor<double, double>();
  }
};

TEST_F(CharTest, StartsAliveAtItsPositionWithoutAGraphic) {
  auto c = gx::make<Char>(3.0, 4.0);
  EXPECT_EQ(c->x, 3);
  EXPECT_EQ(c->y, 4);
  EXPECT_TRUE(c->affected);
  EXPECT_FALSE(c->burnt);
  EXPECT_EQ(c->jumpVel, 0);
  EXPECT_EQ(c->cachedGraphics, nullptr);
  EXPECT_TRUE(Char::staticClass()->isSubclassOf(gx::Registry::instance().findClass("ent.Entity")));
}

TEST_F(CharTest, EntityCallsReachTheSubclassAndResetRestoresTheFlags) {
  gx::Ref<gx::Object> made =
      gx::Registry::instance().create("test.ent.Dummy", std::vector<gx::Dynamic>{1, 2});
  auto* dummy = dynamic_cast<Dummy*>(made.get());
  ASSERT_NE(dummy, nullptr);
  Entity* entity = dummy;
  entity->doneSetup();
  EXPECT_EQ(dummy->setUps, 1);

  // A character without its own die is not hurt by hazards.
  dummy->die(0.5, 0.01, gx::make<gx::util::GxPoint>(0.0, -260.0));
  gx::callMethod(gx::Dynamic(made), "die");
  EXPECT_TRUE(dummy->affected);
  EXPECT_TRUE(dummy->exists);

  // Both flags are set to the opposite of their starting values, so the reset has to change each
  // of them to pass.
  dummy->affected = false;
  dummy->burnt = true;
  entity->resetEnt();
  EXPECT_TRUE(dummy->affected);
  EXPECT_FALSE(dummy->burnt);
}

}  // namespace
