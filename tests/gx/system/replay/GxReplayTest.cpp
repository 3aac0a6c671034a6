#include "gx/system/replay/GxReplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/input/keyboard/GxKey.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "runtime/Class.h"
#include "runtime/Delegate.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::replay {

namespace {

using input::keyboard::GxKey;

// What the game sees of the inputs in one step.
struct InputSnapshot {
  std::string keys;  // "code:state" of every key that is not released
  std::int32_t button = 0;
  std::int32_t wheel = 0;
  std::int32_t screenX = 0;
  std::int32_t screenY = 0;
};

InputSnapshot snapshot() {
  InputSnapshot s;
  for (const Ref<CodeValuePair>& pair : GxG::keys->record())
    s.keys += formatInt(pair->code) + ":" + formatInt(pair->value) + " ";
  s.button = GxG::mouse->_leftButton->current;
  s.wheel = GxG::mouse->wheel;
  s.screenX = GxG::mouse->screenX;
  s.screenY = GxG::mouse->screenY;
  return s;
}

// A headless game whose every step ends with `atStepEnd`, after the state
// has updated: where a recorder or a player runs.
class ReplayGame {
 public:
  ReplayGame() : run(std::make_unique<HeadlessRunner>()) {
    run->frame();
    GxG::signals->postUpdate->add(step);
  }
  std::function<void()> atStepEnd;
  std::unique_ptr<HeadlessRunner> run;

 private:
  Delegate<void()> step = delegate([this] {
    if (atStepEnd) atStepEnd();
  });
};

// The script: input queued before each frame.
void script(HeadlessRunner& run, int frame) {
  switch (frame) {
    case 1:
      run.pressKey("A");
      break;
    case 3:
      run.pressKey("LEFT");
      run.moveMouse(100, 60);
      break;
    case 4:
      run.releaseKey("A");
      run.pressMouse();
      break;
    case 5:
      run.moveMouse(120, 81);
      break;
    case 6:
      run.releaseMouse();
      run.scrollMouse(3);
      break;
    case 8:
      run.releaseKey("LEFT");
      run.pressKey("SPACE");
      run.releaseKey("SPACE");
      break;
    default:
      break;
  }
}

constexpr int kFrames = 12;

struct Recorded {
  std::string text;
  std::vector<InputSnapshot> seen;
  std::vector<bool> stored;  // whether the frame left a mouse record
};

Recorded recordScript() {
  ReplayGame game;
  auto replay = make<GxReplay>();
  replay->create(42);
  Recorded out;
  game.atStepEnd = [&] {
    const std::int32_t before = replay->frameCount;
    replay->recordFrame();
    out.seen.push_back(snapshot());
    out.stored.push_back(replay->frameCount > before && replay->_frames->back()->mouse);
  };
  for (int i = 0; i < kFrames; ++i) {
    script(*game.run, i);
    game.run->frame();
  }
  out.text = replay->save().value_or("");
  return out;
}

}  // namespace

TEST(GxReplayTest, RecordedInputPlaysBackFrameByFrame) {
  const Recorded rec = recordScript();
  ASSERT_EQ(rec.seen.size(), static_cast<std::size_t>(kFrames));

  // The text: the seed, then one line per frame that had input.
  EXPECT_EQ(rec.text.substr(0, 3), "42\n");
  EXPECT_NE(rec.text.find("\n1k65:2m\n"), std::string::npos) << rec.text;
  EXPECT_NE(rec.text.find("\n3k37:2,65:1m50,30,0,0\n"), std::string::npos) << rec.text;
  EXPECT_EQ(rec.text.find("\n0k"), std::string::npos) << "a frame without input is not stored";
  EXPECT_EQ(rec.text.back(), '\n');

  ReplayGame game;
  auto replay = make<GxReplay>();
  replay->load(rec.text);
  EXPECT_EQ(replay->seed, 42);
  std::vector<InputSnapshot> played;
  game.atStepEnd = [&] {
    replay->playNextFrame();
    played.push_back(snapshot());
  };
  for (int i = 0; i < kFrames; ++i) game.run->frame();
  ASSERT_EQ(played.size(), rec.seen.size());
  for (int i = 0; i < kFrames; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const InputSnapshot& want = rec.seen[static_cast<std::size_t>(i)];
    const InputSnapshot& got = played[static_cast<std::size_t>(i)];
    EXPECT_EQ(got.keys, want.keys);
    EXPECT_EQ(got.button, want.button);
    EXPECT_EQ(got.wheel, want.wheel);
    // The pointer is part of a frame's record only when it moved or the
    // button was down; otherwise playback leaves it to the real pointer.
    if (rec.stored[static_cast<std::size_t>(i)]) {
      EXPECT_EQ(got.screenX, want.screenX);
      EXPECT_EQ(got.screenY, want.screenY);
    }
  }
  EXPECT_TRUE(replay->finished) << "the last frames had no input";
  EXPECT_EQ(GxG::keys->record().size(), 0u) << "every input is reset once playback has ended";

  // Saving what was loaded gives the same text.
  EXPECT_EQ(replay->save().value_or(""), rec.text);
}

TEST(GxReplayTest, OnlyFramesWithInputAreStoredButEveryFrameCounts) {
  HeadlessRunner run;
  run.frame();
  auto replay = make<GxReplay>();
  EXPECT_FALSE(replay->save()) << "a new replay has nothing to save";
  replay->create(5);
  replay->recordFrame();
  EXPECT_EQ(replay->frame, 1);
  EXPECT_EQ(replay->frameCount, 0);
  EXPECT_FALSE(replay->save()) << "no stored frame saves as none, not as the seed alone";

  GxG::keys->_keyList[GxKey::A]->current = GxKey::JUST_PRESSED;
  replay->recordFrame();
  ASSERT_EQ(replay->frameCount, 1);
  const Ref<FrameRecord> onlyKeys = replay->_frames->at(0);
  EXPECT_EQ(onlyKeys->frame, 1);
  EXPECT_FALSE(onlyKeys->mouse);
  EXPECT_EQ(replay->save().value_or(""), "5\n1k65:2m\n");
}

TEST(GxReplayTest, CapacityDoublesAsRecordsAreStored) {
  auto replay = make<GxReplay>();
  std::string text = "1\n";
  for (int i = 0; i < 200; ++i) text += formatInt(i) + "k65:1m\n";
  replay->load(text.substr(0, text.find("100k")));
  EXPECT_EQ(replay->frameCount, 100);
  EXPECT_EQ(replay->_capacity, 200);
  replay->load(text);
  EXPECT_EQ(replay->frameCount, 200);
  EXPECT_EQ(replay->_capacity, 400);
  EXPECT_EQ(replay->_frames->size(), 200u);
}

TEST(GxReplayTest, RecordsDroppedByALoadAreFreedNotDestroyed) {
  auto replay = make<GxReplay>();
  replay->load("1\n3k65:2m4,5,1,0\n");
  Ref<FrameRecord> kept = replay->_frames->at(0);
  EXPECT_EQ(kept->refCount(), 2u);
  replay->load("1\n");
  EXPECT_EQ(kept->refCount(), 1u) << "the replay let go of it";
  EXPECT_EQ(kept->keys.size(), 1u) << "dropped, not destroyed";
  replay->load("1\n3k65:2m\n");
  kept = replay->_frames->at(0);
  replay->destroy();
  EXPECT_EQ(kept->refCount(), 1u);
  EXPECT_TRUE(kept->keys.empty()) << "destroy destroys the records";
  EXPECT_FALSE(replay->_frames);
}

// Replay text from anywhere: each case loads, is saved back (to show what
// was kept) and plays to its end without touching anything it should not.
TEST(GxReplayTest, MalformedTextLoadsAndPlaysSafely) {
  struct Case {
    std::string text;
    std::int32_t seed;
    std::string kept;  // the replay saved back; "" for none
  };
  const std::string many = "1\n1k" + [] {
    std::string s;
    for (int i = 0; i < 5000; ++i) s += "65:2,";
    return s;
  }() + "m\n";
  const Case cases[] = {
      {"", 0, ""},
      {"abc", 0, ""},
      {"7\n", 7, ""},
      {"7\n0km\n", 7, ""},                  // three characters: skipped
      {"7\n5k3m\n", 7, "7\n5km\n"},         // a key part without ':'
      {"7\n0012\n", 7, "7\n12km\n"},        // no "k": the frame alone
      {"7\n3k65:1:2m\n", 7, "7\n3km\n"},    // two ':' in a pair
      {"7\n3k65:xm\n", 7, "7\n3k65:0m\n"},  // a value that is no number reads 0
      {"7\n3k99999:1,-5:1,65:7,66:-2,67:2,300:1m\n", 7, "7\n3k67:2m\n"},
      {"7\n3km1,2,3\n", 7, "7\n3km\n"},
      {"7\n3km1,2,9,0\n", 7, "7\n3km\n"},  // no such button state
      {"7\n3km1,2,1,0,5\n", 7, "7\n3km1,2,1,0\n"},
      {"7\n3km-2147483648,99999999999,-2,x\n", 7, "7\n3km-2147483648,1215752191,-2,0\n"},
      {"1\r\n3k65:2m\r\n", 1, "1\n3k65:2m\n"},
      {"0x1F\n0x10k0x41:2m\n", 31, "31\n16k65:2m\n"},
      {"1\n9k65:2m\n3k66:2m\n", 1, "1\n9k65:2m\n3k66:2m\n"},
      {"1\n-4k65:2m\n", 1, "1\n-4k65:2m\n"},
      {"\n\n\n\n", 0, ""},
      {"1\nkkkkmmmm\n", 1, "1\n0km\n"},
      {many, 1, "1\n1k65:2m\n"},
  };
  HeadlessRunner run;
  run.frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    auto replay = make<GxReplay>();
    replay->load(c.text);
    EXPECT_EQ(replay->seed, c.seed);
    EXPECT_EQ(replay->save().value_or(""), c.kept);
    for (int i = 0; i < 20 && !replay->finished; ++i) {
      replay->playNextFrame();
      for (const Ref<CodeValuePair>& pair : GxG::keys->record())
        EXPECT_TRUE(input::InputState::isState(pair->value));
    }
    EXPECT_TRUE(replay->finished) << "every record was applied or passed over";
  }
}

// Records behind the counter (edited text) are passed over, so playback
// still reaches its end; the record at the counter is applied.
TEST(GxReplayTest, RecordsBehindTheCounterArePassedOver) {
  HeadlessRunner run;
  run.frame();
  auto replay = make<GxReplay>();
  replay->load("1\n2k65:2m\n1k66:2m\n2k67:2m\n4k68:2m\n");
  std::vector<std::string> seen;
  while (!replay->finished) {
    replay->playNextFrame();
    std::string keys;
    for (const Ref<CodeValuePair>& pair : GxG::keys->record()) keys += formatInt(pair->code);
    seen.push_back(keys);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "", "65", "", "68", ""}));
}

}  // namespace gx::system::replay
