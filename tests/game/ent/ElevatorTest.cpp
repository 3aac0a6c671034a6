#include <gtest/gtest.h>

#include <cmath>

#include "TrapFixture.h"
#include "game/ent/Elevator.h"
#include "game/ent/ElevatorSupport.h"
#include "game/ent/Gib.h"
#include "platform/BitmapData.h"

namespace {

using game::ent::Elevator;
using game::ent::ElevatorSupport;
using gametest::property;

// Floor on row 6; the elevator at column 10, the hero dropped onto it. With
// a ceiling, solid tiles over columns 9 to 11 on row 2.
std::string elevatorLevel(const std::string& properties, bool ceiling = false) {
  std::vector<std::string> rows(7, std::string(20, '.'));
  rows[6] = std::string(20, '#');
  if (ceiling) rows[2].replace(9, 3, "###");
  return gametest::placedLevel(rows, {{"Elevator", 10, 6, properties}, {"Spawn", 10, 5, ""}});
}

class ElevatorTest : public gametest::TrapFixture {
 protected:
  Elevator& elevator() { return *find<Elevator>(); }
  ElevatorSupport& pole() { return *find<Elevator>()->s; }
};

// Floor top of row 6 (96 + 180); the elevator's top rests 2 pixels above it.
constexpr double REST_Y = 276 - 10 + 8;

TEST_F(ElevatorTest, RestsHalfATileLowAndItsPoleIsBehindIt) {
  start(elevatorLevel(""));
  Elevator& e = elevator();
  EXPECT_EQ(e.y, REST_Y);
  EXPECT_EQ(e.yBeforeFire, REST_Y);
  EXPECT_EQ(e.offset->y, 6);
  EXPECT_TRUE(e.immovable);
  EXPECT_TRUE(gametest::listed(play().toCollide.get(), &e));
  EXPECT_FALSE(gametest::listed(play().toPreCollide.get(), &e));
  // The pole comes first: updated and drawn before (behind) its elevator.
  const auto& members = play().ents->members;
  const auto at = [&](const gx::GxBasic* o) {
    return std::find_if(members.begin(), members.end(),
                        [o](const auto& m) { return m.get() == o; });
  };
  EXPECT_LT(at(&pole()), at(&e));
  EXPECT_EQ(pole().parent.get(), &e);
}

TEST_F(ElevatorTest, FeetWithinTwoPixelsOfItsTopAcrossItSetItOffAliveOrDead) {
  struct Case {
    double feet;  // below the top
    double dx;    // hero x - elevator x
    bool affected, fires;
  };
  const Case cases[] = {
      {0, 2, true, true},     {-2, 2, true, true},   {2, 2, true, true},
      {-2.5, 2, true, false}, {2.5, 2, true, false},  // beyond the margin
      {0, 2, false, true},                            // a body lying on it
      {0, -12, true, false},                          // its right edge on the left edge
      {0, -11.5, true, true}, {0, 16, true, true},    // its left edge on the right edge
      {0, 16.5, true, false},
  };
  for (const Case& c : cases) {
    start(elevatorLevel(""));
    holdStop();
    Elevator& e = elevator();
    Quelbrand& p = hero();
    p.affected = c.affected;
    p.set_x(e.x + c.dx);
    p.set_y(e.y + c.feet - p.height);
    e.update();
    EXPECT_EQ(e.fired, c.fires) << c.feet << " " << c.dx << " " << c.affected;
    run->releaseKey("A");
  }
}

struct Rise {
  std::string name;
  std::string properties;
  double acceleration, velocity, extension;
};

void PrintTo(const Rise& r, std::ostream* os) {
  *os << r.name;
}

class ElevatorRiseTest : public ElevatorTest, public testing::WithParamInterface<Rise> {};

TEST_P(ElevatorRiseTest, RisesOnceCarryingTheHeroOnAGrowingPoleAndStopsOnAWholePixel) {
  const Rise& c = GetParam();
  start(elevatorLevel(c.properties));
  holdStop();
  Elevator& e = elevator();
  Quelbrand& p = hero();
  ASSERT_GT(framesUntil([&] { return e.fired; }, 60), 0);
  EXPECT_EQ(e.acceleration->y, c.acceleration);
  // One update of motion has run since.
  EXPECT_NEAR(e.velocity->y, c.velocity + c.acceleration * 0.016, 1e-9);
  EXPECT_NE(e.sound, nullptr);

  ASSERT_GT(framesUntil([&] { return e.velocity->y == 0 && e.acceleration->y == 0; }, 240), 0);
  EXPECT_LE(e.y, REST_Y - c.extension);
  EXPECT_GT(e.y, REST_Y - c.extension - 2);
  EXPECT_EQ(e.y, std::floor(e.y));
  EXPECT_EQ(e.sound, nullptr);
  run->frames(20);
  EXPECT_LE(e.y, REST_Y - c.extension);
  EXPECT_GT(e.y, REST_Y - c.extension - 2);
  // The pole reaches from the top down to 2 pixels below the resting top.
  ElevatorSupport& s = pole();
  EXPECT_EQ(s.newHeight, static_cast<int>(REST_Y - e.y) + 2);
  EXPECT_EQ(s.height, s.newHeight);
  EXPECT_EQ(s.width, 2);
  EXPECT_EQ(s.x, e.x + e.width / 2 - 1);
  EXPECT_EQ(s.y, e.y);
  EXPECT_EQ(s.get_pixels()->getPixel32(0, 0), 0xFF442434u);
  // Carried up unhurt, standing on it.
  EXPECT_TRUE(p.affected);
  EXPECT_EQ(p.y + p.height, e.y);
}

INSTANTIATE_TEST_SUITE_P(
    Rises, ElevatorRiseTest,
    testing::Values(Rise{"Accelerating", "", -100, 0, 48},
                    Rise{"AtConstantSpeed", property("constantSpeed", "true"), 0, -66, 48},
                    Rise{"Shorter", property("maxExtension", "24"), -100, 0, 24}),
    [](const testing::TestParamInfo<Rise>& info) { return info.param.name; });

TEST_F(ElevatorTest, AHeroPressedAgainstTheCeilingIsCrushedOnceAndLiesUnderATombstoneOrCross) {
  // The top would stop 8 pixels under the ceiling: the hero is squashed.
  start(elevatorLevel(property("maxExtension", "38"), true));
  holdStop();
  Quelbrand& p = hero();
  ASSERT_GT(framesUntil([&] { return p.beingCrushed; }, 120), 0);
  EXPECT_EQ(deaths(), 1);
  EXPECT_DOUBLE_EQ(p.respawnTimer->time, 0.3);
  const double h = p.height;
  EXPECT_LT(h, 20);
  EXPECT_DOUBLE_EQ(p.scale->y, h / 20);
  EXPECT_DOUBLE_EQ(p.offset->y, 4 * h / 20 + 12 * (1 - h / 20));
  EXPECT_EQ(p.velocity->x, 0);

  // Squashed on by later contacts, but killed once until the respawn.
  EXPECT_EQ(deathsUntilMarked(), 1);
  EXPECT_TRUE(markedUnburnt()) << anim(*p.gib);
  // The restart: the elevator back at rest, its pole short again.
  EXPECT_EQ(elevator().y, REST_Y);
  EXPECT_FALSE(elevator().fired);
  EXPECT_EQ(pole().newHeight, 2);
}

TEST_F(ElevatorTest, AnElectrocutionFreezesItAloneNotInAMatchAndTheRestartSetsItGoing) {
  for (const int players : {1, 2}) {
    joinPlayers(players);
    start(elevatorLevel(""));
    holdStop();
    Elevator& e = elevator();
    ASSERT_GT(framesUntil([&] { return e.velocity->y < -20; }, 120), 0);
    hero().electrocute();
    const double at = e.y;
    run->frames(5);
    EXPECT_EQ(e.active, players > 1) << players;
    EXPECT_EQ(e.y == at, players == 1) << players;
    if (players == 1) {
      ASSERT_GT(framesUntil([&] { return hero().affected; }, 60), 0);
      EXPECT_TRUE(e.active);
      EXPECT_EQ(e.y, REST_Y);
      EXPECT_EQ(e.velocity->y, 0);
      EXPECT_EQ(e.acceleration->y, 0);
      EXPECT_EQ(pole().newHeight, 2);
    }
    run->releaseKey("A");
  }
  game::menu::multi::MultiMenu::setups.clear();
}

}  // namespace
