/*
 * Drives the engine's keyboard with simulated key events and frames, then reads the result from
 * the key table, the pressed, justPressed and justReleased lists, and the queries by name and
 * code. Presses and releases wait for the next frame, so a frame has to come between an event and
 * the state it is meant to show; focus loss, reset and playback act at once. The hot-key cases
 * also watch how key-ups reach the sound. The last case builds a keyboard without fixture or
 * stage.
 */
#include "gx/input/keyboard/GxKeyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/input/InputFixture.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/system/replay/CodeValuePair.h"
#include "platform/KeyboardEvent.h"
#include "platform/Stage.h"

namespace {

namespace GxG = gx::GxG;
using gx::input::keyboard::GxKey;
using gx::input::keyboard::GxKeyboard;
using inputtest::InputTest;

using GxKeyboardTest = InputTest;

// Reads the slot itself to get the exact state, where checkStatus would also match a neighbouring
// one. The code must belong to a key, since the table has empty slots.
std::int32_t stateOf(std::int32_t code) {
  return GxG::keys->_keyList[static_cast<std::size_t>(code)]->current;
}

TEST_F(GxKeyboardTest, AKeyPassesThroughTheFourStatesOneStepEach) {
  struct Step {
    const char* event;  // "down", "up" or none before the frame
    std::int32_t state;
    bool justPressed, pressed, justReleased;
  };
  const Step steps[] = {
      {"down", GxKey::JUST_PRESSED, true, true, false},
      {nullptr, GxKey::PRESSED, false, true, false},
      {nullptr, GxKey::PRESSED, false, true, false},
      {"up", GxKey::JUST_RELEASED, false, false, true},
      {nullptr, GxKey::RELEASED, false, false, false},
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(frame++);
    if (s.event) std::string(s.event) == "down" ? run->pressKey("A") : run->releaseKey("A");
    run->frame();
    EXPECT_EQ(stateOf(GxKey::A), s.state);
    EXPECT_EQ(GxG::keys->justPressed->get_A(), s.justPressed);
    EXPECT_EQ(GxG::keys->pressed->get_A(), s.pressed);
    EXPECT_EQ(GxG::keys->justReleased->get_A(), s.justReleased);
  }
}

TEST_F(GxKeyboardTest, EventsBetweenTwoStepsCombine) {
  // Pressed and released between two steps: seen only as just released.
  run->pressKey("B");
  run->releaseKey("B");
  run->frame();
  EXPECT_EQ(stateOf(GxKey::B), GxKey::JUST_RELEASED);
  EXPECT_FALSE(GxG::keys->pressed->get_B());
  run->frame();
  EXPECT_EQ(stateOf(GxKey::B), GxKey::RELEASED);

  // A repeat before the first step after the press loses the just-pressed
  // step; later repeats keep the key pressed.
  run->pressKey("C");
  run->pressKey("C");
  run->frame();
  EXPECT_EQ(stateOf(GxKey::C), GxKey::PRESSED);
  run->pressKey("C");
  run->frame();
  EXPECT_EQ(stateOf(GxKey::C), GxKey::PRESSED);

  // Released and pressed again while held: just pressed again.
  run->releaseKey("C");
  run->pressKey("C");
  run->frame();
  EXPECT_EQ(stateOf(GxKey::C), GxKey::JUST_PRESSED);
}

// One key is walked through its four states, a frame for each row, so the rows must stay in the
// order in which the key reaches them.
TEST_F(GxKeyboardTest, QueriesMatchInclusively) {
  // For each state the key is in: which asked states match (-2 and 3 never).
  struct Case {
    std::int32_t state;
    std::vector<std::int32_t> matching;
  };
  const Case cases[] = {
      {GxKey::JUST_PRESSED, {GxKey::JUST_PRESSED, GxKey::PRESSED}},
      {GxKey::PRESSED, {GxKey::PRESSED}},
      {GxKey::JUST_RELEASED, {GxKey::JUST_RELEASED, GxKey::RELEASED}},
      {GxKey::RELEASED, {GxKey::RELEASED}},
  };
  run->pressKey("D");
  for (const Case& c : cases) {
    run->frame();
    // The release waits for the next frame, so the checks below still see PRESSED and the next row
    // finds JUST_RELEASED. Without it the key would stay PRESSED and the third row would fail.
    if (c.state == GxKey::PRESSED) run->releaseKey("D");
    ASSERT_EQ(stateOf(GxKey::D), c.state);
    for (std::int32_t asked = -2; asked <= 3; ++asked) {
      bool want = std::find(c.matching.begin(), c.matching.end(), asked) != c.matching.end();
      EXPECT_EQ(GxG::keys->checkStatus(GxKey::D, asked), want) << c.state << " asked " << asked;
      EXPECT_EQ(GxG::keys->checkKeyStatus({"D"}, asked), want) << c.state << " asked " << asked;
    }
  }
}

TEST_F(GxKeyboardTest, QueriesByNameAndByCode) {
  run->pressKey("SPACE");
  run->frame();
  GxKeyboard& keys = *GxG::keys;
  EXPECT_TRUE(keys.anyPressed({"LEFT", "space"})) << "names are upper-cased";
  EXPECT_TRUE(keys.anyJustPressed({"SPACE"}));
  EXPECT_FALSE(keys.anyJustReleased({"SPACE"}));
  // SPACE is still down here, so "ANY" answering false shows that a name list does not give it the
  // meaning it has as a property of the pressed list below.
  for (const std::vector<std::string>& names :
       std::vector<std::vector<std::string>>{{}, {"NO_SUCH_KEY"}, {"ANY"}, {""}, {"LEFT"}})
    EXPECT_FALSE(keys.anyPressed(names)) << (names.empty() ? "(empty)" : names[0]);

  EXPECT_EQ(keys.getKeyCode("SPACE"), 32);
  EXPECT_EQ(keys.getKeyCode("space"), 0) << "as spelled";
  EXPECT_EQ(keys.getKeyCode("NO_SUCH_KEY"), 0);
  EXPECT_TRUE(keys.checkStatus(GxKey::SPACE, GxKey::PRESSED));
  // A key at rest would answer true to RELEASED, so false means that the code has no key. 302 is
  // one past the last slot, 301, while 0 and 300 fall inside the table.
  for (std::int32_t code : {0, -5, 300, 1000, 302})
    EXPECT_FALSE(keys.checkStatus(code, GxKey::RELEASED)) << code;
  EXPECT_TRUE(keys.pressed->check(GxKey::SPACE));
  EXPECT_FALSE(keys.pressed->check(300));

  // The lists' properties by name, as level and menu data reach them.
  gx::Dynamic list(static_cast<gx::Object*>(keys.pressed.get()));
  EXPECT_TRUE(gx::getProperty(list, "SPACE").toBool());
  EXPECT_FALSE(gx::getProperty(list, "ENTER").toBool());
  EXPECT_TRUE(gx::getProperty(list, "ANY").toBool());
}

TEST_F(GxKeyboardTest, FirstInStateScansTheWholeTableExactly) {
  GxKeyboard& keys = *GxG::keys;
  // Z goes down before B, yet B is found first: the scan follows the codes, not the order of the
  // presses.
  run->pressKey("Z");
  run->pressKey("B");
  run->frame();
  EXPECT_EQ(keys.firstJustPressed(), "B");
  EXPECT_EQ(keys.firstPressed(), "") << "a just-pressed key is not pressed here";
  run->frame();
  EXPECT_EQ(keys.firstPressed(), "B");
  EXPECT_EQ(keys.getIsDown().size(), 2u);

  // The slash key is one slot named NUMPADSLASH; both names ask it.
  run->pressKey("SLASH");
  run->frame();
  EXPECT_TRUE(keys.pressed->get_SLASH());
  EXPECT_TRUE(keys.pressed->get_NUMPADSLASH());
  run->releaseKey("SLASH");
  run->frame();
  EXPECT_EQ(keys.firstJustReleased(), "NUMPADSLASH");

  // PRINTSCREEN (301) is beyond the lists' ANY and the record.
  run->releaseKey("Z");
  run->releaseKey("B");
  // One frame brings JUST_RELEASED and the second RELEASED, so Z and B can neither answer for ANY
  // nor appear in the record below.
  run->frames(2);
  run->pressKey("PRINTSCREEN");
  run->frame();
  EXPECT_EQ(keys.firstJustPressed(), "PRINTSCREEN");
  EXPECT_TRUE(keys.checkStatus(301, GxKey::PRESSED));
  EXPECT_FALSE(keys.pressed->get_ANY());
  EXPECT_TRUE(keys.record().empty());
  run->releaseKey("PRINTSCREEN");
  run->frame();
  EXPECT_TRUE(keys.justReleased->get_PRINTSCREEN());
  EXPECT_FALSE(keys.justReleased->get_ANY());
}

TEST_F(GxKeyboardTest, RecordAndPlayback) {
  GxKeyboard& keys = *GxG::keys;
  EXPECT_TRUE(keys.record().empty());
  run->pressKey("A");
  // The second frame turns JUST_PRESSED into PRESSED, the value expected in the record.
  run->frames(2);
  auto records = keys.record();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->code, 65);
  EXPECT_EQ(records[0]->value, GxKey::PRESSED);

  keys.reset();
  // Playback sets the states at once, with no frame in between. The entry for 300, a code without
  // a key, has to be passed over.
  keys.playback({gx::make<gx::system::replay::CodeValuePair>(GxKey::ENTER, GxKey::JUST_PRESSED),
                 gx::make<gx::system::replay::CodeValuePair>(300, GxKey::PRESSED)});
  EXPECT_TRUE(keys.justPressed->get_ENTER());
  EXPECT_EQ(keys._keyList[GxKey::ENTER]->last, GxKey::RELEASED);
}

TEST_F(GxKeyboardTest, ReleasingAHotKeyMutesOrStepsTheVolumeAndStillCounts) {
  auto& sound = *GxG::sound;
  std::vector<double> told;
  sound.volumeHandler = [&](double level) { told.push_back(level); };
  sound.volume = 0.5;
  sound.muted = false;

  run->pressKey("ZERO");
  run->frame();
  EXPECT_FALSE(sound.muted) << "the key-down does nothing to the sound";
  run->releaseKey("ZERO");
  run->frame();
  EXPECT_TRUE(sound.muted);
  EXPECT_TRUE(GxG::keys->justReleased->get_ZERO()) << "the hot key is still a key";

  run->releaseKey("NUMPADPLUS");  // unmutes and steps up
  run->frame();
  EXPECT_FALSE(sound.muted);
  EXPECT_DOUBLE_EQ(sound.volume, 0.6);

  // Setting these fields directly calls no handler, as the count of three below shows. The step
  // down from 0 stays at 0 but still unmutes.
  sound.volume = 0;
  sound.muted = true;
  run->releaseKey("MINUS");
  run->frame();
  EXPECT_FALSE(sound.muted);
  EXPECT_EQ(sound.volume, 0) << "clamped";
  // One call for each hot key so far: muting reports 0 although the volume itself stays at 0.5,
  // the plus key reports 0.5 + 0.1 = 0.6, and the minus key reports the clamped 0.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0], 0);
  EXPECT_DOUBLE_EQ(told[1], 0.6);
  EXPECT_EQ(told[2], 0);

  // Lists compare names as spelled; "ANY" is every key.
  sound.muteKeys = {"zero"};
  run->releaseKey("ZERO");
  run->frame();
  EXPECT_FALSE(sound.muted);
  sound.muteKeys = {"ANY"};
  run->releaseKey("Q");
  run->frame();
  EXPECT_TRUE(sound.muted);
}

TEST_F(GxKeyboardTest, WhileDisabledKeyEventsLeaveNoTrace) {
  GxKeyboard& keys = *GxG::keys;
  run->pressKey("A");
  run->frame();
  keys.enabled = false;
  run->pressKey("B");
  run->releaseKey("A");
  run->releaseKey("ZERO");
  // The frame still advances the table while events are ignored: A goes from JUST_PRESSED to
  // PRESSED.
  run->frame();
  EXPECT_FALSE(keys.pressed->get_B());
  EXPECT_EQ(stateOf(GxKey::A), GxKey::PRESSED) << "its release went unheard";
  EXPECT_FALSE(GxG::sound->muted);
  keys.enabled = true;
  // The earlier key-up was dropped, not stored, so A stays held until a new one arrives.
  run->releaseKey("A");
  run->frame();
  EXPECT_TRUE(keys.justReleased->get_A());
}

TEST_F(GxKeyboardTest, AFocusLossReleasesHeldKeysWithoutAJustReleasedStep) {
  run->pressKey("RIGHT");
  run->frames(2);
  ASSERT_EQ(stateOf(GxKey::RIGHT), GxKey::PRESSED);
  // The state is checked with no frame in between: the focus loss releases the key at once, so no
  // step gets to report it as just released.
  run->loseFocus();
  EXPECT_EQ(stateOf(GxKey::RIGHT), GxKey::RELEASED);
  run->frame();
  run->gainFocus();
  for (int i = 0; i < 3; ++i) {
    run->frame();
    EXPECT_FALSE(GxG::keys->pressed->get_ANY());
    EXPECT_FALSE(GxG::keys->justReleased->get_RIGHT());
  }
}

TEST_F(GxKeyboardTest, ADestroyedKeyboardStopsListeningAndIgnoresEvents) {
  // This reference keeps the keyboard alive after destroy, so that its handlers can be called
  // directly below.
  gx::Ref<GxKeyboard> keys = GxG::keys;
  platform::Stage& stage = run->stage();
  ASSERT_TRUE(stage.hasEventListener(platform::KeyboardEvent::KEY_DOWN));
  const auto refsBefore = keys->refCount();
  keys->destroy();
  EXPECT_FALSE(stage.hasEventListener(platform::KeyboardEvent::KEY_DOWN));
  EXPECT_FALSE(stage.hasEventListener(platform::KeyboardEvent::KEY_UP));
  EXPECT_LT(keys->refCount(), refsBefore) << "the stage no longer holds it";

  // Events that still reach it (a direct call) change nothing, hot keys
  // included, and queries answer false.
  platform::KeyboardEvent up(platform::KeyboardEvent::KEY_UP);
  up.keyCode = GxKey::ZERO;
  up.charCode = '0';
  keys->onKeyDown(&up);
  keys->onKeyUp(&up);
  EXPECT_FALSE(GxG::sound->muted);
  run->pressKey(GxKey::ZERO);
  run->releaseKey(GxKey::ZERO);
  run->frames(2);
  EXPECT_FALSE(GxG::sound->muted);
  // A working keyboard answers true here for a key at rest, so false shows that the destroyed one
  // matches nothing.
  EXPECT_FALSE(keys->checkStatus(GxKey::ZERO, GxKey::RELEASED));
  EXPECT_FALSE(keys->justReleased->get_ANY());
}

TEST(GxKeyboardAlone, WithoutAStageItStillAnswersQueries) {
  auto keys = gx::make<GxKeyboard>();
  // Codes run from 0 to 301, which makes 302 slots, many of them empty. The 94 names fill 93 slots
  // because SLASH and NUMPADSLASH share one.
  EXPECT_EQ(keys->_keyList.size(), 302u);
  EXPECT_EQ(keys->_keyLookup.size(), 94u);
  EXPECT_EQ(keys->_nativeCorrection.size(), 45u);
  std::size_t slots = 0;
  for (const auto& key : keys->_keyList) slots += key ? 1 : 0;
  EXPECT_EQ(slots, 93u);
  EXPECT_TRUE(keys->checkStatus(GxKey::ENTER, GxKey::RELEASED));
  keys->destroy();
}

}  // namespace
