#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MenuFixture.h"
#include "Golden.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/ControlsMenu.h"
#include "game/menu/multi/GameModeMenu.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/MultiMenuSubMenu.h"
#include "game/menu/multi/Skin.h"
#include "game/menu/multi/SkinDisplay.h"
#include "game/util/GamePad.h"
#include "game/util/KeyBinding.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "gx/util/GxRandom.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"

namespace {

using game::menu::multi::CharacterSelector;
using game::menu::multi::ControlsMenu;
using game::menu::multi::GameModeMenu;
using game::menu::multi::MultiMenu;
using game::menu::multi::MultiMenuSubMenu;
using game::menu::multi::Skin;

// The default join keys of the four slots: stop, jump, stop right.
const std::vector<std::vector<std::string>> SLOT_KEYS = {
    {"A", "W", "D"},
    {"H", "U", "K"},
    {"LEFT", "UP", "RIGHT"},
    {"NUMPADFOUR", "NUMPADEIGHT", "NUMPADSIX"},
};

class LobbyTest : public gametest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    game::Translation::load();
    game::Translation::setLang(game::Translation::ENGLISH);
  }
  MultiMenu* openLobby() {
    MultiMenu* lobby = open(gx::make<MultiMenu>());
    settle();
    return lobby;
  }
  CharacterSelector& slot(int i) const { return *MultiMenu::selectors.at(i); }
  void stop(int i) { tap(SLOT_KEYS[i][0]); }
  void jump(int i) { tap(SLOT_KEYS[i][1]); }
  void stopRight(int i) { tap(SLOT_KEYS[i][2]); }
  // The controls pages, opened through the lobby's menu; null when they do
  // not open.
  ControlsMenu* openControls(MultiMenu* lobby) {
    tap("ENTER");
    run->frames(30);
    auto* sub = dynamic_cast<MultiMenuSubMenu*>(lobby->subState.get());
    if (!sub) return nullptr;
    settle();
    sub->onOptions();
    run->frames(3);
    auto* pages = dynamic_cast<ControlsMenu*>(lobby->subState.get());
    settle();
    return pages;
  }
  // Long enough for any drop or hop to land.
  void land() { run->frames(40); }
  std::string skinOf(int i) const { return Skin::skins.at(slot(i).display->idx)->asset; }
};

TEST_F(LobbyTest, AFreshLobbyHasFourEmptySlotsWithTheirFirstSkins) {
  openLobby();
  ASSERT_EQ(MultiMenu::setups.size(), 4u);
  ASSERT_EQ(MultiMenu::selectors.size(), 4u);
  const char* first[] = {"quelbrand", "squire", "jester", "hooded"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(slot(i).joined);
    EXPECT_EQ(MultiMenu::setups[i]->asset, first[i]);
    EXPECT_EQ(slot(i).gp.get(), MultiMenu::setups[i]->gp.get());
    EXPECT_FALSE(slot(i).prev->get_enabled());
    EXPECT_EQ(slot(i).get_width(), 76);
  }
  EXPECT_NE(slot(0).notice->get_text().find("A / W / D"), std::string::npos)
      << slot(0).notice->get_text();
  EXPECT_LT(slot(0).x, slot(1).x);
  EXPECT_EQ(slot(1).x - slot(0).x, 80) << "slots 4 px apart";
}

TEST_F(LobbyTest, EachOfTheThreeKeysJoinsItsOwnSlotAndTheCharacterDropsIn) {
  openLobby();
  stop(0);
  jump(1);
  stopRight(2);
  EXPECT_TRUE(slot(0).joined);
  EXPECT_TRUE(slot(1).joined);
  EXPECT_TRUE(slot(2).joined);
  EXPECT_FALSE(slot(3).joined);
  EXPECT_TRUE(MultiMenu::setups[1]->joined);
  EXPECT_TRUE(slot(0).display->tweening) << "still dropping";
  land();
  EXPECT_FALSE(slot(0).display->tweening);
  EXPECT_EQ(slot(0).display->y, slot(0).display->savedY);
  EXPECT_TRUE(slot(0).display->shookScreen);
  EXPECT_TRUE(slot(0).prev->get_enabled());
  EXPECT_GE(plays("thumper_impact"), 1);
}

TEST_F(LobbyTest, ControllersJoinTheFourthSecondThirdAndFirstSlotsInTurn) {
  openLobby();
  stop(3);  // a keyboard player in the 4th slot does not keep its controller away
  auto owner = [&](std::int32_t handle) {
    const auto id = run->controllerDevice(handle);
    for (int i = 0; i < 4; ++i)
      if (slot(i).gp->hasGamepad() && slot(i).gp->getControllerID() == id) return i;
    return -1;
  };
  std::vector<std::int32_t> handles;
  for (int n = 0; n < 5; ++n) {
    handles.push_back(run->addController(platform::ControllerFamily::XINPUT));
    run->frame();
    run->pressButton(handles.back(), platform::ControllerButton::B);
    run->frame();
    run->releaseButton(handles.back(), platform::ControllerButton::B);
    run->frame();
  }
  EXPECT_EQ(owner(handles[0]), 3);
  EXPECT_EQ(owner(handles[1]), 1);
  EXPECT_EQ(owner(handles[2]), 2);
  EXPECT_EQ(owner(handles[3]), 0);
  EXPECT_EQ(owner(handles[4]), -1) << "a fifth controller is ignored";
  // Pressing an owned controller again moves nothing.
  run->pressButton(handles[1], platform::ControllerButton::B);
  run->frames(2);
  EXPECT_EQ(owner(handles[1]), 1);
}

TEST_F(LobbyTest, SkinsCycleBothWaysWithWrapThroughTheLeaveEntry) {
  openLobby();
  stop(0);
  land();
  stop(0);  // from the first skin back to the leave entry
  land();
  EXPECT_EQ(slot(0).display->idx, Skin::cancelIdx());
  EXPECT_EQ(slot(0).ready->get_text(), "Leave");
  EXPECT_EQ(MultiMenu::setups[0]->asset, "cancel");
  stopRight(0);
  land();
  EXPECT_EQ(slot(0).display->idx, 0);
  EXPECT_EQ(slot(0).ready->get_text(), "Ready");
  stopRight(0);
  land();
  EXPECT_EQ(skinOf(0), "squire");
  EXPECT_EQ(MultiMenu::setups[0]->asset, "squire");
}

TEST_F(LobbyTest, KeysPressedDuringAHopAreIgnoredAndTheSheetChangesInTheAir) {
  openLobby();
  stop(1);
  land();
  stopRight(1);
  auto& display = *slot(1).display;
  EXPECT_EQ(display.idx, 2);
  EXPECT_EQ(MultiMenu::setups[1]->asset, "squire") << "the sheet changes on the way up";
  stopRight(1);
  EXPECT_EQ(display.idx, 2) << "ignored in the air";
  run->frames(5);
  EXPECT_EQ(MultiMenu::setups[1]->asset, "jester");
  EXPECT_LT(display.y, display.savedY) << "still in the air";
}

TEST_F(LobbyTest, ATakenSkinShowsAsASilhouetteAndCannotBeReadiedUntilFreed) {
  openLobby();
  stop(0);
  stop(1);
  land();
  stop(1);  // squire -> quelbrand, the skin of slot 1
  land();
  ASSERT_EQ(skinOf(1), "quelbrand");
  jump(0);
  EXPECT_TRUE(slot(0).display->chosen);
  EXPECT_TRUE(Skin::skins[0]->locked);
  EXPECT_EQ(slot(0).ready->get_text(), "Cancel");
  run->frame();
  auto& other = *slot(1).display;
  EXPECT_DOUBLE_EQ(other.alpha, 0.8);
  EXPECT_EQ(other.color & 0xffffff, 0) << "black";
  jump(1);
  EXPECT_FALSE(other.chosen) << "held by slot 1";
  // Slot 1 cancels: its runner leaves, a copy drops in, the skin is free.
  auto runner = slot(0).display;
  jump(0);
  EXPECT_TRUE(runner->runningAway);
  EXPECT_NE(slot(0).display.get(), runner.get());
  EXPECT_FALSE(Skin::skins[0]->locked);
  run->frame();
  EXPECT_DOUBLE_EQ(slot(1).display->alpha, 1);
  land();
  jump(1);
  EXPECT_TRUE(slot(1).display->chosen);
}

TEST_F(LobbyTest, AReadyRunnerLapsTheScreenAndACancelledOneLeavesIt) {
  openLobby();
  stop(0);
  land();
  jump(0);
  auto runner = slot(0).display;
  bool wrapped = false;
  double last = runner->x;
  for (int n = 0; n < 300 && !wrapped; ++n) {
    run->frame();
    wrapped = runner->x < last;
    last = runner->x;
  }
  EXPECT_TRUE(wrapped) << "came back from the left edge";
  EXPECT_LE(runner->x, 0);
  jump(0);
  for (int n = 0; n < 300 && runner->exists; ++n) run->frame();
  EXPECT_FALSE(runner->exists) << "killed at the right edge";
}

TEST_F(LobbyTest, LeavingFromTheLeaveEntryFliesAwayAndTheNextJoinShowsTheFirstSkin) {
  openLobby();
  stopRight(2);
  land();
  for (int n = 0; n < 6; ++n) {
    stopRight(2);
    land();
  }
  ASSERT_EQ(slot(2).display->idx, Skin::cancelIdx());
  auto flier = slot(2).display;
  jump(2);
  EXPECT_FALSE(slot(2).joined);
  EXPECT_FALSE(MultiMenu::setups[2]->joined);
  EXPECT_EQ(MultiMenu::setups[2]->asset, "jester");
  run->frames(65);
  EXPECT_FALSE(flier->exists) << "gone after 1 s";
  jump(2);
  EXPECT_TRUE(slot(2).joined);
  EXPECT_EQ(skinOf(2), "jester");
}

// A player leaves and the lobby is left for the main menu while the flier
// is still on its way up: once its second is over the main menu shows
// exactly as when it opens from nowhere, with nothing of the lobby left on
// the screen.
TEST_F(LobbyTest, AFlyAwayEndingAfterTheLobbyIsGoneTouchesNothing) {
  // The main menu 80 frames (past the flier's second) after it was asked
  // for, its clouds drawn from the same random numbers each time.
  const auto mainMenuShot = [&] {
    gx::util::GxRandom::set_globalSeed(7);
    gx::GxG::switchState(gx::make<game::menu::MenuBackground>(gx::make<game::menu::MainMenu>()));
    run->frames(80);
    EXPECT_NE(screen<game::menu::MainMenu>(), nullptr);
    return run->stage().capture();
  };
  openLobby();
  stop(0);
  land();
  stop(0);
  land();
  const gx::Ref<game::menu::multi::SkinDisplay> flier = slot(0).display;
  jump(0);  // leaves: the flier's timer runs for 1 s
  ASSERT_NE(slot(0).display, flier) << "a new character waits in the slot";
  ASSERT_LT(flier->velocity->y, 0) << "flying away";
  const gx::Ref<platform::BitmapData> afterLobby = mainMenuShot();
  const gx::Ref<platform::BitmapData> alone = mainMenuShot();
  ASSERT_TRUE(afterLobby && alone);
  ASSERT_EQ(afterLobby->width(), alone->width());
  ASSERT_EQ(afterLobby->height(), alone->height());
  int differing = 0;
  for (int y = 0; y < alone->height(); ++y)
    for (int x = 0; x < alone->width(); ++x)
      differing += afterLobby->getPixel32(x, y) != alone->getPixel32(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(LobbyTest, OneReadyPlayerAloneNeverStartsTheCountdown) {
  MultiMenu* lobby = openLobby();
  stop(0);
  land();
  jump(0);
  run->frames(600);
  EXPECT_FALSE(lobby->countingDown);
  stop(1);
  land();
  EXPECT_FALSE(lobby->countingDown) << "two joined, one ready";
}

TEST_F(LobbyTest, TwoReadyPlayersStartTheCountdownAndTheModeChoiceOpensAbout6Point4sLater) {
  MultiMenu* lobby = openLobby();
  stop(0);
  stop(1);
  land();
  jump(0);
  const int gems = plays("gem");
  jump(1);
  EXPECT_TRUE(lobby->countingDown);
  EXPECT_EQ(plays("gem"), gems + 1);
  int frames = 0;
  while (!dynamic_cast<GameModeMenu*>(lobby->subState.get()) && frames < 1000) {
    run->frame();
    ++frames;
  }
  // 5.6 s of messages, 0.5 s of white, 0.33 s of fade-out: about 6.4 s.
  EXPECT_NEAR(frames * 0.016, 6.4, 0.25);
  EXPECT_GE(plays("gem"), gems + 4);
}

TEST_F(LobbyTest, EachModeResetsTheScoresOpensTheMatchsSelectionAndBackKeepsEveryoneReady) {
  MultiMenu* lobby = openLobby();
  stop(0);
  stop(1);
  land();
  jump(0);
  jump(1);
  GameModeMenu* modes = nullptr;
  for (int n = 0; n < 1000 && !modes; ++n) {
    run->frame();
    modes = dynamic_cast<GameModeMenu*>(lobby->subState.get());
  }
  ASSERT_TRUE(modes);
  settle();
  const struct {
    const char* name;
    void (GameModeMenu::*pick)();
    std::int32_t mode;
  } picks[] = {{"JOURNEY", &GameModeMenu::onJourney, game::Reg::JOURNEY},
               {"RACE", &GameModeMenu::onRace, game::Reg::RACE},
               {"MARATHON", &GameModeMenu::onMarathon, game::Reg::MARATHON}};
  for (const auto& p : picks) {
    SCOPED_TRACE(p.name);
    game::Reg::scores = {1, 2, 1, 0};  // a finished match
    (modes->*p.pick)();
    run->frames(3);
    EXPECT_EQ(game::Reg::gameMode, p.mode);
    EXPECT_EQ(game::Reg::scores, (std::vector<std::int32_t>{0, 0, 0, 0}));
    auto* selection = dynamic_cast<game::menu::LvlMenu*>(modes->subState.get());
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->isMultiSelectContext);
    EXPECT_FALSE(selection->isMultiInGameContext);
    settle();
    selection->onBack();  // back to the mode choice
    run->frames(3);
    EXPECT_FALSE(modes->subState);
    settle();
    EXPECT_EQ(modes->alpha, 1);
  }

  const int gems = plays("gem");
  modes->onBack();
  run->frames(60);
  EXPECT_FALSE(lobby->subState);
  EXPECT_EQ(lobby->alpha, 1);
  EXPECT_TRUE(slot(0).display->chosen);
  EXPECT_TRUE(slot(1).display->chosen);
  EXPECT_TRUE(lobby->countingDown);
  EXPECT_EQ(plays("gem"), gems) << "no new countdown";
}

TEST_F(LobbyTest, ACancelDuringTheCountdownStopsItAndReadyingAgainRestartsIt) {
  MultiMenu* lobby = openLobby();
  stop(0);
  stop(1);
  land();
  jump(0);
  jump(1);
  run->frames(100);  // into "Starting in 3..."
  jump(1);
  EXPECT_FALSE(lobby->countingDown);
  ASSERT_TRUE(lobby->curFlyText);
  EXPECT_FALSE(lobby->curFlyText->onEnd) << "WAITING_READY ends nothing";
  run->frames(400);
  EXPECT_FALSE(lobby->subState) << "the cancelled chain never reaches the mode choice";
  land();
  jump(1);
  EXPECT_TRUE(lobby->countingDown);
}

TEST_F(LobbyTest, EnterOpensTheLobbyMenuAndUnreadiesEverybody) {
  MultiMenu* lobby = openLobby();
  stop(0);
  stop(1);
  land();
  jump(0);
  jump(1);
  tap("ENTER");
  EXPECT_TRUE(lobby->closing);
  EXPECT_FALSE(lobby->countingDown);
  EXPECT_FALSE(slot(0).display->chosen);
  EXPECT_FALSE(Skin::skins[0]->locked);
  tap("ENTER");  // again while fading: nothing more
  run->frames(30);
  auto* sub = dynamic_cast<MultiMenuSubMenu*>(lobby->subState.get());
  ASSERT_TRUE(sub);
  EXPECT_FALSE(lobby->closing);
  settle();
  sub->onResume();
  run->frames(30);
  EXPECT_FALSE(lobby->subState);
  EXPECT_TRUE(slot(0).joined);
  EXPECT_TRUE(slot(0).active);
  EXPECT_EQ(lobby->alpha, 1);
}

TEST_F(LobbyTest, MainMenuFromTheLobbyMenuKeepsThePlayersRecords) {
  MultiMenu* lobby = openLobby();
  stop(2);
  land();
  tap("ENTER");
  run->frames(30);
  auto* sub = dynamic_cast<MultiMenuSubMenu*>(lobby->subState.get());
  ASSERT_TRUE(sub);
  sub->onBack();
  run->frames(3);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  ASSERT_EQ(MultiMenu::setups.size(), 4u);
  EXPECT_TRUE(MultiMenu::setups[2]->joined);
}

TEST_F(LobbyTest, AfterAMatchTheJoinedPlayersDropInAgainWithTheirSkinsNotReady) {
  openLobby();
  stop(0);
  stop(3);
  land();
  stopRight(3);  // hooded -> orcknight
  land();
  jump(3);
  auto gp3 = slot(3).gp;
  open(gx::make<MultiMenu>(true, true));
  ASSERT_EQ(MultiMenu::selectors.size(), 4u);
  EXPECT_TRUE(slot(0).joined);
  EXPECT_TRUE(slot(3).joined);
  EXPECT_FALSE(slot(1).joined);
  EXPECT_EQ(skinOf(3), "orcknight");
  EXPECT_FALSE(slot(3).display->chosen);
  EXPECT_FALSE(Skin::skins[4]->locked);
  EXPECT_EQ(slot(3).gp.get(), gp3.get()) << "the same mapping for the record's whole life";
}

TEST_F(LobbyTest, KeyPagesRebindWithSwapsIgnoreEnterAndEscapeAndSurviveARestart) {
  MultiMenu* lobby = openLobby();
  ControlsMenu* pages = openControls(lobby);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->uis.size(), 4u);
  EXPECT_EQ(pages->uis[1]->title->get_text(), "Player 2");
  // Page wrap: "<-" on page 1 shows page 4, "->" there page 1 again.
  pages->onPrev();
  EXPECT_EQ(pages->curUI, 3);
  EXPECT_EQ(gx::GxG::camera->scroll->y, 540);
  pages->onNext();
  EXPECT_EQ(pages->curUI, 0);

  auto& panel = *pages->uis[0];
  panel.onJumpBtn();
  EXPECT_TRUE(panel.waitingForBind);
  panel.onStopBtn();  // a second row while waiting changes nothing
  EXPECT_EQ(panel.currentlySetting, game::menu::KeybindUI::JUMP);
  run->frame();
  EXPECT_FALSE(pages->keysControl->active) << "the keys go to the panel";
  tap("ENTER");
  tap("ESCAPE");
  EXPECT_TRUE(panel.waitingForBind);
  tap("A");  // stop's key
  EXPECT_FALSE(panel.waitingForBind);
  EXPECT_EQ(slot(0).gp->keys->jumpKey, "A");
  EXPECT_EQ(slot(0).gp->keys->stopKey, "W") << "stop takes jump's old key";

  // A new start of the game reads the same bindings.
  auto again = MultiMenu::createGP(0);
  EXPECT_EQ(again->keys->jumpKey, "A");
  EXPECT_EQ(again->keys->stopKey, "W");
  again->resetControls();

  pages->onBack();
  run->frames(3);
  EXPECT_FALSE(lobby->subState);
  EXPECT_EQ(gx::GxG::camera->scroll->y, 0);
}

// Player 1 could take player 2's key, and one press then moved both. A key
// of another player is refused, with a message naming that player; his keys
// stay as they are, and the panel binds the next free key as usual.
TEST_F(LobbyTest, AKeyOfAnotherPlayerIsRefusedWithAMessageNamingHim) {
  MultiMenu* lobby = openLobby();
  ControlsMenu* pages = openControls(lobby);
  ASSERT_TRUE(pages);
  auto& first = *pages->uis[0];
  first.onJumpBtn();
  run->frame();
  tap("U");  // the second player's jump
  EXPECT_FALSE(first.waitingForBind);
  EXPECT_EQ(slot(0).gp->keys->jumpKey, "W");
  EXPECT_EQ(slot(1).gp->keys->jumpKey, "U");
  ASSERT_TRUE(first.curTakenMsg);
  EXPECT_EQ(first.curTakenMsg->get_text(), "That key belongs to Player 2");

  auto& fourth = *pages->uis[3];
  fourth.onStopBtn();
  run->frame();
  tap("A");  // the first player's stop
  EXPECT_EQ(slot(3).gp->keys->stopKey, "NUMPADFOUR");
  ASSERT_TRUE(fourth.curTakenMsg);
  EXPECT_EQ(fourth.curTakenMsg->get_text(), "That key belongs to Player 1");
  fourth.onStopBtn();
  run->frame();
  tap("Q");
  EXPECT_EQ(slot(3).gp->keys->stopKey, "Q");
  fourth.onResetBtn();

  // Back in the lobby, U joins the second player alone.
  pages->onBack();
  run->frames(30);
  tap("U");
  EXPECT_TRUE(slot(1).joined);
  EXPECT_FALSE(slot(0).joined);
}

TEST_F(LobbyTest, TheFirstPlayerAndTheSinglePlayerShareOneBindingSoNeitherOverwritesTheOther) {
  game::Reg::loadOpts();  // the single player's mapping, as at start
  openLobby();
  ASSERT_TRUE(game::Reg::singlePlayerGP);
  EXPECT_EQ(slot(0).gp->keys, game::Reg::singlePlayerGP->keys);
  EXPECT_NE(slot(1).gp->keys, game::Reg::singlePlayerGP->keys);

  // A lobby rebinding outlives the next options save, which writes the
  // single player's keys into the same entry.
  slot(0).gp->setJumpKey("Q");
  game::Reg::saveOpts();
  EXPECT_EQ(game::Reg::singlePlayerGP->getJumpKeyName(), "Q");
  auto fresh = gx::make<game::util::KeyBinding>(0, "A", "W", "D", "S");
  fresh->load();
  EXPECT_EQ(fresh->jumpKey, "Q");

  // An options rebinding shows in the lobby at once.
  game::Reg::singlePlayerGP->setStopKey("Z");
  run->frame();
  EXPECT_NE(slot(0).notice->get_text().find("Z / Q / D"), std::string::npos)
      << slot(0).notice->get_text();

  // The lobby's first player still answers to its own keys only: the arrows
  // belong to the third.
  tap("LEFT");
  EXPECT_FALSE(slot(0).joined);
  EXPECT_TRUE(slot(2).joined);
  tap("Z");
  EXPECT_TRUE(slot(0).joined);
  game::Reg::singlePlayerGP->resetControls();
}

TEST_F(LobbyTest, TheLobbyWithFourJoinedPlayersMatchesItsGoldenImage) {
  platform::Assets::initialize();
  openLobby();
  for (int i = 0; i < 4; ++i) stop(i);
  land();
  stopRight(1);
  run->frames(120);  // landed, the dust settled
  gametest::expectGolden(
      run->stage().capture(),
      std::string(KESTRANE_SOURCE_DIR) + "/tests/game/menu/golden/lobby_four_players_en.png");
}

}  // namespace
