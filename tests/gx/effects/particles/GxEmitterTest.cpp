/*
 * Checks how a particle emitter arms, launches, waits and dies, with time moved by hand. The
 * launch tests fill an emitter with idle particles and call start, which only arms it. Then step
 * sets the global frame time and runs one update, and the launches happen inside that update, so
 * the living count is read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gx/GxGTime.h"
#include "gx/GxObject.h"
#include "gx/effects/particles/GxEmitter.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/util/GxRandom.h"

namespace {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;
using gx::effects::particles::GxEmitter;
using gx::effects::particles::GxParticle;

// A fresh engine; updates are driven by hand with GxG::elapsed.
class GxEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run = std::make_unique<gx::system::HeadlessRunner>(gx::system::HeadlessRunner::Options{});
  }
  void TearDown() override { run.reset(); }

  static Ref<GxEmitter> emitter(int particles, int maxSize = 0) {
    auto e = make<GxEmitter>(0.0, 0.0, maxSize);
    for (int i = 0; i < particles; ++i) {
      auto p = make<GxParticle>();
      p->makeGraphic(2, 2);
      e->add(p);
    }
    return e;
  }
  static void step(GxEmitter& e, double seconds) {
    GxG::elapsed = seconds;
    e.update();
  }
  // countLiving answers -1 for an empty group.
  static int living(GxEmitter& e) { return std::max(0, e.countLiving()); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

TEST_F(GxEmitterTest, BurstLaunchesTheQuantityAtMostTheGroupSize) {
  struct Case {
    int members, quantity, launched;
  };
  // Quantity 0 means the whole group, so 4 members launch 4. A quantity of 5 with 3 members is
  // capped at 3, and an empty group launches nothing yet still ends its burst.
  for (const Case& c : {Case{4, 0, 4}, Case{3, 5, 3}, Case{6, 2, 2}, Case{0, 3, 0}}) {
    SCOPED_TRACE(c.quantity);
    auto e = emitter(c.members);
    e->start(true, 1, 0.1, c.quantity);
    step(*e, 0.01);
    EXPECT_EQ(living(*e), c.launched);
    EXPECT_FALSE(e->on);
    EXPECT_TRUE(e->_waitForKill);
    EXPECT_EQ(e->_quantity, 0);
  }
}

TEST_F(GxEmitterTest, QuantitiesOfSeveralStartsAddUp) {
  auto e = emitter(10);
  e->start(true, 1, 0.1, 2);
  // The second start adds to the pending quantity instead of replacing it, and one update launches
  // the sum.
  e->start(true, 1, 0.1, 3);
  EXPECT_EQ(e->_quantity, 5);
  step(*e, 0.01);
  EXPECT_EQ(living(*e), 5);
}

TEST_F(GxEmitterTest, StreamLaunchesOnePerFrequencyStrictly) {
  auto e = emitter(10);
  e->start(false, 5, 0.1);
  // Each launch takes 0.1 off the timer: 0.25 gives two launches and leaves 0.05 for the next
  // update.
  step(*e, 0.25);
  EXPECT_EQ(living(*e), 2);
  EXPECT_NEAR(e->_timer, 0.05, 1e-12);
  auto exact = emitter(10);
  exact->start(false, 5, 0.25);
  // The timer must exceed the frequency, so exactly 0.25 launches nothing.
  step(*exact, 0.25);
  EXPECT_EQ(living(*exact), 0);
}

TEST_F(GxEmitterTest, StreamStopsOnceItsQuantityIsReached) {
  auto e = emitter(20);
  e->start(false, 5, 0.001, 3);
  step(*e, 1.0 / 60);  // 16 launches were due
  EXPECT_EQ(living(*e), 3);
  EXPECT_FALSE(e->on);
  EXPECT_TRUE(e->_waitForKill);
  auto perUpdate = emitter(5);
  // Frequency 0 launches one particle per update, so the third update finds the quantity of 2 used
  // up.
  perUpdate->start(false, 5, 0, 2);
  step(*perUpdate, 0.01);
  step(*perUpdate, 0.01);
  step(*perUpdate, 0.01);
  EXPECT_EQ(living(*perUpdate), 2);
}

TEST_F(GxEmitterTest, WaitsLifeMaxAfterEmittingThenKillsItselfNeverWithoutALife) {
  auto e = emitter(3);
  e->start(true, 0.5, 0.1, 0, 0.5);  // life 0.5..1
  step(*e, 0.01);                    // the burst
  step(*e, 0.6);
  EXPECT_TRUE(e->exists);
  // The wait is now 0.6 + 0.41 = 1.01, past the longest life of 1; at 0.6 only the shortest life
  // was over.
  step(*e, 0.41);
  EXPECT_FALSE(e->exists);
  EXPECT_EQ(living(*e), 0);
  auto endless = emitter(3);
  endless->start(true, 0);
  step(*endless, 0.01);
  step(*endless, 100);
  EXPECT_TRUE(endless->exists);
}

TEST_F(GxEmitterTest, RangeSetters) {
  auto e = make<GxEmitter>();
  e->life->set(1, 4);
  // Moves the range and keeps its width of 3: 1..4 becomes 2..5.
  e->set_lifespan(2);
  EXPECT_EQ(e->life->min, 2);
  EXPECT_EQ(e->life->max, 5);
  // Negative alphas clamp to 0, and a maximum below its minimum is raised to it: 0.2..0.1 becomes
  // 0.2..0.2.
  e->setAlpha(-0.5, -1, 0.2, 0.1);
  EXPECT_EQ(e->startAlpha->min, 0);
  EXPECT_EQ(e->startAlpha->max, 0);
  EXPECT_EQ(e->endAlpha->min, 0.2);
  EXPECT_EQ(e->endAlpha->max, 0.2);
  e->setColor(0xFF8000);
  EXPECT_EQ(e->startRed->min, 1);
  EXPECT_EQ(e->startGreen->max, 128 / 255.0);
  EXPECT_EQ(e->startBlue->min, 0);
  EXPECT_EQ(e->endGreen->min, 1);
  e->setXSpeed(5, 1);
  EXPECT_EQ(e->xVelocity->max, 5);
  e->setSize(10, 7);
  auto target = make<gx::GxObject>(95.0, 46.5, 10.0, 7.0);  // midpoint (100, 50)
  e->at(target.get());
  EXPECT_EQ(e->get_x(), 95);
  // Exact centring would give 50 - 3.5 = 46.5; the expected 47 fits a half height cut to 3.
  EXPECT_EQ(e->get_y(), 47);
}

TEST_F(GxEmitterTest, LaunchWritesTheLifeFieldsAndKeepsTheAngleWithoutSpin) {
  auto e = emitter(1);
  e->setRotation(0, 0);
  e->setAlpha(1, 1, 0, 0);
  e->setColor(0xFF0000, 0x0000FF);
  e->setScale(1, 1, 1, 2.5);
  e->members[0]->set_angle(33);
  e->start(true, 2);
  step(*e, 0.001);
  GxParticle& p = *e->members[0];
  EXPECT_EQ(p.angle, 33);
  EXPECT_DOUBLE_EQ(p.lifespan, 2 - 0.001);  // the group update has aged it once
  EXPECT_EQ(p.maxLifespan, 2);
  EXPECT_TRUE(p.useFading);
  EXPECT_EQ(p.rangeAlpha, -1);
  EXPECT_TRUE(p.useColoring);
  EXPECT_EQ(p.rangeRed, -1);
  EXPECT_EQ(p.rangeBlue, 1);
  EXPECT_TRUE(p.rangeScale == 0 || p.rangeScale == 1);  // whole-number end scale 1 or 2
}

TEST_F(GxEmitterTest, SameSeedSameLaunches) {
  auto launch = [] {
    // Seeding before the emitter is made restarts the random sequence, so both calls draw the same
    // numbers.
    gx::util::GxRandom::set_globalSeed(1234);
    auto e = emitter(5);
    e->setSize(20, 10);
    e->start(true, 1);
    step(*e, 0.001);
    std::vector<double> v;
    for (auto& p : e->members) v.insert(v.end(), {p->x, p->y, p->velocity->x, p->angle});
    return v;
  };
  EXPECT_EQ(launch(), launch());
}

TEST_F(GxEmitterTest, DestroyedEmitterIgnoresUpdates) {
  auto e = emitter(2);
  // This handle keeps the particle readable after destroy empties the group.
  const Ref<GxParticle> first = e->members[0];
  e->start(false, 1, 0.01);
  e->destroy();
  ASSERT_TRUE(e->members.empty());
  const double x = first->x, y = first->y;
  step(*e, 0.1);
  e->emitParticle();
  // Neither the stream due nor the direct launch reaches a particle: the
  // group holds none, and the one it let go of stays where it was.
  EXPECT_TRUE(e->members.empty());
  EXPECT_EQ(living(*e), 0);
  EXPECT_EQ(first->x, x);
  EXPECT_EQ(first->y, y);
}

}  // namespace
