#include "game/AchievementsMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Achievements.h"
#include "game/PlayFixture.h"
#include "game/Steam.h"
#include "game/ent/Entity.h"
#include "game/menu/LvlData.h"
#include "gx/GxSprite.h"

namespace {

using game::AchievementEvent;
using game::AchievementsMgr;
using game::Reg;
using gametest::drawnLevel;
using E = AchievementEvent;
using Names = std::set<std::string>;

// The Steam service as the binding sees it: it records every unlock asked
// for and, when told to, reports each stored at the next callback run.
class FakeSteam : public game::Steam::Client {
 public:
  bool setAchievement(const std::string& name) override {
    asked.push_back(name);
    if (confirm) pending.push_back(name);
    return true;
  }
  void runCallbacks() override {
    const std::vector<std::string> stored = std::move(pending);
    pending.clear();
    for (const std::string& name : stored) game::Steam::whenAchievementStored(name);
  }
  std::vector<std::string> asked;
  std::vector<std::string> pending;
  bool confirm = false;
};

// Stand-ins for the level's saws and flame pits, registered under the
// hazards' names while the game has no such classes: each is made from a
// position, joins its class's level list in doneSetup, and a pit has the
// erupting flag. Once the real classes are registered the tests use them.
class StandInSaw : public gx::GxSprite, public virtual game::ent::Entity {
  GX_CLASS(StandInSaw, gx::GxSprite)
 public:
  void construct(double X, double Y) {
    GxSprite::construct(X, Y);
    set_width(16);
    set_height(16);
  }
  void doneSetup() override { saws.emplace_back(this); }
  void resetEnt() override {}
  static inline std::vector<gx::Ref<StandInSaw>> saws;
};

class StandInFlamePit : public gx::GxSprite, public virtual game::ent::Entity {
  GX_CLASS(StandInFlamePit, gx::GxSprite)
 public:
  void construct(double X, double Y) {
    GxSprite::construct(X, Y);
    set_width(16);
    set_height(16);
  }
  void doneSetup() override { pits.emplace_back(this); }
  void resetEnt() override {}
  bool erupting = false;
  static inline std::vector<gx::Ref<StandInFlamePit>> pits;
};

class AchievementsTest : public gametest::PlayFixture {
 public:
  // The table's scripts play through these.
  using PlayFixture::hero;
  using PlayFixture::play;

  static void SetUpTestSuite() {
    auto& registry = gx::Registry::instance();
    if (!registry.findClass("ent.Saw"))
      gx::ClassBuilder<StandInSaw>("ent.Saw")
          .extends<gx::GxSprite>()
          .implements<game::ent::Entity>()
          .constructor<double, double>()
          .staticField("saws", &StandInSaw::saws);
    if (!registry.findClass("ent.FlamePit"))
      gx::ClassBuilder<StandInFlamePit>("ent.FlamePit")
          .extends<gx::GxSprite>()
          .implements<game::ent::Entity>()
          .constructor<double, double>()
          .field("erupting", &StandInFlamePit::erupting)
          .staticField("pits", &StandInFlamePit::pits);
  }

 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    StandInSaw::saws.clear();
    StandInFlamePit::pits.clear();
    auto client = std::make_unique<FakeSteam>();
    steam = client.get();
    game::Steam::client = std::move(client);
    Reg::loadAchievements();
    Reg::curLvl = gx::make<game::menu::LvlData>();
    Reg::curLvl->idx = 1;
  }
  void TearDown() override {
    StandInSaw::saws.clear();
    StandInFlamePit::pits.clear();
    PlayFixture::TearDown();
  }

 public:
  // A flat level of 60 s for n players (the lobby's when more than one),
  // whose heroes have stood on the ground long enough that finishing it is
  // no constant jumping.
  void begin(int players = 1, std::int32_t mode = Reg::JOURNEY) {
    if (players > 1) joinPlayers(players);
    Reg::startGameMode(mode);
    start(drawnLevel({"....................", "..S.................", "####################"},
                     R"(<property name="time" value="60"/>)"));
    ASSERT_EQ(play().players.size(), static_cast<std::size_t>(players));
    for (int i = 0; i < players; ++i) ground(0.5, i);
  }
  // The player stands on the ground for the given time, then leaves it.
  static void ground(double seconds, int player = 0) {
    Reg::sendPlayerEvent(E::PlayerOnGround, player);
    Reg::updateAchievements(seconds);
    Reg::sendPlayerEvent(E::PlayerOffGround, player);
  }
  static void complete(int times = 1) {
    for (int i = 0; i < times; ++i) Reg::sendEvent(E::LvlComplete);
  }
  // One death of player 0 reported `passes` times (a crusher reports each
  // pass over a dead player); then the level restarts.
  void death(E event, int passes = 1) {
    hero().affected = false;
    for (int i = 0; i < passes; ++i) Reg::sendPlayerEvent(event, 0);
    hero().affected = true;
    Reg::updateAchievements(0);
  }
  void deaths(E event, int count, int passes = 1) {
    for (int i = 0; i < count; ++i) death(event, passes);
  }
  static AchievementsMgr& mgr(std::size_t i = 0) { return *AchievementsMgr::instances.at(i); }
  Names unlocked() const { return Names(steam->asked.begin(), steam->asked.end()); }

  // A hazard of the level made by its class name, as the level loader
  // makes it.
  static gx::Ref<gx::GxSprite> hazard(const std::string& cls, double x, double y) {
    const std::vector<gx::Dynamic> at = {x, y};
    gx::Ref<gx::GxSprite> h = gx::cast<gx::GxSprite>(gx::Registry::instance().create(cls, at));
    dynamic_cast<game::ent::Entity&>(*h).doneSetup();
    return h;
  }

 protected:
  FakeSteam* steam = nullptr;
};

struct Case {
  const char* name;
  int players;
  std::int32_t mode;
  std::function<void(AchievementsTest&)> play;
  Names expected;
};

class AchievementRulesTest : public AchievementsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AchievementRulesTest, UnlocksWhatTheEventsEarn) {
  const Case& c = GetParam();
  begin(c.players, c.mode);
  c.play(*this);
  EXPECT_EQ(unlocked(), c.expected);
}

using T = AchievementsTest;
using A = game::Achievements;

const Case CASES[] = {
    {"ThreeLevelsInARow",
     1,
     Reg::JOURNEY,
     [](T&) { T::complete(3); },
     {A::ACH_FINISH_3_LVLS_IN_A_ROW}},
    {"FiveInARowUnlocksThreeAndFive",
     1,
     Reg::JOURNEY,
     [](T&) { T::complete(5); },
     {A::ACH_FINISH_3_LVLS_IN_A_ROW, A::ACH_FINISH_5_LVLS_IN_A_ROW}},
    {"TheTenthInARowUnlocksAllThreeAtOnce",
     1,
     Reg::JOURNEY,
     [](T&) {
       T::mgr().lvlsInARow = 9;
       T::complete();
     },
     {A::ACH_FINISH_3_LVLS_IN_A_ROW, A::ACH_FINISH_5_LVLS_IN_A_ROW,
      A::ACH_FINISH_10_LVLS_IN_A_ROW}},
    {"ADeathBreaksTheStreak",
     1,
     Reg::JOURNEY,
     [](T&) {
       T::complete(2);
       Reg::sendPlayerEvent(E::PlayerDead, 0);
       T::complete(2);
     },
     {}},
    {"LeavingThroughThePauseMenuBreaksTheStreak",
     1,
     Reg::JOURNEY,
     [](T&) {
       T::complete(2);
       Reg::sendEvent(E::PlayerDead);
       T::complete();
     },
     {}},
    {"HazardDeathEventsAloneLeaveTheStreak",
     1,
     Reg::JOURNEY,
     [](T& t) {
       T::complete(2);
       t.death(E::PlayerDeadFlamePit);
       t.death(E::PlayerDeadCrushed);
       T::complete();
     },
     {A::ACH_FINISH_3_LVLS_IN_A_ROW}},
    {"TheTwelfthLevel",
     1,
     Reg::JOURNEY,
     [](T&) {
       Reg::curLvl->idx = 12;
       T::complete();
     },
     {A::ACH_FINISH_12_LVLS}},
    {"TheLastDeathChallengeLevel",
     1,
     Reg::JOURNEY,
     [](T&) {
       Reg::curLvl->idx = 80;
       T::complete();
     },
     {A::ACH_FINISH_12_LVLS, A::ACH_FINISH_ALL_DEATH_CHALLENGE_LVLS}},
    {"FinishingInTheLastTwentiethOfASecond",
     1,
     Reg::JOURNEY,
     [](T& t) {
       t.play().timer->curTime = Reg::curLvl->minTime - 0.04;
       T::complete();
     },
     {A::ACH_LIGHTNING_FINISH}},
    {"FinishingEarlierIsNoLightningFinish",
     1,
     Reg::JOURNEY,
     [](T& t) {
       t.play().timer->curTime = Reg::curLvl->minTime - 0.06;
       T::complete();
     },
     {}},
    {"BriefTouchesOfTheGroundAreConstantJumping",
     1,
     Reg::JOURNEY,
     [](T&) {
       Reg::sendEvent(E::NewLvl);
       T::ground(0.04);
       T::ground(0.04);
       T::complete();
     },
     {A::ACH_CONSTANT_JUMPING}},
    {"ShortStretchesOnTheGroundAddUp",
     1,
     Reg::JOURNEY,
     [](T&) {
       Reg::sendEvent(E::NewLvl);
       for (int i = 0; i < 3; ++i) T::ground(0.04);
       T::complete();
     },
     {}},
    {"StandingAtTheFinishCounts",
     1,
     Reg::JOURNEY,
     [](T&) {
       Reg::sendEvent(E::NewLvl);
       Reg::sendPlayerEvent(E::PlayerOnGround, 0);
       Reg::updateAchievements(0.2);
       T::complete();
     },
     {}},
    {"LeavingTheGroundOverHotLava",
     1,
     Reg::JOURNEY,
     [](T& t) {
       t.hero().lavaIntensity = 0.85;
       Reg::sendPlayerEvent(E::PlayerOffGround, 0);
     },
     {A::ACH_LAVA_WALK}},
    {"LeavingTheGroundOverWarmLava",
     1,
     Reg::JOURNEY,
     [](T& t) {
       t.hero().lavaIntensity = 0.84;
       Reg::sendPlayerEvent(E::PlayerOffGround, 0);
     },
     {}},
    {"TheFourDefeats",
     1,
     Reg::JOURNEY,
     [](T&) {
       for (E e : {E::DefeatedOrc, E::DefeatedSkeleton, E::DefeatedMortarOrc, E::DefeatedWizard})
         Reg::sendEvent(e);
     },
     {A::ACH_DEFEAT_ORC, A::ACH_DEFEAT_SKELETON, A::ACH_DEFEAT_MORTAR_ORC,
      A::ACH_DEFEAT_EVIL_WIZARD}},
    {"TwentyFourFlamePitDeaths",
     1,
     Reg::JOURNEY,
     [](T& t) { t.deaths(E::PlayerDeadFlamePit, 24); },
     {}},
    {"TwentyFiveFlamePitDeaths",
     1,
     Reg::JOURNEY,
     [](T& t) { t.deaths(E::PlayerDeadFlamePit, 25); },
     {A::ACH_FLAMEPIT_DIE_25_TIMES}},
    {"CrushesAreCountedApartFromFlamePits",
     1,
     Reg::JOURNEY,
     [](T& t) {
       t.deaths(E::PlayerDeadFlamePit, 24);
       t.deaths(E::PlayerDeadCrushed, 25);
     },
     {A::ACH_CRUSHED_25_TIMES}},
    {"OneCrushCountsOnceHoweverOftenItIsReported",
     1,
     Reg::JOURNEY,
     [](T& t) { t.deaths(E::PlayerDeadCrushed, 24, 5); },
     {}},
    {"TwentyFiveCrushesReportedRepeatedly",
     1,
     Reg::JOURNEY,
     [](T& t) { t.deaths(E::PlayerDeadCrushed, 25, 3); },
     {A::ACH_CRUSHED_25_TIMES}},
    {"TheTenthJourneyLevel",
     2,
     Reg::JOURNEY,
     [](T&) {
       T::mgr(0).journeyLvls = 9;
       T::complete();
     },
     {A::ACH_10_LVLS_JOURNEY}},
    {"TheThirdAndEighthRaceLevels",
     2,
     Reg::RACE,
     [](T&) {
       T::mgr(0).raceOrMarathonLvls = 1;
       T::mgr(1).raceOrMarathonLvls = 6;
       T::complete();
       T::complete();
     },
     {A::ACH_3_RACES_OR_MARATHONS, A::ACH_8_RACES_OR_MARATHONS}},
    {"MarathonLevelsCountAsRaces",
     2,
     Reg::MARATHON,
     [](T&) { T::complete(3); },
     {A::ACH_3_RACES_OR_MARATHONS, A::ACH_FINISH_3_LVLS_IN_A_ROW}},
    {"AJumpEarnsNothing", 1, Reg::JOURNEY, [](T&) { Reg::sendPlayerEvent(E::PlayerJump, 0); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Events, AchievementRulesTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AchievementsTest, OnlyThePlayingSlotsCountAndASinglePlayerHasNoMatchCounters) {
  begin();
  complete();
  Reg::sendPlayerEvent(E::PlayerDeadCrushed, 2);
  EXPECT_EQ(mgr(0).lvlsInARow, 1);
  EXPECT_EQ(mgr(0).journeyLvls, 0);
  EXPECT_EQ(mgr(0).raceOrMarathonLvls, 0);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(mgr(i).lvlsInARow, 0) << i;
    EXPECT_EQ(mgr(i).crushDeaths, 0) << i;
  }
}

TEST_F(AchievementsTest, ALevelPlayedToItsExitCountsAsCompleted) {
  start(drawnLevel({"..........", "..S...P...", "##########"}));
  const int frames = framesUntil([&] { return mgr().lvlsInARow == 1; }, 60 * 5);
  EXPECT_GT(frames, 0);
  // The hero ran on the ground all the way.
  EXPECT_EQ(unlocked(), Names{});
}

TEST_F(AchievementsTest, AStoredNameIsNotAskedForAgain) {
  begin();
  steam->confirm = true;
  Reg::sendEvent(E::DefeatedOrc);
  Reg::sendEvent(E::DefeatedOrc);
  // Until Steam confirms, every qualifying event asks again.
  EXPECT_EQ(steam->asked, (std::vector<std::string>{"DEFEAT_ORC", "DEFEAT_ORC"}));
  EXPECT_TRUE(game::Steam::onEnterFrame());
  EXPECT_TRUE(AchievementsMgr::achievementsMap["DEFEAT_ORC"]);
  Reg::sendEvent(E::DefeatedOrc);
  EXPECT_EQ(steam->asked.size(), 2u);
}

// Where the hero stops beside a hazard: its hitbox's edge placed against the
// hazard's zone (the hazard grown by 2 px on every side), tops level.
struct Stop {
  const char* name;
  const char* hazard;  // "saw" or "pit"
  bool fromLeft;       // the hero's right edge against the zone's left edge, or
                       // its left edge against the zone's right edge
  double overlap;      // pixels the hero reaches into the zone
  bool onFloor;
  bool erupting;
  bool unlocks;
};

class CloseCallTest : public AchievementsTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(CloseCallTest, StoppingOnTheFloorRightBesideAHazard) {
  const Stop& s = GetParam();
  begin();
  const bool saw = std::string(s.hazard) == "saw";
  gx::Ref<gx::GxSprite> h = hazard(saw ? "ent.Saw" : "ent.FlamePit", 96, 200);
  if (!saw) gx::setProperty(gx::Dynamic(h), "erupting", s.erupting);
  const double zoneLeft = h->x - 2, zoneRight = h->x + h->width + 2;
  hero().setPosition(s.fromLeft ? zoneLeft + s.overlap - hero().width : zoneRight - s.overlap,
                     h->y);
  hero().touching = s.onFloor ? gx::GxObject::DOWN : gx::GxObject::NONE;
  Reg::sendPlayerEvent(E::PlayerStop, 0);
  const Names expected = !s.unlocks ? Names{}
                         : saw      ? Names{A::ACH_CLOSE_TO_SAW}
                                    : Names{A::ACH_CLOSE_TO_FLAMEPIT};
  EXPECT_EQ(unlocked(), expected);
  h->destroy();
}

const Stop STOPS[] = {
    {"APixelIntoTheSawsBorderFromTheLeft", "saw", true, 1, true, false, true},
    {"EdgeToEdgeWithTheSawsBorderOnTheLeft", "saw", true, 0, true, false, false},
    {"APixelIntoTheSawsBorderFromTheRight", "saw", false, 1, true, false, true},
    {"EdgeToEdgeWithTheSawsBorderOnTheRight", "saw", false, 0, true, false, false},
    {"InTheAirBesideTheSaw", "saw", true, 4, false, false, false},
    {"BesideAnEruptingFlamePit", "pit", false, 1, true, true, true},
    {"BesideASleepingFlamePit", "pit", true, 4, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Hazards, CloseCallTest, ::testing::ValuesIn(STOPS),
                         [](const ::testing::TestParamInfo<Stop>& info) {
                           return std::string(info.param.name);
                         });

// A hero running left brakes with the stop-right key: its speed is
// negative, yet it is not standing still until the speed is gone.
TEST_F(AchievementsTest, ABrakingHeroPassesNoCloseCallUntilItStands) {
  begin();
  run->frames(10);
  ASSERT_TRUE(hero().isTouching(gx::GxObject::DOWN));
  hero().set_facing(gx::GxObject::LEFT);
  hero().velocity->x = -Quelbrand::MAX_RUN_SPEED;
  // A pixel of the saw's border reaches over the hero's right edge.
  gx::Ref<gx::GxSprite> behind = hazard("ent.Saw", hero().x + hero().width + 1, hero().y);
  run->pressKey("D");
  run->frames(30);
  EXPECT_EQ(hero().velocity->x, 0);
  EXPECT_EQ(unlocked(), Names{});

  gx::Ref<gx::GxSprite> beside = hazard("ent.Saw", hero().x + hero().width + 1, hero().y);
  run->frame();
  EXPECT_EQ(unlocked(), Names{A::ACH_CLOSE_TO_SAW});
  behind->destroy();
  beside->destroy();
}

TEST_F(AchievementsTest, CountersSurviveARestartOfTheGameWithoutSteam) {
  game::Steam::client.reset();
  begin(2, Reg::RACE);
  complete(2);
  deaths(E::PlayerDeadFlamePit, 3);
  deaths(E::PlayerDeadCrushed, 2);
  Reg::sendPlayerEvent(E::PlayerDeadCrushed, 1);

  // The next run of the game reads the slot written during this one.
  AchievementsMgr::initStatics();
  Reg::loadAchievements();
  EXPECT_EQ(mgr(0).flamePitDeaths, 3);
  EXPECT_EQ(mgr(0).crushDeaths, 2);
  EXPECT_EQ(mgr(0).raceOrMarathonLvls, 2);
  EXPECT_EQ(mgr(1).crushDeaths, 1);
  EXPECT_EQ(mgr(1).raceOrMarathonLvls, 2);
  EXPECT_EQ(mgr(0).journeyLvls, 0);
  // The run of levels without a death starts anew with each run.
  EXPECT_EQ(mgr(0).lvlsInARow, 0);
}

TEST_F(AchievementsTest, TheNamesSteamStoredAreKeptBesideTheCounters) {
  begin();
  steam->confirm = true;
  Reg::sendEvent(E::DefeatedWizard);
  game::Steam::onEnterFrame();
  AchievementsMgr::initStatics();
  Reg::loadAchievements();
  EXPECT_EQ(AchievementsMgr::achievementsMap,
            (std::map<std::string, bool>{{"DEFEAT_EVIL_WIZARD", true}}));
}

}  // namespace
