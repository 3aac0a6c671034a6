#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/AutoJump.h"
#include "game/PlayFixture.h"
#include "game/ent/Portal.h"
#include "game/ent/char/qb/CrownCounter.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/menu/LvlData.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/PlayerDisplay.h"
#include "game/menu/PortalMenu.h"
#include "game/menu/WinElevator.h"
#include "game/menu/WinState.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxGGame.h"

namespace {

using game::Reg;
using game::menu::PortalMenu;
using game::menu::WinElevator;
using game::menu::WinState;
using game::menu::multi::MultiMenu;
using gametest::needsJump;
namespace GxG = gx::GxG;

// How one finish on "Rematch" is played. The trailer (none for a dead heat)
// either brakes at the start, or is placed exactly `gap` px behind the
// leader just before the exit, so that both arrive in one update and the
// 1-px tie rule decides.
struct Round {
  int trailer;
  bool brakes;
  double gap;
};
constexpr Round DEAD_HEAT{-1, false, 0};
constexpr Round ONE_PX{1, false, 1};
constexpr Round TWO_PX{1, false, 2};
constexpr Round ZERO_BRAKES{0, true, 0};
constexpr Round ONE_BRAKES{1, true, 0};

struct Match {
  std::string name;
  std::int32_t mode;
  std::vector<Round> rounds;
  // The scores at the end, and the rise of the podiums, left to right.
  std::vector<std::int32_t> scores;
  std::vector<double> rises;
};

void PrintTo(const Match& m, std::ostream* out) {
  *out << m.name;
}

// The slots' stop and jump keys.
const std::array<const char*, 2> STOP = {"A", "H"};
const std::array<const char*, 2> JUMP = {"W", "U"};

// Two scripted players race a match on the small level "Rematch", replaying
// it from the level-complete screen after each finish, until the results
// scene and the lobby.
class MatchTest : public gametest::PlayFixture, public ::testing::WithParamInterface<Match> {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    joinPlayers(2);
    MultiMenu::setups[1]->asset = "squire";
    Reg::startGameMode(GetParam().mode);
    auto level = gx::make<game::menu::LvlData>();
    level->load("Rematch", 0, 0);
    Reg::curLvl = level;
    GxG::switchState(gx::make<PlayState>(true));
    run->frame();
  }

  // Plays one finish from the level's intro to the first teleport.
  void race(const Round& round) {
    ASSERT_TRUE(passIntro());
    ASSERT_EQ(play().players.size(), 2u);
    bool placed = round.gap == 0;
    const double exitX = play().portal->x;
    const int reached = framesUntil(
        [&] {
          for (int i = 0; i < 2; ++i) {
            run->releaseKey(JUMP[i]);
            if (needsJump(hero(i), *play().levelTilemap())) run->pressKey(JUMP[i]);
          }
          if (!placed && hero(0).isTouching(gx::GxObject::DOWN) &&
              hero(1).isTouching(gx::GxObject::DOWN) && hero(0).x + hero(0).width > exitX - 24) {
            // Half a pixel short of the exit, the trailer the gap behind at
            // the same speed: both step into it in the same update.
            hero(0).x = exitX - hero(0).width - 0.5;
            hero(1).x = hero(0).x - round.gap;
            hero(1).velocity->x = hero(0).velocity->x;
            placed = true;
          }
          return topState(0) == TeleportState::staticClass() ||
                 topState(1) == TeleportState::staticClass();
        },
        60 * 10);
    ASSERT_GT(reached, 0) << "nobody reached the exit";
  }
  void brake(const Round& round) {
    if (!round.brakes) return;
    run->pressKey(STOP[round.trailer]);
    run->frames(10);
    run->releaseKey(STOP[round.trailer]);
  }
  // Frames until the level-complete screen or the results scene is up.
  bool finish() {
    return framesUntil(
               [&] {
                 if (run->state<WinState>()) return true;
                 auto s = run->state<PlayState>();
                 return s && dynamic_cast<PortalMenu*>(s->subState.get());
               },
               60 * 5) > 0;
  }
  MultiMenu* lobby() const {
    auto backdrop = run->state<game::menu::MenuBackground>();
    return backdrop ? dynamic_cast<MultiMenu*>(backdrop->subState.get()) : nullptr;
  }

  using TeleportState = game::ent::chr::qb::TeleportState;
};

TEST_P(MatchTest, FinishesScoreCrownAndStrikeTheOthersUntilThePodiumsAndTheLobby) {
  const Match& m = GetParam();
  std::vector<std::int32_t> scores = {0, 0, 0, 0};
  for (std::size_t r = 0; r < m.rounds.size(); ++r) {
    SCOPED_TRACE("finish " + std::to_string(r + 1));
    const Round& round = m.rounds[r];
    if (r > 0) {
      // The level-complete screen's replay key: the same level again.
      const auto finished = run->state<PlayState>();
      ASSERT_TRUE(finished);
      tap("R");
      ASSERT_GT(framesUntil([&] {
                  auto s = run->state<PlayState>();
                  return s && s != finished;
                }),
                0);
    }
    ASSERT_TRUE(passIntro());
    brake(round);
    race(round);
    if (HasFatalFailure()) return;

    const bool tie = round.trailer < 0 || round.gap == 1;
    const int winner = tie ? -1 : 1 - round.trailer;
    if (winner >= 0) ++scores[static_cast<std::size_t>(winner)];
    EXPECT_EQ(Reg::scores, scores);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(hero(i).crownCounter->score, scores[static_cast<std::size_t>(i)]) << "player " << i;
      EXPECT_EQ(hero(i).electrocuted, winner >= 0 && i != winner) << "player " << i;
    }
    ASSERT_TRUE(finish());
    const bool last = r + 1 == m.rounds.size();
    EXPECT_EQ(bool(run->state<WinState>()), last);
  }

  auto results = run->state<WinState>();
  ASSERT_TRUE(results);
  run->frames(2);
  for (int n = 0; n < 900 && results->curPlayer < 2; ++n) run->frame();
  run->frames(90);  // the winner's podium has risen
  ASSERT_EQ(results->elevators->members.size(), m.rises.size());
  for (std::size_t i = 0; i < m.rises.size(); ++i) {
    auto& podium = *gx::cast<WinElevator>(results->elevators->members[i]);
    EXPECT_NEAR(podium.yBeforeFire - podium.y, m.rises[i], 2) << "podium " << i;
  }

  ASSERT_GT(framesUntil([&] { return lobby() != nullptr; }, 60 * 8), 0);
  EXPECT_TRUE(lobby()->loadLast);
  run->frames(2);
  EXPECT_TRUE(MultiMenu::selectors.at(0)->joined);
  EXPECT_TRUE(MultiMenu::selectors.at(1)->joined);
  EXPECT_FALSE(MultiMenu::selectors.at(2)->joined);
  EXPECT_EQ(MultiMenu::setups[1]->asset, "squire");
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchTest,
                         ::testing::Values(
                             // 24 px a win: the loser's podium (one win) 24, the winner's 48.
                             Match{"Race",
                                   Reg::RACE,
                                   {DEAD_HEAT, ONE_PX, TWO_PX, ZERO_BRAKES, ONE_BRAKES},
                                   {2, 1, 0, 0},
                                   {24, 48}},
                             // 12 px a win, so four wins rise as far as two in a race.
                             Match{
                                 "Marathon",
                                 Reg::MARATHON,
                                 {ONE_BRAKES, ZERO_BRAKES, ONE_PX, ONE_BRAKES, TWO_PX, ONE_BRAKES},
                                 {4, 1, 0, 0},
                                 {12, 48}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
