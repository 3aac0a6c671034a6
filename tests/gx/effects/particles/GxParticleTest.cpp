/*
 * Steps single particles by hand, without an emitter, and checks how they age, fade, change
 * colour, spin and land, plus how a range fills in its maximum. The helper launched revives a
 * particle and gives it a life, as an emitter would. Tests then set the effect fields before
 * calling update, which reads them along with the global frame time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gx/GxGTime.h"
#include "gx/effects/particles/Bounds.h"
#include "gx/effects/particles/GxParticle.h"
#include "gx/system/HeadlessRunner.h"

namespace {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::make;
using gx::Ref;
using gx::effects::particles::Bounds;
using gx::effects::particles::GxParticle;

class GxParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run = std::make_unique<gx::system::HeadlessRunner>(gx::system::HeadlessRunner::Options{});
  }
  void TearDown() override { run.reset(); }

  static Ref<GxParticle> launched(double life) {
    auto p = make<GxParticle>();
    EXPECT_FALSE(p->exists);
    p->reset(0, 0);
    // Fading and colouring follow the share of life used up, so both fields must start equal.
    p->lifespan = p->maxLifespan = life;
    return p;
  }
  static void step(GxParticle& p, double seconds) {
    GxG::elapsed = seconds;
    p.update();
  }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

TEST_F(GxParticleTest, FadesAlongItsLifeAndDiesWhenItRunsOut) {
  auto p = launched(2);
  p->useFading = true;
  p->startAlpha = 1;
  p->rangeAlpha = -1;
  step(*p, 0.5);
  step(*p, 0.5);
  EXPECT_DOUBLE_EQ(p->alpha, 0.5);
  EXPECT_TRUE(p->exists);
  step(*p, 1.0);  // exactly 0 left counts as dead
  EXPECT_FALSE(p->exists);
  EXPECT_FALSE(p->alive);
}

TEST_F(GxParticleTest, ColoursTruncateEachChannel) {
  auto p = launched(2);
  p->useColoring = true;
  p->startRed = 1;
  p->rangeRed = -1;
  p->rangeBlue = 1;
  step(*p, 0);
  EXPECT_EQ(p->color, 0xFF0000);
  // Halfway, red and blue are each 0.5 * 255 = 127.5, cut to 127, which is 0x7F.
  step(*p, 1);
  EXPECT_EQ(p->color, 0x7F007F);
}

TEST_F(GxParticleTest, SpinReversesOnContactAndLandingBouncesOrSettles) {
  auto wall = launched(5);
  wall->angularVelocity = 90;
  wall->touching = GxObject::LEFT;
  step(*wall, 0.01);
  EXPECT_EQ(wall->angularVelocity, -90);

  // At -6 the particle bounces: spin 40 turns to -40 on contact, then times -0.5 gives 20. At -4
  // it settles and loses both vertical speed and spin.
  for (const double vy : {-6.0, -4.0}) {
    SCOPED_TRACE(vy);
    auto p = launched(5);
    p->acceleration->set_y(100);
    p->elasticity = 0.5;
    p->angularVelocity = 40;
    p->velocity->set_y(vy);
    p->touching = GxObject::DOWN;
    p->wasTouching = GxObject::NONE;
    GxG::elapsed = 0;
    p->update();
    EXPECT_EQ(p->drag->x, 500);
    if (vy < -5) {
      EXPECT_EQ(p->angularVelocity, 20);  // reversed, then reversed and halved
    } else {
      EXPECT_EQ(p->velocity->y, 0);
      EXPECT_EQ(p->angularVelocity, 0);
    }
  }
}

TEST_F(GxParticleTest, BoundsTakeTheMinForAMissingMax) {
  auto b = make<Bounds>(5.0);
  EXPECT_EQ(b->max, 5);
  auto c = make<Bounds>(1.0, 3.0);
  // With one argument the old maximum of 3 is replaced by the new minimum, not kept.
  EXPECT_EQ(c->set(7), c.get());
  EXPECT_EQ(c->min, 7);
  EXPECT_EQ(c->max, 7);
}

}  // namespace
