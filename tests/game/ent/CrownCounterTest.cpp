/*
 * Checks the row of four crowns that counts wins in a match: which crowns a mode shows, how wins
 * fill them, and the sparks that a win sets off. The multiplayer flag and the game mode live in
 * Reg and are set before the counter is made. Wins then go in through increment, and update runs
 * before the look or the visibility is read. Tests that turn multiplayer on turn it off again at
 * the end, since the flag outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/ent/char/qb/CrownCounter.h"
#include "game/ent/char/qb/UnlockEmitter.h"
#include "game/menu/MenuFixture.h"
#include "gx/GxCamera.h"
#include "gx/animation/GxAnimationController.h"

namespace {

using game::Reg;
using game::ent::chr::qb::CrownCounter;
using game::ent::chr::qb::UnlockEmitter;

// One case: the mode, the number of wins and the look they should give. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct Crowns {
  std::string name;
  std::int32_t mode;
  std::int32_t score;
  // "F" full, "E" empty, "-" hidden, crown0..crown3.
  std::string look;
};

class CrownCounterTest : public gametest::MenuFixture,
                         public ::testing::WithParamInterface<Crowns> {
 protected:
  // Gives one letter for each crown, crown0 first. Being hidden wins over the animation, and an
  // animation other than "full" reads as empty.
  static std::string look(CrownCounter& c) {
    std::string out;
    for (auto* crown : {c.crown0.get(), c.crown1.get(), c.crown2.get(), c.crown3.get()})
      out += !crown->visible ? '-' : crown->animation->get_name() == "full" ? 'F' : 'E';
    return out;
  }
};

TEST_P(CrownCounterTest, ShowsTheWinsOfTheMode) {
  const Crowns& c = GetParam();
  Reg::multiplayer = true;
  Reg::startGameMode(c.mode);
  auto counter = gx::make<CrownCounter>();
  for (std::int32_t i = 0; i < c.score; ++i) counter->increment();
  counter->update();
  EXPECT_EQ(look(*counter), c.look);
  // In JOURNEY the counter as a whole is hidden while its crowns keep their own visible flags, so
  // the look is still EEEE there, not four dashes.
  EXPECT_EQ(counter->visible, c.mode != Reg::JOURNEY);
  Reg::multiplayer = false;
}

// A race uses only the two middle crowns, so a third win changes nothing, while a marathon uses
// all four. In JOURNEY two wins fill no crown.
INSTANTIATE_TEST_SUITE_P(Modes, CrownCounterTest,
                         ::testing::Values(Crowns{"RaceNone", Reg::RACE, 0, "-EE-"},
                                           Crowns{"RaceOne", Reg::RACE, 1, "-FE-"},
                                           Crowns{"RaceTwo", Reg::RACE, 2, "-FF-"},
                                           Crowns{"RaceBeyond", Reg::RACE, 3, "-FF-"},
                                           Crowns{"MarathonThree", Reg::MARATHON, 3, "FFFE"},
                                           Crowns{"MarathonFour", Reg::MARATHON, 4, "FFFF"},
                                           Crowns{"Journey", Reg::JOURNEY, 2, "EEEE"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CrownCounterTest, SinglePlayHidesTheCounter) {
  Reg::multiplayer = false;
  // RACE shows the counter in a match, so here the flag alone accounts for hiding it.
  Reg::startGameMode(Reg::RACE);
  auto counter = gx::make<CrownCounter>();
  counter->increment();
  counter->update();
  EXPECT_FALSE(counter->visible);
}

// Each win bursts 24 sparks with the "gem" sound from the middle of the crown
// it fills, fixed on the screen and drawn by the winner's camera alone; a
// win past the last crown bursts in the corner.
TEST_F(CrownCounterTest, AWinBurstsTwentyFourSparksInTheWinnersViewOnly) {
  Reg::multiplayer = true;
  Reg::startGameMode(Reg::RACE);
  auto counter = gx::make<CrownCounter>();
  auto view = gx::make<gx::GxCamera>(0, 0, 320, 180, 1);
  counter->setCam(view.get());
  // The crowns are 16 x 11: crown1 at (106, 3), crown2 at (196, 3).
  const std::pair<double, double> starts[] = {{114, 8.5}, {204, 8.5}, {0, 0}};
  // Each turn is one more win. The first bursts at 106 + 16 / 2 = 114 and 3 + 11 / 2 = 8.5, the
  // second at 196 + 8 = 204; the third finds no crown left.
  for (const auto& [x, y] : starts) {
    SCOPED_TRACE(x);
    const int gems = plays("gem");
    counter->increment();
    EXPECT_EQ(plays("gem"), gems + 1);
    // The burst joins the counter's own members as the newest, hence the last. The cast gives null
    // if something else is there.
    auto* burst = dynamic_cast<UnlockEmitter*>(counter->members.back().get());
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->cc, counter.get());
    EXPECT_EQ(burst->get_x(), x);
    EXPECT_EQ(burst->get_y(), y);
    EXPECT_EQ(burst->length, 24);
    for (const auto& spark : burst->members) {
      EXPECT_EQ(spark->scrollFactor->x, 0);
      EXPECT_EQ(spark->scrollFactor->y, 0);
      ASSERT_TRUE(spark->get_cameras());
      EXPECT_EQ(*spark->get_cameras(), gx::CameraList{view});
    }
  }
  Reg::multiplayer = false;
}

}  // namespace
