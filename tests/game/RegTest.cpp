/*
 * Puts the game's options, controls, level progress and achievements through the save slot
 * quelbrand and checks what comes back. A test either saves through the game's own calls or plants
 * content with store() or spill(), then loads and compares. Reg and the managers keep their state
 * in statics, so tests that stand for two runs call game::initGameStatics() in between; what is
 * read afterwards has to come from the slot. An unreadable slot must be kept under its name plus
 * .bad, while the options start from their defaults.
 */
#include "game/Reg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GameFixture.h"
#include "game/AchievementsMgr.h"
#include "game/AchievementsSaveData.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/util/GamePad.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
#include "gx/util/GxSaveWriter.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace {

using game::Reg;

class RegTest : public gametest::GameFixture {
 protected:
  // Writes fields into the game's slot as another run of the game would.
  void store(std::initializer_list<std::pair<std::string, gx::Dynamic>> fields) {
    ASSERT_TRUE(gx::GxG::save->bind("quelbrand"));
    // Fields are set in the order given, so a key listed twice keeps its last value.
    for (const auto& [key, value] : fields) gx::GxG::save->data.asRecord()->set(key, value);
    ASSERT_TRUE(gx::GxG::save->close());
  }
  void expectDefaults() {
    EXPECT_EQ(Reg::useFlash, true);
    EXPECT_EQ(Reg::shakeMult, 1);
    EXPECT_EQ(Reg::fullscreen, false);
    EXPECT_EQ(Reg::musicVolume, 1);
    EXPECT_EQ(Reg::sfxVolume, 1);
    EXPECT_EQ(Reg::zoom, 2);
    EXPECT_EQ(Reg::lvlPage, 0);
    EXPECT_EQ(Reg::langIdx, 0);
  }
};

TEST_F(RegTest, WithoutASaveTheOptionsKeepTheirDefaults) {
  Reg::loadOpts();
  expectDefaults();
  // The pad must exist after loadOpts; ASSERT ends the test here because the next lines
  // dereference it.
  ASSERT_TRUE(Reg::singlePlayerGP);
  EXPECT_TRUE(Reg::singlePlayerGP->isSinglePlayer);
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "A");
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "W");
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopRightKey, "D");
  EXPECT_EQ(Reg::singlePlayerGP->keys->electrocuteKey, "S");
}

TEST_F(RegTest, OptionsWrittenInOneRunAreReadInTheNext) {
  Reg::loadOpts();
  // Every value set here differs from its default, so a field that is not saved or not loaded
  // shows up below.
  Reg::useFlash = false;
  Reg::shakeMult = 0.35;
  Reg::musicVolume = 0.25;
  Reg::sfxVolume = 0.5;
  Reg::zoom = 3;
  Reg::lvlPage = 4;
  Reg::langIdx = 3;
  Reg::singlePlayerGP->keys->jumpKey = "SPACE";
  Reg::singlePlayerGP->keys->electrocuteKey = "R";
  Reg::saveOpts();
  ASSERT_TRUE(gametest::fs::exists(slot("quelbrand")));

  // Clears the values still in memory; without this the checks below could pass with nothing read
  // from the slot.
  game::initGameStatics();
  Reg::loadOpts();
  EXPECT_FALSE(Reg::useFlash);
  EXPECT_EQ(Reg::shakeMult, 0.35);
  EXPECT_EQ(Reg::musicVolume, 0.25);
  EXPECT_EQ(Reg::sfxVolume, 0.5);
  EXPECT_EQ(Reg::zoom, 3);
  EXPECT_EQ(Reg::lvlPage, 4);
  EXPECT_EQ(Reg::langIdx, 3);
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "SPACE");
  // The restart key is saved with the others.
  EXPECT_EQ(Reg::singlePlayerGP->keys->electrocuteKey, "R");
}

TEST_F(RegTest, ValuesOfTheWrongTypeCountAsMissing) {
  // Nothing here may be converted, however close it looks: the string "3" leaves zoom at 2, and
  // the number 1 leaves fullscreen false.
  store({{"opt_useFlash", "no"},
         {"opt_shakeMult", true},
         {"opt_fullscreen", 1},
         {"opt_musicVolume", "0.5"},
         {"opt_sfxVolume", gx::Dynamic(gx::make<gx::Array>())},
         {"opt_zoom", "3"},
         {"opt_lvlPage", false},
         {"opt_langIdx", "2"},
         {"controls", "not an array"}});
  Reg::loadOpts();
  expectDefaults();
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "A");
}

TEST_F(RegTest, OutOfRangeValuesAreBroughtIntoRange) {
  store({{"opt_shakeMult", -1.0},
         {"opt_musicVolume", 7.5},
         {"opt_sfxVolume", -0.5},
         {"opt_lvlPage", -2},
         {"opt_shakeMult", std::nan("")}});
  // Numbers of the right type are clamped, not dropped: volume -0.5 becomes 0 and 7.5 becomes 1,
  // page -2 becomes 0. NaN lies in no range and gives the multiplier 1.
  Reg::loadOpts();
  EXPECT_EQ(Reg::shakeMult, 1);
  EXPECT_EQ(Reg::musicVolume, 1);
  EXPECT_EQ(Reg::sfxVolume, 0);
  EXPECT_EQ(Reg::lvlPage, 0);
}

// With five languages, 7 gives 2. A negative remainder gets 5 added: -6 leaves -1, which becomes
// 4. Fractions are cut toward zero first, so -2.5 counts as -2 and gives 3, where rounding down
// would give 2. 1e12 does not fit in 32 bits but is a multiple of 5, so it must give 0; wrapping
// or clamping it to 32 bits before the remainder would give 2.
TEST_F(RegTest, LanguageIndexIsTheNonNegativeRemainder) {
  struct Case {
    gx::Dynamic stored;
    std::int32_t expected;
  } cases[] = {{7, 2}, {5, 0}, {4, 4}, {-1, 4}, {-5, 0}, {-6, 4}, {2.9, 2}, {-2.5, 3}, {1e12, 0}};
  for (const Case& c : cases) {
    store({{"opt_langIdx", c.stored}});
    // Keeps a result of the previous case from passing for this one.
    Reg::langIdx = 0;
    Reg::loadOpts();
    EXPECT_EQ(Reg::langIdx, c.expected) << c.stored.toString();
    EXPECT_GE(Reg::langIdx, 0);
    EXPECT_LT(Reg::langIdx, game::Translation::NUM_LANGS);
  }
}

TEST_F(RegTest, ZoomIsAtLeastOneAndWhatTheDisplayCanShow) {
  platform::Stage* stage = platform::Lib::init();
  // The largest whole zoom at which both sides fit: for a 320 by 180 game, a 1280 by 1024 display
  // allows 4 across and 5 down, so 4.
  const std::int32_t fits =
      std::min(stage->fullScreenWidth() / Reg::width, stage->fullScreenHeight() / Reg::height);
  // The cases 2 and 2.7 expect 2, which holds only where the display does not limit the zoom to
  // less.
  ASSERT_GE(fits, 2) << "the test display is too small";
  struct Case {
    gx::Dynamic stored;
    std::int32_t expected;
  } cases[] = {{0, 1},   {-3, 1},      {0.5, 1},         {1, 1},         {2, 2},
               {2.7, 2}, {fits, fits}, {fits + 1, fits}, {1000000, fits}};
  // Fractions are dropped before the lower limit applies: 0.5 becomes 0 and is raised to 1.
  // Anything above fits comes down to fits.
  for (const Case& c : cases) {
    store({{"opt_zoom", c.stored}});
    Reg::loadOpts();
    EXPECT_EQ(Reg::zoom, c.expected) << c.stored.toString();
    // A step runs before the size is read, so that a pending resize can reach the stage.
    platform::Lib::step();
    EXPECT_EQ(stage->stageWidth(), c.expected * 320) << c.stored.toString();
    EXPECT_EQ(stage->stageHeight(), c.expected * 180) << c.stored.toString();
  }
  platform::Lib::shutdown();
}

TEST_F(RegTest, ADamagedSlotStartsWithTheDefaultsAndIsKept) {
  gametest::spill(slot("quelbrand"), "this is no save file");
  Reg::loadOpts();
  expectDefaults();
  EXPECT_EQ(gametest::slurp(slot("quelbrand").string() + ".bad"), "this is no save file");
  // The next save writes a fresh slot beside the kept one.
  Reg::zoom = 1;
  // Zoom 1 is not the default, so reading it back proves that saving works again after the damage.
  Reg::saveOpts();
  game::initGameStatics();
  Reg::loadOpts();
  EXPECT_EQ(Reg::zoom, 1);
  EXPECT_EQ(gametest::slurp(slot("quelbrand").string() + ".bad"), "this is no save file");
}

// An empty slot file once read as a fresh slot: the progress was gone without
// a word and the next save buried the file. It is damage like any other.
TEST_F(RegTest, AnEmptySlotIsKeptAsideAndToldOnce) {
  gametest::spill(slot("quelbrand"), "");
  testing::internal::CaptureStdout();
  Reg::loadOpts();  // binds the slot several times
  EXPECT_EQ(game::menu::LvlData::getTotal(), 0);
  EXPECT_TRUE(game::menu::LvlData::setTotal(3));
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("The save file could not be read"), std::string::npos) << said;
  // One newline in the output of all three calls means one message, although each call needs the
  // slot.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // Existence is checked separately, because the expected content is empty and would say little
  // about whether the file is there.
  ASSERT_TRUE(gametest::fs::exists(slot("quelbrand").string() + ".bad"));
  EXPECT_EQ(gametest::slurp(slot("quelbrand").string() + ".bad"), "");
  EXPECT_EQ(game::menu::LvlData::getTotal(), 3);
}

TEST_F(RegTest, TheSlotMayHoldTheGamesSaveRecordsAndNoOtherClass) {
  game::AchievementsMgr::init();
  game::AchievementsMgr::instances[1]->crushDeaths = 7;
  game::AchievementsMgr::instances[1]->lvlsInARow = 4;
  // No save is called here: storing the achievement has to write the slot itself, with the
  // counters of instance 1.
  game::AchievementsMgr::onAchievementStored("DEFEAT_ORC");
  game::initGameStatics();
  Reg::loadAchievements();
  EXPECT_EQ(game::AchievementsMgr::instances[1]->crushDeaths, 7);
  EXPECT_EQ(game::AchievementsMgr::instances[1]->lvlsInARow, 0);  // starts anew each run
  EXPECT_TRUE(game::AchievementsMgr::achievementsMap["DEFEAT_ORC"]);

  // Another registered class in the file makes it unreadable: it is kept
  // aside and the options start from their defaults.
  auto level = gx::make<game::menu::LvlData>();
  auto data = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"opt_zoom", 3}, {"level", gx::Dynamic(level)}});
  // The real writer makes the text, so the file is well formed and the class inside it is the only
  // reason to refuse it.
  const std::string text = gx::util::GxSaveWriter::write(gx::Dynamic(data));
  gametest::spill(slot("quelbrand"), text);
  Reg::loadOpts();
  // The readable opt_zoom of 3 is not salvaged: one refused class discards the whole file.
  EXPECT_EQ(Reg::zoom, 2);
  EXPECT_EQ(gametest::slurp(slot("quelbrand").string() + ".bad"), text);
}

// A slot whose top value was one of the game's save records once stopped all
// saving for good: options, progress and achievements were dropped at every
// save without a word. It is kept aside, and everything saves again.
TEST_F(RegTest, ARecordInTheSlotsPlaceIsKeptAsideAndEverythingSavesAfterwards) {
  game::AchievementsMgr::init();
  // This class is accepted as a value inside the slot, but the slot's top value has to be a plain
  // record.
  auto stored = gx::make<game::AchievementsSaveData>();
  stored->crushDeaths = 3;
  const std::string text = gx::util::GxSaveWriter::write(gx::Dynamic(stored));
  gametest::spill(slot("quelbrand"), text);
  testing::internal::CaptureStdout();
  Reg::loadOpts();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "The save file could not be read, so the progress and settings kept in it start "
            "again. The old file was kept as " +
                (dir / "saves" / "quelbrand.sol.bad").string() +
                ". Technical reason: Invalid object\n");
  EXPECT_EQ(gametest::slurp(slot("quelbrand").string() + ".bad"), text);

  Reg::zoom = 1;
  // Three separate writers share the slot, so each must keep what the others stored; all three
  // values are read back after the restart.
  EXPECT_TRUE(Reg::saveOpts());
  EXPECT_TRUE(game::menu::LvlData::setTotal(12));
  game::AchievementsMgr::instances[0]->crushDeaths = 5;
  EXPECT_TRUE(game::AchievementsMgr::save());
  game::initGameStatics();
  Reg::loadOpts();
  Reg::loadAchievements();
  EXPECT_EQ(Reg::zoom, 1);
  EXPECT_EQ(game::menu::LvlData::getTotal(), 12);
  EXPECT_EQ(game::AchievementsMgr::instances[0]->crushDeaths, 5);
}

// Where progress is saved, a slot that cannot be written is told to the
// game, and logged once.
TEST_F(RegTest, SavesThatFailAreReportedToTheGame) {
  Reg::loadOpts();
  gametest::fs::remove(slot("quelbrand"));
  gametest::fs::create_directories(slot("quelbrand"));  // a folder where the file belongs
  testing::internal::CaptureStdout();
  // All three saves return false, yet the log compared below holds a single line: later failures
  // are returned but not logged again.
  EXPECT_FALSE(Reg::saveOpts());
  EXPECT_FALSE(game::menu::LvlData::setTotal(3));
  EXPECT_FALSE(game::AchievementsMgr::save());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Could not open the save slot quelbrand: Cannot open " +
                platform::SharedObject::getStorageDirectory() + "//quelbrand.sol: not a file\n");
}

TEST_F(RegTest, SavingControlsReplacesWhatIsNoArray) {
  store({{"controls", 42}});
  auto pad = gx::make<game::util::GamePad>(2, "LEFT", "UP", "RIGHT", "DOWN");
  pad->keys->stopKey = "Q";
  pad->save();
  ASSERT_TRUE(gx::GxG::save->bind("quelbrand"));
  gx::Array* controls = gx::GxG::save->data.asRecord()->get("controls").asArray();
  ASSERT_TRUE(controls);
  ASSERT_EQ(controls->length(), 4);
  // Saving pad 2 fills only its own place; the place of pad 0, which was never saved, stays null.
  EXPECT_TRUE(controls->get(0).isNull());
  EXPECT_EQ(controls->get(2).asRecord()->get("stopKey").toString(), "Q");
  gx::GxG::save->destroy();

  // A new pad takes its saved keys over the ones passed in: stopKey is Q, not LEFT.
  auto again = gx::make<game::util::GamePad>(2, "LEFT", "UP", "RIGHT", "DOWN");
  EXPECT_EQ(again->keys->stopKey, "Q");
  EXPECT_EQ(again->keys->jumpKey, "UP");
  // A null entry leaves the pad with the keys it was made with.
  auto first = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
  EXPECT_EQ(first->keys->stopKey, "A");
}

TEST_F(RegTest, GameModeAndEventsWithoutALevel) {
  EXPECT_TRUE(Reg::scores.empty());
  Reg::startGameMode(Reg::RACE);
  EXPECT_EQ(Reg::gameMode, Reg::RACE);
  EXPECT_EQ(Reg::scores, (std::vector<std::int32_t>{0, 0, 0, 0}));
  Reg::loadAchievements();
  // No play state runs: every manager ignores the events.
  Reg::sendEvent(game::AchievementEvent::NewLvl);
  // No player has the number 7 or -1. Nothing is compared after these calls; the test passes if
  // they return normally.
  Reg::sendPlayerEvent(game::AchievementEvent::PlayerDead, 7);
  Reg::sendPlayerEvent(game::AchievementEvent::PlayerDead, -1);
  Reg::updateAchievements(0.5);
}

}  // namespace
