#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameFixture.h"
#include "game/Pool.h"
#include "game/Poolable.h"
#include "game/Pools.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/char/qb/QuelbrandJumpEmitter.h"
#include "game/ent/mortar/MortarDebrisExplosion.h"
#include "game/ent/mortar/MortarSmokeExplosion.h"
#include "game/ent/mortar/MortarSmokeTrail1.h"
#include "game/util/AutoDestroyGxEmitter.h"
#include "gx/GxGGame.h"
#include "gx/GxState.h"
#include "gx/system/HeadlessRunner.h"
#include "runtime/ClassBuilder.h"

namespace {

using game::Pool;
using game::Pools;

// A pooled object that counts its finalize calls.
class Thing : public gx::Object, public game::Poolable {
  GX_CLASS(Thing, gx::Object)
 public:
  void finalize() override { ++finalized; }
  int finalized = 0;
};

const gx::Class* thingClass() {
  static const gx::Class* cls = [] {
    gx::ClassBuilder<Thing>("test.pool.Thing").implements<game::Poolable>().constructor<>();
    return Thing::staticClass();
  }();
  return cls;
}

gx::Ref<Thing> thing(Pool& pool) {
  return pool.get<Thing>();
}

TEST(PoolTest, HandsOutNewestFirstAndStoresAnObjectOnce) {
  auto pool = gx::make<Pool>(thingClass());
  // An empty pool makes a new object each time; both go back, growing it.
  gx::Ref<Thing> a = thing(*pool), b = thing(*pool);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  pool->put(a);
  pool->put(a);  // already free: ignored
  pool->put(b);
  pool->put(nullptr);
  EXPECT_EQ(pool->get_length(), 2);
  EXPECT_EQ(a->finalized, 1);
  EXPECT_EQ(thing(*pool), b);
  // Put back right after get: into the slot it came from.
  pool->put(b);
  EXPECT_EQ(pool->_pool.size(), 2u);
  EXPECT_EQ(pool->_pool[1], b);

  // putUnsafe stores twice, so two gets hand out the same object.
  auto unsafe = gx::make<Pool>(thingClass());
  gx::Ref<Thing> c = thing(*unsafe);
  unsafe->putUnsafe(c);
  unsafe->putUnsafe(c);
  EXPECT_EQ(c->finalized, 2);
  EXPECT_EQ(thing(*unsafe), c);
  EXPECT_EQ(thing(*unsafe), c);

  // preAllocate makes objects without finalize; clear forgets them all.
  pool->preAllocate(3);
  pool->preAllocate(-1);
  EXPECT_EQ(pool->get_length(), 5);
  EXPECT_EQ(thing(*pool)->finalized, 0);
  EXPECT_EQ(pool->clear().size(), 5u);
  EXPECT_EQ(pool->get_length(), 0);
  EXPECT_TRUE(pool->_pool.empty());
}

class PoolsTest : public gametest::GameFixture {};

// An auto-destroying emitter that logs when its timers call back.
class Countdown : public game::util::AutoDestroyGxEmitter {
  GX_CLASS(Countdown, game::util::AutoDestroyGxEmitter)
 public:
  void onAutoDestroy() override { calls.push_back(gx::GxG::game->_total); }
  std::vector<std::int32_t> calls;
};

// The free objects of the six mortar pools.
std::vector<std::int32_t> mortarFree() {
  std::vector<std::int32_t> out;
  for (const auto& pool :
       {Pools::mortarSmokeTrails1, Pools::mortarSmokeTrails2, Pools::mortarFireTrails,
        Pools::mortarFireExplosions, Pools::mortarDebrisExplosions, Pools::mortarSmokeExplosions})
    out.push_back(pool->get_length());
  return out;
}

TEST_F(PoolsTest, LevelStartFillsThePools) {
  Pools::preAllocate(3, false);
  EXPECT_EQ(Pools::jumpEmitters->get_length(), 12);
  EXPECT_EQ(Pools::thumperDusts->get_length(), 24);
  EXPECT_EQ(mortarFree(), std::vector<std::int32_t>(6, 0));
  // A second level start empties them first.
  Pools::preAllocate(1, true);
  EXPECT_EQ(Pools::jumpEmitters->get_length(), 4);
  EXPECT_EQ(Pools::thumperDusts->get_length(), 24);
  EXPECT_EQ(mortarFree(), std::vector<std::int32_t>(6, 8));
  EXPECT_TRUE(Pools::jumpEmitters->get<game::ent::chr::qb::QuelbrandJumpEmitter>());
  // Particle counts are drawn once per instance, within their ranges.
  for (int i = 0; i < 8; ++i) {
    auto smoke = Pools::mortarSmokeExplosions->get<game::ent::mortar::MortarSmokeExplosion>();
    auto debris = Pools::mortarDebrisExplosions->get<game::ent::mortar::MortarDebrisExplosion>();
    EXPECT_GE(smoke->length, 16);
    EXPECT_LE(smoke->length, 24);
    EXPECT_GE(debris->length, 3);
    EXPECT_LE(debris->length, 6);
  }
}

// Pooled bursts in a running game: they go back into their pools by their
// timers, follow their parents, and trails go back when killed.
class PooledEmitterTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run = std::make_unique<gx::system::HeadlessRunner>();
    run->frame();
    Pools::preAllocate(1, true);
  }
  void TearDown() override {
    run.reset();
    GameFixture::TearDown();
  }
  // Frames of 16 ms until the pool has grown by one; the seconds it took.
  double secondsUntilBack(Pool& pool, std::int32_t lengthBefore) {
    int frames = 0;
    while (pool.get_length() == lengthBefore && frames < 200) {
      run->frame();
      ++frames;
    }
    return frames * 0.016;
  }
  std::unique_ptr<gx::system::HeadlessRunner> run;
};

TEST_F(PooledEmitterTest, BurstsGoBackWhenTheirTimerRunsOut) {
  gx::Ref<gx::GxState> state = run->state();
  auto crusher = gx::make<gx::GxSprite>(100, 50);
  crusher->makeGraphic(32, 16);
  auto left = Pools::thumperDusts->get<game::ent::ThumperDustEmitter>();
  auto right = Pools::thumperDusts->get<game::ent::ThumperDustEmitter>();
  state->add(left->config(crusher.get(), true));
  state->add(right->config(crusher.get(), false));
  EXPECT_EQ(left->get_x(), 100);
  EXPECT_EQ(right->get_x(), 116);
  EXPECT_EQ(left->get_y(), 64);
  EXPECT_EQ(left->get_width(), 16);
  run->frame();
  // Twelve particles each, thrown away from each other.
  int leftward = 0, rightward = 0;
  for (const auto& p : left->members) leftward += p->exists && p->velocity->x <= -50;
  for (const auto& p : right->members) rightward += p->exists && p->velocity->x >= 50;
  EXPECT_EQ(leftward, 12);
  EXPECT_EQ(rightward, 12);
  const std::int32_t free = Pools::thumperDusts->get_length();
  EXPECT_NEAR(secondsUntilBack(*Pools::thumperDusts, free), 0.7 - 0.016, 0.02);
  run->frame();
  EXPECT_EQ(Pools::thumperDusts->get_length(), free + 2);
  EXPECT_FALSE(left->exists);
  EXPECT_FALSE(right->exists);
  // The dead emitter stays a member; taking and adding it again adds it once.
  const std::int32_t members = state->length;
  auto again = Pools::thumperDusts->get<game::ent::ThumperDustEmitter>();
  EXPECT_TRUE(again == left || again == right);
  state->add(again->config(crusher.get(), false));
  EXPECT_EQ(state->length, members);
}

TEST_F(PooledEmitterTest, JumpDustLeavesFromWherePlayerIsAtItsFirstUpdate) {
  auto player = gx::make<gx::GxSprite>(40, 100);
  player->setSize(12, 20);
  auto dust = Pools::jumpEmitters->get<game::ent::chr::qb::QuelbrandJumpEmitter>();
  run->state()->add(dust->config(player.get()));
  EXPECT_EQ(dust->get_y(), 106);
  EXPECT_EQ(dust->get_width(), 6);
  player->set_x(80);
  run->frame();
  EXPECT_EQ(dust->get_x(), 80 + 6 - 2);
  EXPECT_EQ(dust->get_y(), 100 + 20 + 5);
  int launched = 0;
  for (const auto& p : dust->members) launched += p->exists;
  EXPECT_EQ(launched, 12);
}

TEST_F(PooledEmitterTest, TrailsGoBackWhenKilledOnlyOnce) {
  auto shell = gx::make<gx::GxSprite>(10, 10);
  shell->setSize(8, 8);
  const std::int32_t free = Pools::mortarSmokeTrails1->get_length();
  auto trail = Pools::mortarSmokeTrails1->get<game::ent::mortar::MortarSmokeTrail1>();
  run->state()->add(trail->config(shell.get()));
  // Its auto-destroy timer (1.35 s) runs out while the shell flies: nothing.
  run->frames(100);
  EXPECT_EQ(Pools::mortarSmokeTrails1->get_length(), free - 1);
  EXPECT_TRUE(trail->on);
  EXPECT_EQ(trail->get_x(), 14);
  trail->kill();
  trail->kill();
  EXPECT_EQ(Pools::mortarSmokeTrails1->get_length(), free);
  for (const auto& p : trail->members) EXPECT_FALSE(p->exists);
}

// The timer of a start is lifespan + range + 0.25 s, also with a lifespan of
// 0; each start arms its own timer.
TEST_F(PooledEmitterTest, EveryStartArmsItsOwnTimer) {
  auto e = gx::make<Countdown>();
  const std::int32_t t0 = gx::GxG::game->_total;
  e->start(true, 0, 0.1, 0, 0.1);
  run->frames(10);
  e->start(false, 0.2, 0.1, 0, 0);
  run->frames(60);
  ASSERT_EQ(e->calls.size(), 2u);
  // Within two 16 ms frames.
  EXPECT_NEAR((e->calls[0] - t0) / 1000.0, 0.35, 0.035);
  EXPECT_NEAR((e->calls[1] - t0) / 1000.0, 0.16 + 0.45, 0.035);
}

}  // namespace
