/*
 * Presses simulated keys and controller buttons, steps the game, and checks which source a GamePad
 * answers from: the player's own keys, a bound controller, or for the single player the arrows and
 * the controller used last. One table of actions drives the key, controller and single-player
 * tests, so the same queries are compared under each source. The later tests go through the save
 * slot: a setter or a stored value changes it, and a fresh GamePad for the same index shows what
 * is read back. Order matters throughout, since a query reflects the last step run.
 */
#include "game/util/GamePad.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/util/PadFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace {

using game::util::GamePad;
using platform::ControllerButton;
using Query = bool (GamePad::*)() const;

// The six actions: the query, the default key of player 1, the extra key of
// the single player, whether it answers while held, and its controller
// button.
struct Action {
  const char* name;
  // A member pointer, so one loop can put each query to whichever GamePad the test holds.
  Query query;
  const char* lobbyKey;
  const char* arrow;
  // This describes keys. With a bound controller the "just pressed" stop queries keep answering
  // while the button is down.
  bool held;
  ControllerButton button;
};
// Left stop, and likewise right stop, appears twice with the same key and button, so those rows
// differ just in whether a held key still answers.
const Action kActions[] = {
    {"pressedStop", &GamePad::pressedStop, "H", "LEFT", true, ControllerButton::DPAD_LEFT},
    {"pressedRightStop", &GamePad::pressedRightStop, "K", "RIGHT", true,
     ControllerButton::DPAD_RIGHT},
    {"justPressedStop", &GamePad::justPressedStop, "H", "LEFT", false, ControllerButton::DPAD_LEFT},
    {"justPressedRightStop", &GamePad::justPressedRightStop, "K", "RIGHT", false,
     ControllerButton::DPAD_RIGHT},
    {"justPressedJump", &GamePad::justPressedJump, "U", "UP", false, ControllerButton::Y},
    {"justPressedElectrocute", &GamePad::justPressedElectrocute, "J", "DOWN", false,
     ControllerButton::DPAD_DOWN},
};

class GamePadTest : public gametest::PadFixture {
 protected:
  // A key (or button) goes down before the step it is seen in.
  void key(const std::string& name, bool down) {
    if (down)
      run->pressKey(name);
    else
      run->releaseKey(name);
    // Each call costs one step: a query right after it sees the step of the press, and one more
    // frame turns the press into a hold.
    run->frame();
  }
  void button(std::int32_t handle, ControllerButton b, bool down) {
    if (down)
      run->pressButton(handle, b);
    else
      run->releaseButton(handle, b);
    run->frame();
  }
  // The slot's "controls" as written.
  static gx::Dynamic savedControls() {
    // EXPECT, because the ASSERT macros return without a value and this helper has to return one.
    // The controls are fetched while the slot is bound, then the slot is closed before the caller
    // looks at them.
    EXPECT_TRUE(gx::GxG::save->bind("quelbrand"));
    gx::Dynamic controls = gx::GxG::save->data.asRecord()->get("controls");
    gx::GxG::save->close();
    return controls;
  }
  // A failed ASSERT in here leaves the helper but not the calling test, which runs on with
  // whatever the slot holds.
  static void storeControls(const gx::Dynamic& controls) {
    ASSERT_TRUE(gx::GxG::save->bind("quelbrand"));
    gx::GxG::save->data.asRecord()->set("controls", controls);
    ASSERT_TRUE(gx::GxG::save->close());
  }
  // The order is stop, jump, right stop, restart, as in the default rows. The saved record lists
  // jump first, so the two orders must not be mixed up.
  static std::array<std::string, 4> keysOf(const GamePad& gp) {
    return {gp.keys->stopKey, gp.keys->jumpKey, gp.keys->stopRightKey, gp.keys->electrocuteKey};
  }
};

TEST_F(GamePadTest, EachPlayerIndexHasItsDefaultRow) {
  using Row = std::array<std::string, 4>;
  const Row numpad = {"NUMPADFOUR", "NUMPADEIGHT", "NUMPADSIX", "NUMPADFIVE"};
  // Indexes 0 to 3 have a row each; 4 and -1 lie outside the four players and get the same numpad
  // row as 3.
  const std::pair<std::int32_t, Row> rows[] = {{0, {"A", "W", "D", "S"}},
                                               {1, {"H", "U", "K", "J"}},
                                               {2, {"LEFT", "UP", "RIGHT", "DOWN"}},
                                               {3, numpad},
                                               {4, numpad},
                                               {-1, numpad}};
  for (const auto& [idx, row] : rows) {
    auto gp = GamePad::forPlayer(idx);
    EXPECT_EQ(gp->idx, idx);
    EXPECT_EQ(keysOf(*gp), row) << idx;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((Row{gp->keys->defaultStopKey, gp->keys->defaultJumpKey,
                   gp->keys->defaultStopRightKey, gp->keys->defaultElectrocuteKey}),
              row);
    EXPECT_FALSE(gp->isSinglePlayer);
    EXPECT_FALSE(gp->hasGamepad());
    EXPECT_EQ(gp->gp, nullptr);
    EXPECT_EQ(gp->getControllerID(), -1);
    EXPECT_EQ(gp->getStopKeyName(), row[0]);
    EXPECT_EQ(gp->getJumpKeyName(), row[1]);
    EXPECT_EQ(gp->getStopRightKeyName(), row[2]);
    EXPECT_EQ(gp->getElectrocuteKeyName(), row[3]);
    EXPECT_FALSE(gp->touchedLeft() || gp->touchingLeft() || gp->touchedRight() ||
                 gp->touchingRight() || gp->swipedDown());
  }
}

TEST_F(GamePadTest, KeysAnswerTheSixActions) {
  auto lobby = GamePad::forPlayer(1);
  for (const Action& a : kActions) {
    EXPECT_FALSE((lobby.get()->*a.query)()) << a.name;
    key(a.lobbyKey, true);
    EXPECT_TRUE((lobby.get()->*a.query)()) << a.name << " on the step of the press";
    // The key is still down on this second step. For H, pressedStop stays true while
    // justPressedStop has gone back to false.
    run->frame();
    EXPECT_EQ((lobby.get()->*a.query)(), a.held) << a.name << " while held";
    key(a.lobbyKey, false);
    EXPECT_FALSE((lobby.get()->*a.query)()) << a.name;
    // A lobby player's own keys only: the arrows are the single player's.
    key(a.arrow, true);
    EXPECT_FALSE((lobby.get()->*a.query)()) << a.name;
    key(a.arrow, false);
  }
  // Key names are matched whatever their case.
  lobby->setStopKey("b");
  key("B", true);
  EXPECT_TRUE(lobby->pressedStop());
  key("B", false);
}

TEST_F(GamePadTest, ABoundControllerAnswersInPlaceOfTheKeys) {
  auto lobby = GamePad::forPlayer(1);
  const std::int32_t handle = plug();
  const auto pad = padOf(handle);
  lobby->setGamepad(pad);
  EXPECT_TRUE(lobby->hasGamepad());
  EXPECT_EQ(lobby->getControllerID(), pad->id);
  // With a controller bound, the names come from its buttons and no longer from the key row, where
  // stop would read "H".
  EXPECT_EQ(lobby->getStopKeyName(), "LEFT");
  EXPECT_EQ(lobby->getJumpKeyName(), "ABXY");
  EXPECT_EQ(lobby->getStopRightKeyName(), "RIGHT");
  EXPECT_EQ(lobby->getElectrocuteKeyName(), "DOWN");
  for (const Action& a : kActions) {
    key(a.lobbyKey, true);
    EXPECT_FALSE((lobby.get()->*a.query)()) << a.name << ": keys are not read";
    key(a.lobbyKey, false);
    button(handle, a.button, true);
    // Jump is edge-triggered; the others read held buttons, so they answer
    // from the step after the press on, "just pressed" or not.
    const bool jump = a.query == &GamePad::justPressedJump;
    // Over the three checks jump reads true, false, false, and each other action false, true,
    // true. Testing a stop on the step of its press would therefore fail.
    EXPECT_EQ((lobby.get()->*a.query)(), jump) << a.name << " on the step of the press";
    run->frame();
    EXPECT_EQ((lobby.get()->*a.query)(), !jump) << a.name << " while held";
    run->frame();
    EXPECT_EQ((lobby.get()->*a.query)(), !jump) << a.name << " while held";
    button(handle, a.button, false);
    EXPECT_FALSE((lobby.get()->*a.query)()) << a.name;
  }
  // The pad queries ask the pad they are given.
  button(handle, ControllerButton::X, true);
  // Asked on the step of the press because jump is edge-triggered. The null call is false although
  // a pressed controller is bound, so for a lobby player the argument decides, not the binding.
  EXPECT_TRUE(lobby->gpJump(pad.get()));
  EXPECT_FALSE(lobby->gpJump(nullptr));
  EXPECT_EQ(lobby->getGP(pad.get()), pad.get());
  lobby->setGamepad(nullptr);
  EXPECT_FALSE(lobby->hasGamepad());
}

TEST_F(GamePadTest, AnUnpluggedControllerGivesWayToTheKeysAfterTheCheck) {
  auto lobby = GamePad::forPlayer(1);
  const std::int32_t handle = plug();
  const auto pad = padOf(handle);
  lobby->setGamepad(pad);
  run->removeController(handle);
  run->frame();
  EXPECT_FALSE(pad->connected);
  // Until the check, the mapping reads the unplugged controller: nothing.
  key("H", true);
  // H is down, yet the binding still shuts out the keys: losing the connection does not by itself
  // bring them back.
  EXPECT_FALSE(lobby->pressedStop());
  EXPECT_EQ(lobby->getControllerID(), pad->id);
  lobby->checkController();
  EXPECT_FALSE(lobby->hasGamepad());
  // The pointer outlives the check, so a non-null gp does not mean that a controller is in use;
  // hasGamepad() tells that.
  EXPECT_EQ(lobby->gp, pad);
  EXPECT_EQ(lobby->getControllerID(), -1);
  // H has been held since before the check, so it answers at once, without a new press or another
  // step.
  EXPECT_TRUE(lobby->pressedStop());
  key("H", false);
  key("LEFT", true);
  // LEFT is an arrow, and falling back to the keys gives this player its own row alone.
  EXPECT_FALSE(lobby->pressedStop());
  // A connected controller is kept.
  auto other = GamePad::forPlayer(2);
  other->setGamepad(padOf(plug()));
  other->checkController();
  EXPECT_TRUE(other->hasGamepad());
}

TEST_F(GamePadTest, TheSinglePlayerAlsoAnswersToArrowsAndTheLastActiveController) {
  auto single = GamePad::forPlayer(0);
  // Set by hand, since forPlayer leaves it false even for index 0.
  single->isSinglePlayer = true;
  for (const Action& a : kActions) {
    EXPECT_FALSE((single.get()->*a.query)()) << a.name << ": no key, no controller ever";
    key(a.arrow, true);
    EXPECT_TRUE((single.get()->*a.query)()) << a.name;
    key(a.arrow, false);
  }
  key("A", true);
  EXPECT_TRUE(single->pressedStop());
  key("A", false);

  // No key down: the controller used last answers, bound or not.
  plug();
  // Two controllers are plugged in and just the second is used, which tells "used last" from
  // "plugged in first".
  const std::int32_t second = plug();
  button(second, ControllerButton::DPAD_RIGHT, true);
  // The right stop reads a held button, so it needs one step beyond the press that button()
  // already ran.
  run->frame();
  EXPECT_TRUE(single->pressedRightStop());
  // For the single player null stands for the controller used last, where a lobby player gets
  // false.
  EXPECT_TRUE(single->gpStopRight(nullptr));
  EXPECT_EQ(single->getGP(nullptr), padOf(second).get());
  single->setGamepad(padOf(second));
  EXPECT_TRUE(single->pressedRightStop());
  key("D", true);
  EXPECT_TRUE(single->pressedRightStop());
  button(second, ControllerButton::DPAD_RIGHT, false);
  // D is still down here, so the true result just before came from the button and not from the
  // key.
  EXPECT_FALSE(single->pressedRightStop()) << "with a controller in use, keys are not read";
}

TEST_F(GamePadTest, FourKeysAreSavedPerPlayerAndReadBack) {
  auto third = GamePad::forPlayer(2);
  // The setter writes the slot by itself; the test makes no separate save call before reading it
  // back.
  third->setJumpKey("Q");
  const gx::Dynamic saved = savedControls();
  gx::Array* controls = saved.asArray();
  ASSERT_NE(controls, nullptr);
  ASSERT_EQ(controls->length(), 4);
  // The array has one entry per player index. Players who have saved nothing stay null, and a null
  // entry gives the default row, as the check of player 0 below shows.
  for (int i : {0, 1, 3}) EXPECT_TRUE(controls->get(i).isNull()) << i;
  gx::Record* record = controls->get(2).asRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->fieldNames(),
            (std::vector<std::string>{"jumpKey", "stopKey", "stopRightKey", "electrocuteKey"}));
  EXPECT_EQ(record->get("jumpKey").toString(), "Q");
  EXPECT_EQ(record->get("stopKey").toString(), "LEFT");
  EXPECT_EQ(keysOf(*GamePad::forPlayer(0)), (std::array<std::string, 4>{"A", "W", "D", "S"}));

  // The restart key is saved with the others, and a slot written before it
  // was saved (no "electrocuteKey") keeps its default.
  auto first = GamePad::forPlayer(0);
  // Assigned directly, past the setter. The setter on the next line saves the whole set of four,
  // so Z reaches the slot together with X.
  first->keys->stopKey = "Z";
  first->setElectrocuteKey("X");
  EXPECT_EQ(keysOf(*GamePad::forPlayer(0)), (std::array<std::string, 4>{"Z", "W", "D", "X"}));
  first->setStopRightKey("C");
  first->resetControls();
  EXPECT_EQ(keysOf(*first), (std::array<std::string, 4>{"A", "W", "D", "S"}));
  // A fresh read gives the defaults too, so the reset has also replaced the Z, C and X that were
  // saved.
  EXPECT_EQ(keysOf(*GamePad::forPlayer(0)), (std::array<std::string, 4>{"A", "W", "D", "S"}));
}

TEST_F(GamePadTest, DamagedControlsLeaveTheKeysAsTheyWere) {
  // Holds two of the four keys: F and G are taken over, while right stop and restart keep D and S.
  auto partial = gx::make<gx::Record>();
  partial->set("stopKey", "F");
  partial->set("jumpKey", "G");
  auto nulls = gx::make<gx::Record>();
  nulls->set("stopKey", gx::Dynamic());
  nulls->set("jumpKey", 7);
  // Three entries for players 0 to 2: a partial record, a string in place of a record, and a
  // record whose values are a null and a number. Each bad part costs no more than its own keys.
  storeControls(gx::Dynamic(gx::make<gx::Array>(
      std::vector<gx::Dynamic>{gx::Dynamic(partial), "text", gx::Dynamic(nulls)})));
  EXPECT_EQ(keysOf(*GamePad::forPlayer(0)), (std::array<std::string, 4>{"F", "G", "D", "S"}));
  EXPECT_EQ(keysOf(*GamePad::forPlayer(1)), (std::array<std::string, 4>{"H", "U", "K", "J"}));
  EXPECT_EQ(keysOf(*GamePad::forPlayer(2)),
            (std::array<std::string, 4>{"LEFT", "UP", "RIGHT", "DOWN"}));
  EXPECT_EQ(keysOf(*GamePad::forPlayer(3))[0], "NUMPADFOUR");  // past the array's end

  // Controls that are no array at all are replaced by a fresh array of four.
  storeControls("controls");
  auto second = GamePad::forPlayer(1);
  EXPECT_EQ(keysOf(*second), (std::array<std::string, 4>{"H", "U", "K", "J"}));
  second->setStopKey("V");
  const gx::Dynamic saved = savedControls();
  gx::Array* controls = saved.asArray();
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->length(), 4);
  EXPECT_TRUE(controls->get(0).isNull());
  EXPECT_EQ(GamePad::forPlayer(1)->keys->stopKey, "V");
}

// A saved name that no key answers to left its action dead without a word.
// It falls back to that key's default, in the slot too, and one line says
// so once; a name in another case still is a key.
TEST_F(GamePadTest, SavedNamesThatAreNoKeysFallBackToTheDefaultsWithOneLine) {
  auto entry = gx::make<gx::Record>();
  entry->set("jumpKey", "NOSUCHKEY");
  entry->set("stopKey", "");
  // Differs from the default D in case alone, so it counts as a key: it is missing from the
  // printed line and stays lower-case in the slot.
  entry->set("stopRightKey", "d");
  entry->set("electrocuteKey", 5);
  storeControls(gx::Dynamic(gx::make<gx::Array>(std::vector<gx::Dynamic>{gx::Dynamic(entry)})));

  // Capturing has to start before forPlayer, because reading the slot is what prints the line.
  testing::internal::CaptureStdout();
  auto first = GamePad::forPlayer(0);
  // Players are counted from 1 here, so index 0 is "Player 1". The names follow the order of
  // keysOf, not that of the record, and the number 5 is shown as text.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Player 1's saved controls name no key for stop (\"\"), jump (\"NOSUCHKEY\"), "
            "restart (\"5\"); the default keys are used instead: A, W, S\n");
  EXPECT_EQ(keysOf(*first), (std::array<std::string, 4>{"A", "W", "d", "S"}));
  key("W", true);
  EXPECT_TRUE(first->justPressedJump());
  key("W", false);
  key("A", true);
  EXPECT_TRUE(first->pressedStop());
  key("A", false);

  // The slot holds the defaults now: the next reading says nothing.
  const gx::Dynamic controls = savedControls();
  gx::Record* saved = controls.asArray()->get(0).asRecord();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->get("jumpKey").toString(), "W");
  EXPECT_EQ(saved->get("stopRightKey").toString(), "d");
  testing::internal::CaptureStdout();
  EXPECT_EQ(keysOf(*GamePad::forPlayer(0)), (std::array<std::string, 4>{"A", "W", "d", "S"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
