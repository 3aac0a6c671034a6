/*
 * Plays the screen shown after a match, from prepared scores to the return to the lobby. Each case
 * fills the static player setups and scores first, because WinState is built from them, then runs
 * frames until players and podiums have come to rest. Podiums are ordered so that the highest
 * scorer does not stand at the left edge, and their height reflects the number of wins. The last
 * case follows the screen until it hands over to the lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/menu/PlayerDisplay.h"
#include "game/menu/WinElevator.h"
#include "game/menu/WinState.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/GamePad.h"
#include "gx/GxGGame.h"

namespace {

using game::Reg;
using game::menu::PlayerDisplay;
using game::menu::WinElevator;
using game::menu::WinState;
using game::menu::multi::MultiMenu;
using game::menu::multi::PlayerSetup;

// One finished match and the podiums expected from it. The vectors rises and slots run by podium,
// scores by player slot, so the same index means different players in them.
struct Match {
  std::string name;
  std::int32_t mode;
  std::vector<std::int32_t> scores;  // per joined player, slots 0..n-1
  // Rise of each podium, left to right, and the slot standing on each.
  std::vector<double> rises;
  std::vector<std::int32_t> slots;
};

class WinStateTest : public gametest::MenuFixture, public ::testing::WithParamInterface<Match> {
 protected:
  // Scores are written after the mode is started, so a reset there cannot wipe them. Four setups
  // are always made, with the first scores.size() joined; the static list is cleared because it
  // outlives a test.
  static void setUpMatch(const Match& m) {
    Reg::startGameMode(m.mode);
    MultiMenu::setups.clear();
    const char* skins[] = {"quelbrand", "squire", "jester", "hooded"};
    for (std::int32_t i = 0; i < 4; ++i) {
      auto setup = gx::make<PlayerSetup>(game::util::GamePad::forPlayer(i), std::string(skins[i]));
      setup->joined = i < static_cast<std::int32_t>(m.scores.size());
      if (setup->joined)
        Reg::scores[static_cast<std::size_t>(i)] = m.scores[static_cast<std::size_t>(i)];
      MultiMenu::setups.push_back(setup);
    }
  }
  WinElevator& podium(WinState& s, std::size_t i) const {
    return *gx::cast<WinElevator>(s.elevators->members.at(i));
  }
};

TEST_P(WinStateTest, PlayersRunInLowestFirstAndPodiumsRiseByTheirWins) {
  const Match& m = GetParam();
  setUpMatch(m);
  gx::GxG::switchState(gx::make<WinState>());
  // The new state is in place only once frames have run, so it is fetched after them.
  run->frames(2);
  auto state = run->state<WinState>();
  ASSERT_TRUE(state);
  // The sizes must agree before the loops below index both lists.
  ASSERT_EQ(state->positionOrder.size(), m.slots.size());
  for (std::size_t i = 0; i < m.slots.size(); ++i)
    EXPECT_EQ(state->positionOrder[i]->gp->idx, m.slots[i]) << "podium " << i;
  // Podiums left to right.
  for (std::size_t i = 1; i < m.slots.size(); ++i)
    EXPECT_LT(podium(*state, i - 1).x, podium(*state, i).x);
  // The lowest scorer is launched first, after 1 s.
  auto& first = *gx::cast<PlayerDisplay>(state->players->members.at(0));
  EXPECT_FALSE(first.active);
  // With about 0.016 s a frame, 70 frames are 1.12 s, just past the first launch.
  run->frames(70);
  EXPECT_TRUE(first.active) << "the leftmost podium's player scored least";
  // Long enough for everyone to arrive and every podium to stop.
  for (int n = 0; n < 600 && state->curPlayer < static_cast<std::int32_t>(m.slots.size()); ++n)
    run->frame();
  run->frames(120);
  for (std::size_t i = 0; i < m.rises.size(); ++i) {
    WinElevator& p = podium(*state, i);
    // y grows downwards, so the old y minus the new one is the rise.
    EXPECT_NEAR(p.yBeforeFire - p.y, m.rises[i], 2) << "podium " << i;
    auto& player = *gx::cast<PlayerDisplay>(state->players->members.at(i));
    EXPECT_NEAR(player.y + player.get_height(), p.y, 1) << "stands on its podium";
  }
}

// A win lifts a podium by 24 in a race and by 12 in a marathon, so 4 wins give 48 there. With
// scores 0, 2, 1, 1 the slots rank 0, 2, 3, 1 from lowest up, the tie going to the lower slot, and
// the podiums hold 0, 2, 1, 3.
INSTANTIATE_TEST_SUITE_P(
    Matches, WinStateTest,
    ::testing::Values(
        Match{"RaceTwoPlayers", Reg::RACE, {2, 1}, {24, 48}, {1, 0}},
        Match{"MarathonThreePlayers", Reg::MARATHON, {4, 2, 1}, {12, 48, 24}, {2, 0, 1}},
        Match{"RaceFourPlayersOneWithoutWins",
              Reg::RACE,
              {0, 2, 1, 1},
              {0, 24, 48, 24},
              {0, 2, 1, 3}}),
    [](const auto& info) { return info.param.name; });

// Entry i is the rank, counted from the lowest score, of the player on podium i. For three players
// {0, 2, 1} puts the best, rank 2, in the middle.
TEST(WinStatePodiums, TheWinnerStandsInTheMiddle) {
  EXPECT_EQ(WinState::podiumOrder(2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(WinState::podiumOrder(3), (std::vector<std::size_t>{0, 2, 1}));
  EXPECT_EQ(WinState::podiumOrder(4), (std::vector<std::size_t>{0, 1, 3, 2}));
}

// GoogleTest does not allow TEST_F and TEST_P in one suite, so this subclass reuses the helpers
// under its own name. It has no parameter, and GetParam() must not be called in it.
class WinStateEndTest : public WinStateTest {};

TEST_F(WinStateEndTest, AfterTheWinnerTheLobbyOpensWithTheSamePlayers) {
  setUpMatch({"", Reg::RACE, {1, 2}, {}, {}});
  gx::GxG::switchState(gx::make<WinState>());
  int frames = 0;
  // The limit of 1500 frames ends the wait if the lobby never opens; the assertion after it then
  // reports that.
  while (!screen<MultiMenu>() && frames < 1500) {
    run->frame();
    ++frames;
  }
  ASSERT_TRUE(screen<MultiMenu>());
  EXPECT_TRUE(screen<MultiMenu>()->loadLast);
  run->frames(2);
  EXPECT_TRUE(MultiMenu::selectors.at(0)->joined);
  EXPECT_TRUE(MultiMenu::selectors.at(1)->joined);
  EXPECT_FALSE(MultiMenu::selectors.at(2)->joined);
  EXPECT_EQ(MultiMenu::setups[1]->asset, "squire");
}

}  // namespace
