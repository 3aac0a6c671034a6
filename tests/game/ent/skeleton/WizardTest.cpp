#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/ComicState.h"
#include "game/Reg.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/skeleton/Wizard.h"
#include "game/menu/LvlData.h"
#include "game/menu/PortalMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Assets.h"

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

// The final skull, the hero far to its left.
const std::vector<std::string> FINAL_ARENA = {
    "................................", "................................",
    "................................", "...S...................F........",
    "################################",
};

class WizardTest : public gametest::PlayFixture {};

// The two test levels of the final meeting: the wizard stands on the floor
// with the final skull beyond it; the hero reaches it running right, or, in
// the reverse level, running left after a switcher turned it about.
struct WizardLevel {
  std::string title;
  std::int32_t facing;
  const char* punch;
  double knock;  // the wizard's flight and spin
};

void PrintTo(const WizardLevel& level, std::ostream* out) {
  *out << level.title;
}

class WizardLevelTest : public WizardTest, public ::testing::WithParamInterface<WizardLevel> {};

TEST_F(WizardTest, TheFinalSkullCarriesTheWizardForOnePlayer) {
  start(drawnLevelWith(FINAL_ARENA, CAST));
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

TEST_F(WizardTest, InAMatchTheFinalSkullCarriesAPlainExit) {
  joinPlayers(2);
  start(drawnLevelWith(FINAL_ARENA, CAST));
  Skeleton& boss = *entsOf<Skeleton>(play()).at(0);
  ASSERT_TRUE(boss.portal);
  EXPECT_FALSE(dynamic_cast<Wizard*>(boss.portal.get()));
  EXPECT_EQ(play().portal.get(), boss.portal.get());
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

// In a match the punch is followed 1.5 s later by the level-complete screen
// over the level, and no view flashes white under it: the punch has already
// lit the level.
TEST_F(WizardTest, InAMatchThePunchOpensTheLevelCompleteScreenWithoutAFlash) {
  joinPlayers(2);
  game::Reg::useFlash = true;
  game::Reg::curLvl = gx::make<game::menu::LvlData>();
  game::Reg::curLvl->idx = 1;
  start(drawnLevelWith(
      {
          "..................",
          "...S.......W......",
          "##################",
      },
      CAST));
  ASSERT_TRUE(game::Reg::multiplayer);
  Wizard& wizard = *entsOf<Wizard>(play()).at(0);
  ASSERT_GT(framesUntil([&] { return hero().waitingForPunch || hero(1).waitingForPunch; }, 300), 0);
  ASSERT_GT(framesUntil([&] { return wizard.velocity->x != 0; }, 200), 0);
  const int wait = framesUntil(
      [&] { return dynamic_cast<game::menu::PortalMenu*>(play().subState.get()) != nullptr; }, 200);
  ASSERT_GT(wait, 0);
  EXPECT_NEAR(wait * 0.016, Wizard::MATCH_END_DELAY, 0.05);
  EXPECT_TRUE(dynamic_cast<game::menu::PortalMenu&>(*play().subState).skipEffects);
  ASSERT_EQ(gx::GxG::cameras->list->size(), 2u);
  for (const gx::Ref<gx::GxCamera>& view : *gx::GxG::cameras->list)
    EXPECT_EQ(view->_fxFadeAlpha, 0) << "no white flash";
  EXPECT_EQ(run->state().get(), &play());
}

// The ending's pictures are read with the level: its first frame finds all
// it shows (the first cell, the buttons, the pointer) already cached.
TEST_F(WizardTest, TheEndingsPicturesAreReadWithTheLevel) {
  start(drawnLevelWith(
      {
          "..................",
          "...S.......W......",
          "##################",
      },
      CAST));
  std::set<std::string> cached;
  for (const auto& [key, entry] : gx::GxG::bitmap->_cache)
    if (entry && key.rfind("assets/comics/", 0) == 0) cached.insert(key);
  play().openEndComic();
  run->frames(2);
  auto* comic = dynamic_cast<game::ComicState*>(play().subState.get());
  ASSERT_TRUE(comic);
  for (const gx::GxSprite* shown :
       {comic->comic.get(), static_cast<gx::GxSprite*>(comic->skipBtn.get()),
        static_cast<gx::GxSprite*>(comic->prevBtn.get()),
        static_cast<gx::GxSprite*>(comic->nextBtn.get()), comic->cursor.get()}) {
    ASSERT_TRUE(shown->cachedGraphics);
    EXPECT_EQ(cached.count(shown->cachedGraphics->key), 1u) << shown->cachedGraphics->key;
  }
}

// The punch and the ending wait on timers that call back into the wizard;
// destroying it cancels them, so no punch and no ending follow.
TEST_F(WizardTest, ADestroyedWizardTakesItsPunchAndEndingWithIt) {
  start(drawnLevelWith(
      {
          "..................",
          "...S.......W......",
          "##################",
      },
      CAST));
  Wizard& wizard = *entsOf<Wizard>(play()).at(0);
  ASSERT_GT(framesUntil([&] { return hero().waitingForPunch; }, 300), 0);
  wizard.destroy();
  run->frames(static_cast<int>((Wizard::PUNCH_DELAY + Wizard::ENDING_DELAY + 1) / 0.016) + 10);
  EXPECT_NE(hero().animation->get_name(), "punch");
  EXPECT_FALSE(play().subState);
}

TEST_P(WizardLevelTest, TheHeroMeetsPunchesAwayAndEndsTheFight) {
  const WizardLevel& c = GetParam();
  const std::optional<std::string> text =
      platform::Assets::getText("assets/data/" + c.title + ".tmx");
  ASSERT_TRUE(text);
  start(*text);
  Wizard& wizard = *entsOf<Wizard>(play()).at(0);
  Skeleton& boss = *entsOf<Skeleton>(play()).at(0);
  EXPECT_EQ(play().portal.get(), &wizard);
  EXPECT_FALSE(boss.portal);
  // No key: the hero runs to the wizard by itself, alive.
  ASSERT_GT(framesUntil([&] { return hero().waitingForPunch; }, 600), 0);
  EXPECT_EQ(hero().facing, c.facing);
  EXPECT_EQ(hero().bossDmg, 1);
  EXPECT_DOUBLE_EQ(boss.sequence->maxTime, 0.805);
  ASSERT_GT(framesUntil([&] { return wizard.velocity->x != 0; }, 200), 0);
  EXPECT_EQ(hero().animation->get_name(), c.punch);
  EXPECT_EQ(wizard.velocity->x, c.knock);
  EXPECT_EQ(wizard.angularVelocity, c.knock);
  // It flies off past the hero's reach, and the ending follows.
  run->frames(30);
  EXPECT_EQ(wizard.x > hero().x, c.knock > 0);
  ASSERT_GT(framesUntil(
                [&] {
                  auto* comic = dynamic_cast<game::ComicState*>(play().subState.get());
                  return comic && comic->context == game::ComicState::END;
                },
                400),
            0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WizardLevelTest,
    ::testing::Values(WizardLevel{"TestWizard", gx::GxObject::RIGHT, "punch", Wizard::KNOCK_SPEED},
                      WizardLevel{"TestWizardReverse", gx::GxObject::LEFT, "punchreverse",
                                  -Wizard::KNOCK_SPEED}),
    [](const ::testing::TestParamInfo<WizardLevel>& i) { return i.param.title; });

}  // namespace
