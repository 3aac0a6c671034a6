/*
 * Follows keys from SDL event to stage listener. Keyboard::translate is tested alone, with
 * hand-made events, for the key code, character and modifier flags it fills in. The KeyTable test
 * checks that lookups lead back to the table's own rows. The stage tests go the other way round:
 * InputQueue::pushKey takes a key code, and listeners hear of it only once Lib::step has run.
 */
#include "platform/Keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessStage.h"
#include "platform/InputQueue.h"
#include "platform/KeyTable.h"
#include "platform/KeyboardEvent.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

// Starts from a zeroed event, so fields not set here, such as the repeat count, are 0.
SDL_Event keyEvent(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE,
                   Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  return e;
}

TEST(KeyboardTest, TranslatesByTheLayoutsSymbolThenByPosition) {
  struct Case {
    const char* what;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    std::uint32_t keyCode, charCode;
  };
  // The symbol goes first: SDLK_a at the Q position still gives 65. An ampersand has no key of its
  // own, so the position decides and SDL_SCANCODE_1 gives 49. Caps lock and shift cancel out on
  // letters, and caps lock alone leaves digits as they are.
  const Case cases[] = {
      {"letter", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 65, 'a'},
      {"shifted letter", SDLK_a, SDL_SCANCODE_A, KMOD_RSHIFT, 65, 'A'},
      {"caps lock", SDLK_a, SDL_SCANCODE_A, KMOD_CAPS, 65, 'A'},
      {"caps lock and shift", SDLK_a, SDL_SCANCODE_A, KMOD_CAPS | KMOD_LSHIFT, 65, 'a'},
      {"control keeps the letter's character", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, 65, 'a'},
      {"AZERTY A at the Q position", SDLK_a, SDL_SCANCODE_Q, KMOD_NONE, 65, 'a'},
      {"AZERTY digit row by position", SDLK_AMPERSAND, SDL_SCANCODE_1, KMOD_NONE, 49, '1'},
      {"caps lock leaves digits", SDLK_2, SDL_SCANCODE_2, KMOD_CAPS, 50, '2'},
      {"shifted digit", SDLK_8, SDL_SCANCODE_8, KMOD_LSHIFT, 56, '*'},
      {"keypad digit", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, 103, '7'},
      {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, 13, 13},
      {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, 16, 0},
      {"keypad slash", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, 191, '/'},
      {"function key", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 123, 0},
      {"print screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, 301, 0},
  };
  for (const Case& c : cases) {
    // Starts as KEY_UP so that the KEY_DOWN check below proves translate sets the type.
    KeyboardEvent out(KeyboardEvent::KEY_UP);
    ASSERT_TRUE(Keyboard::translate(keyEvent(c.sym, c.scancode, c.mod), out)) << c.what;
    EXPECT_EQ(out.type, KeyboardEvent::KEY_DOWN) << c.what;
    EXPECT_EQ(out.keyCode, c.keyCode) << c.what;
    EXPECT_EQ(out.charCode, c.charCode) << c.what;
  }
  KeyboardEvent up(KeyboardEvent::KEY_DOWN);
  // The key is Ctrl, so shiftKey can come only from the modifier mask. The flags are filled in for
  // releases too.
  ASSERT_TRUE(Keyboard::translate(
      keyEvent(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL | KMOD_LSHIFT, SDL_KEYUP), up));
  EXPECT_EQ(up.type, KeyboardEvent::KEY_UP);
  EXPECT_TRUE(up.ctrlKey);
  EXPECT_TRUE(up.shiftKey);
  EXPECT_FALSE(up.altKey);
}

TEST(KeyboardTest, KeysWithoutACodeAndOtherEventsMakeNoKeyEvent) {
  KeyboardEvent out(KeyboardEvent::KEY_UP);
  EXPECT_FALSE(Keyboard::translate(keyEvent(SDLK_F13, SDL_SCANCODE_F13), out));
  // With the symbol unknown, the position is the last resort, and this one has no code either.
  EXPECT_FALSE(Keyboard::translate(keyEvent(SDLK_UNKNOWN, SDL_SCANCODE_NONUSBACKSLASH), out));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(Keyboard::translate(motion, out));
  // A refused event must leave the caller's object alone: type and key code are still those it was
  // built with.
  EXPECT_EQ(out.type, KeyboardEvent::KEY_UP) << "left untouched";
  EXPECT_EQ(out.keyCode, 0u);
}

TEST(KeyTableTest, RowsAreWellFormed) {
  for (const KeyTableRow& row : KeyTable::rows()) {
    EXPECT_GT(row.keyCode, 0) << row.name;
    EXPECT_LE(row.keyCode, 301) << row.name;
    // Compares addresses, so find must return a pointer into the table itself, and an earlier row
    // that matched the same symbol and scancode would fail the check.
    EXPECT_EQ(KeyTable::find(row.symbol, row.scancode), &row) << row.name;
  }
  // Slash and keypad slash share code 191, so the order of their rows decides which scancode a
  // lookup by code gives.
  EXPECT_EQ(KeyTable::byKeyCode(191)->scancode, SDL_SCANCODE_SLASH) << "the first row wins";
  EXPECT_EQ(KeyTable::byKeyCode(0), nullptr);
}

class Heard : public gx::Object {
 public:
  void on(Event* e) {
    auto* key = dynamic_cast<KeyboardEvent*>(e);
    // An event of another class is logged as -1, so it shows up in the comparison instead of being
    // skipped.
    log.push_back(key ? static_cast<std::int32_t>(key->keyCode) : -1);
  }
  std::vector<std::int32_t> log;
};

using KeyboardStageTest = platformtest::HeadlessStage;

TEST_F(KeyboardStageTest, QueuedKeysReachTheStageAtTheNextStep) {
  auto heard = gx::make<Heard>();
  auto listener = EventDispatcher::Listener::bind(heard.get(), &Heard::on);
  // One listener for both types keeps presses and releases in a single log, in order of arrival.
  stage->addEventListener(KeyboardEvent::KEY_DOWN, listener);
  stage->addEventListener(KeyboardEvent::KEY_UP, listener);
  ASSERT_TRUE(InputQueue::pushKey(13, true));
  ASSERT_TRUE(InputQueue::pushKey(65, false));
  EXPECT_FALSE(InputQueue::pushKey(300, true)) << "no key has the code";
  EXPECT_TRUE(heard->log.empty());
  Lib::step();
  EXPECT_EQ(heard->log, (std::vector<std::int32_t>{13, 65}));
  // `heard` is a local and goes out of scope before TearDown closes the stage, so the listeners
  // are taken off here.
  stage->removeAllEventListeners();
}

TEST(InputQueueTest, NothingIsQueuedWithoutAWindow) {
  EXPECT_FALSE(InputQueue::pushKey(65, true));
  EXPECT_FALSE(InputQueue::pushMouseMove(1, 1));
  EXPECT_FALSE(InputQueue::pushMouseWheel(1));
}

}  // namespace
