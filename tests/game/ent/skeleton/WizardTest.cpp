#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ComicState.h"
#include "game/Reg.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/skeleton/Wizard.h"

namespace {

using game::ent::skeleton::Skeleton;
using game::ent::skeleton::Wizard;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::entsOf;
using gametest::property;

const std::map<char, Drawn> CAST = {
    {'W', {"skeleton.Wizard", ""}},
    {'N', {"skeleton.Skeleton", property("noportal", "true")}},
    {'F', {"skeleton.Skeleton", property("final", "true")}},
};

class WizardTest : public gametest::PlayFixture {};

TEST_F(WizardTest, TheFinalSkullCarriesTheWizardForOnePlayer) {
  start(drawnLevelWith(
      {
          "................................",
          "................................",
          "................................",
          "...S...................F........",
          "################################",
      },
      CAST));
  Skeleton& boss = *entsOf<Skeleton>(play()).at(0);
  auto* wizard = dynamic_cast<Wizard*>(boss.portal.get());
  ASSERT_TRUE(wizard);
  EXPECT_EQ(play().portal.get(), wizard);
  EXPECT_EQ(wizard->width, 18);
  EXPECT_EQ(wizard->letRunBonus, 9);
  EXPECT_EQ(wizard->animation->get_name(), "magic");
  // It rides on the head.
  run->frames(30);
  EXPECT_EQ(wizard->y + wizard->height, boss.y);
}

TEST_F(WizardTest, MeetingPunchAndEndingOpenTheNextScreen) {
  start(drawnLevelWith(
      {
          "..........................................",
          "..........................................",
          "..........................................",
          "...S.......W.........................N....",
          "##########################################",
      },
      CAST));
  Wizard& wizard = *entsOf<Wizard>(play()).at(0);
  Skeleton& boss = *entsOf<Skeleton>(play()).at(0);
  ASSERT_GT(framesUntil([&] { return hero().waitingForPunch; }, 300), 0);
  // The meeting: the boss hears of the final step at once.
  EXPECT_EQ(hero().bossDmg, 1);
  EXPECT_EQ(boss.curStage, 1);
  // Its final script's pause (one script step may have passed since).
  EXPECT_NEAR(boss.sequence->curTime, -3.5, 1.0 / 62 + 1e-9);
  EXPECT_EQ(wizard.animation->get_name(), "idle");
  EXPECT_FALSE(hero().affected);
  // Three seconds later the punch sends it flying right, spinning.
  run->frames(190);
  EXPECT_EQ(wizard.velocity->x, 100);
  EXPECT_EQ(wizard.angularVelocity, 100);
  EXPECT_EQ(wizard.acceleration->y, 800);
  EXPECT_FALSE(gametest::listed(play().ents.get(), &wizard));
  EXPECT_TRUE(gametest::listed(play().onTop.get(), &wizard));
  // 4 s later the white fade, after it the ending comic over the level.
  const auto ending = [&] {
    auto* comic = dynamic_cast<game::ComicState*>(play().subState.get());
    return comic && comic->context == game::ComicState::END;
  };
  const int left = framesUntil(ending, 400);
  ASSERT_GT(left, 0);
  EXPECT_NEAR(left * 0.016, 5, 0.1);
  EXPECT_EQ(run->state().get(), &play());
}

}  // namespace
