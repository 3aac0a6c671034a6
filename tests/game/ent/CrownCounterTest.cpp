#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/ent/char/qb/CrownCounter.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/UnlockEmitter.h"
#include "gx/animation/GxAnimationController.h"

namespace {

using game::Reg;
using game::ent::chr::qb::CrownCounter;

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
  EXPECT_EQ(counter->visible, c.mode != Reg::JOURNEY);
  Reg::multiplayer = false;
}

INSTANTIATE_TEST_SUITE_P(Modes, CrownCounterTest,
                         ::testing::Values(Crowns{"RaceNone", Reg::RACE, 0, "-EE-"},
                                           Crowns{"RaceOne", Reg::RACE, 1, "-FE-"},
                                           Crowns{"RaceTwo", Reg::RACE, 2, "-FF-"},
                                           Crowns{"RaceBeyond", Reg::RACE, 3, "-FF-"},
                                           Crowns{"MarathonThree", Reg::MARATHON, 3, "FFFE"},
                                           Crowns{"MarathonFour", Reg::MARATHON, 4, "FFFF"},
                                           Crowns{"Journey", Reg::JOURNEY, 2, "EEEE"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CrownCounterTest, SinglePlayHidesTheCounterAndAWinBurstsAtItsCrown) {
  Reg::multiplayer = false;
  Reg::startGameMode(Reg::RACE);
  auto counter = gx::make<CrownCounter>();
  counter->update();
  EXPECT_FALSE(counter->visible);
  const int gems = plays("gem");
  counter->increment();
  EXPECT_EQ(plays("gem"), gems + 1);
  game::menu::UnlockEmitter* burst = nullptr;
  for (const auto& m : counter->members)
    if (auto* e = dynamic_cast<game::menu::UnlockEmitter*>(m.get())) burst = e;
  ASSERT_TRUE(burst);
  EXPECT_NEAR(burst->xPosition->min, counter->crown1->x + 8, 6) << "at the crown just filled";
}

}  // namespace
