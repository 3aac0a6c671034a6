#include <gtest/gtest.h>

#include <cmath>

#include "TrapFixture.h"
#include "game/ent/Platform.h"

namespace {

using game::ent::Platform;
using gametest::property;

// A platform in the air at column 20, and the hero above it.
std::string airLevel(const std::string& properties) {
  return gametest::placedLevel(
      {std::string(40, '.'), std::string(40, '.'), std::string(40, '.'), std::string(40, '.'),
       std::string(40, '.'), std::string(40, '.'), std::string(40, '#')},
      {{"Spawn", 20, 2, ""}, {"Platform", 20, 5, properties}});
}

struct Slide {
  std::string name;
  std::string properties;
  double deltax, speed;
};

void PrintTo(const Slide& s, std::ostream* os) {
  *os << s.name;
}

class PlatformTest : public gametest::TrapFixture, public testing::WithParamInterface<Slide> {};

TEST_P(PlatformTest, SlidesOnceWhenLandedOnCarriesTheHeroAndIsBackAfterTheRestart) {
  const Slide& c = GetParam();
  start(airLevel(c.properties));
  holdStop();
  Platform& platform = *find<Platform>();
  Quelbrand& p = hero();
  ASSERT_TRUE(platform.initPos);
  const double startX = platform.x;
  EXPECT_EQ(platform.height, 5);  // the top 4 pixels of the 9 are not solid
  EXPECT_TRUE(platform.immovable);
  EXPECT_TRUE(gametest::listed(play().toCollide.get(), &platform));
  EXPECT_TRUE(gametest::listed(play().toPreCollide.get(), &platform));

  ASSERT_GT(framesUntil([&] { return platform.fired; }, 60), 0);
  EXPECT_EQ(platform.velocity->x, std::copysign(c.speed, c.deltax));
  EXPECT_EQ(p.isOnMovingPlatform, Platform::CARRY_UPDATES);
  EXPECT_NE(platform.sound, nullptr);
  const double onIt = p.x - platform.x;

  // It stops within one update's travel past the end.
  ASSERT_GT(framesUntil([&] { return platform.velocity->x == 0; }, 120), 0);
  const double travelled = (platform.x - startX) * (c.deltax > 0 ? 1 : -1);
  EXPECT_GE(travelled, std::abs(c.deltax));
  EXPECT_LE(travelled, std::abs(c.deltax) + c.speed * 0.016 + 1e-9);
  EXPECT_EQ(platform.sound, nullptr);
  // The hero rode it: same place on it, standing on it, alive.
  EXPECT_NEAR(p.x - platform.x, onIt, 1);
  EXPECT_EQ(p.y + p.height, platform.y);
  EXPECT_TRUE(p.affected);
  // Stopped for good, though the hero still stands on it.
  const double stoppedAt = platform.x;
  run->frames(20);
  EXPECT_EQ(platform.x, stoppedAt);
  EXPECT_EQ(p.isOnMovingPlatform, Platform::CARRY_UPDATES);

  // After the restart it waits at its start, still and silent.
  p.electrocute();
  ASSERT_GT(framesUntil([&] { return p.affected; }, 60), 0);
  EXPECT_EQ(platform.x, startX);
  EXPECT_FALSE(platform.fired);
  EXPECT_EQ(platform.velocity->x, 0);
  EXPECT_EQ(platform.sound, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, PlatformTest,
    testing::Values(Slide{"Right", property("deltax", "128") + property("speedx", "600"), 128, 600},
                    Slide{"LeftAtTheDefaultSpeed", property("deltax", "-240"), -240, 960}),
    [](const testing::TestParamInfo<Slide>& info) { return info.param.name; });

}  // namespace
