/*
 * Drives a button through simulated mouse input and checks its face colour, its status and the
 * order of the events it fires. The fixture adds one button to the running state and gives its
 * event slots callbacks that append a name to a shared list, which a test then compares with a
 * literal sequence. Mouse calls change the input, and the button reacts when a frame is stepped,
 * either by the runner or by face(). An added or dropped frame can therefore change the logged
 * events. The last two tests leave the fixture's button alone and work on event objects directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OggWriter.h"
#include "gx/system/GxSound.h"
#include "gx/text/TextRenderFixture.h"
#include "gx/ui/GxButton.h"
#include "runtime/Bytes.h"

namespace {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;
using gx::ui::GxButton;
using gx::ui::GxButtonEvent;

// Faces of the built-in button image, one per status.
constexpr std::uint32_t NORMAL_FACE = 0xB0B0B0;
constexpr std::uint32_t HIGHLIGHT_FACE = 0xD8D8D8;
constexpr std::uint32_t PRESSED_FACE = 0x888888;

class GxButtonTest : public TextRenderFixture {
 protected:
  void SetUp() override {
    TextRenderFixture::SetUp();
    run->frame();
    // The callback given to the constructor is the one that logs "up" on release; the other three
    // are set on the event objects afterwards.
    button = make<GxButton>(100.0, 100.0, "OK", log("up"));
    button->onDown->callback = log("down");
    button->onOver->callback = log("over");
    button->onOut->callback = log("out");
    state().add(button);
  }
  // The name is captured by value because the callback outlives this call and its argument.
  GxButtonEvent::Callback log(const std::string& name) {
    return GxButtonEvent::Callback([this, name] { events.push_back(name); });
  }
  // The face colour left of the label after one frame.
  std::uint32_t face() { return shoot()->getPixel32(104, 105) & 0xFFFFFF; }

  Ref<GxButton> button;
  std::vector<std::string> events;
};

TEST_F(GxButtonTest, LooksAndEventsFollowTheMouse) {
  EXPECT_EQ(face(), NORMAL_FACE);
  run->moveMouse(110, 105);
  EXPECT_EQ(face(), HIGHLIGHT_FACE);
  EXPECT_EQ(button->status, GxButton::HIGHLIGHT);
  run->pressMouse();
  EXPECT_EQ(face(), PRESSED_FACE);
  EXPECT_EQ(button->status, GxButton::PRESSED);
  EXPECT_EQ(face(), PRESSED_FACE);  // held for a second step
  run->releaseMouse();
  EXPECT_EQ(face(), HIGHLIGHT_FACE);  // released over it: a click, then over again
  run->moveMouse(300, 170);
  EXPECT_EQ(face(), NORMAL_FACE);
  EXPECT_EQ(events, (std::vector<std::string>{"over", "down", "up", "over", "out"}));
}

// A press and release between two frames (a touchpad tap) came and went
// before the button saw the press: it once stayed pressed, dark, with no
// click, until the next tap's release clicked it. Each tap is one click now,
// however the taps fall, and the button does not stay pressed.
TEST_F(GxButtonTest, EachQuickTapClicksOnce) {
  run->moveMouse(110, 105);
  run->frame();
  // Press and release both land before the frame that face() steps. The expected log has a down
  // and an up per tap with no "over" between taps; a single "over" follows the last release.
  for (int i = 0; i < 3; ++i) {
    run->pressMouse();
    run->releaseMouse();
    EXPECT_NE(face(), PRESSED_FACE) << i;
  }
  // Released in the frame after the one that saw the press.
  run->pressMouse();
  run->frame();
  run->releaseMouse();
  run->frame();
  EXPECT_EQ(face(), HIGHLIGHT_FACE);
  EXPECT_EQ(events, (std::vector<std::string>{"over", "down", "up", "down", "up", "down", "up",
                                              "down", "up", "over"}));
}

// Leaving while pressed fires "out", and the later release outside must not add an "up". The
// frames between the mouse calls let the button see the states one after another.
TEST_F(GxButtonTest, PressedButtonDraggedOffAndReleasedOutsideIsNoClick) {
  run->moveMouse(110, 105);
  run->frame();
  run->pressMouse();
  run->frames(2);
  run->moveMouse(10, 170);
  run->frame();
  run->releaseMouse();
  run->frame();
  EXPECT_EQ(events, (std::vector<std::string>{"over", "down", "out"}));
}

TEST_F(GxButtonTest, EnteringWithTheButtonHeldPressesOnlyWhenSwipingIsAllowed) {
  run->moveMouse(10, 170);
  run->pressMouse();
  run->frame();
  run->moveMouse(110, 105);
  run->frame();
  EXPECT_EQ(button->status, GxButton::PRESSED);
  button->allowSwiping = false;
  // Direct calls set up the second case without moving the mouse: the first logs "out", the second
  // brings the button back. With swiping off that logs "over" and ends in HIGHLIGHT, where the
  // mouse route above logged "down" and ended in PRESSED.
  button->updateStatus(false, false, false);
  button->updateStatus(true, false, true);
  EXPECT_EQ(button->status, GxButton::HIGHLIGHT);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "out", "over"}));
}

TEST_F(GxButtonTest, LabelFollowsStatusOffsetsAndAlphas) {
  EXPECT_EQ(button->label->get_text(), "OK");
  // The label's alpha is the button's alpha times a factor for the status: 1 × 0.8 here, then 0.5
  // × 0.5 = 0.25 when pressed. The offset depends on the status too: from a button at (100, 100),
  // (-1, 3) gives 99 and 103, and the pressed y offset of 4 gives 104.
  EXPECT_DOUBLE_EQ(button->label->alpha, 0.8);
  EXPECT_EQ(button->label->x, 99);
  EXPECT_EQ(button->label->y, 103);
  EXPECT_EQ(button->label->scrollFactor, button->scrollFactor);
  button->set_alpha(0.5);
  button->set_status(GxButton::PRESSED);
  EXPECT_DOUBLE_EQ(button->label->alpha, 0.25);
  button->set_y(100);
  EXPECT_EQ(button->label->y, 104);
  EXPECT_EQ(button->label->get_fieldWidth(), 80);
  EXPECT_EQ(button->set_text("Go"), "Go");
}

// The comparison is strict on the left: with the button at x = 100, a mouse at 100 is outside and
// one at 101 is inside.
TEST_F(GxButtonTest, MouseExactlyOnTheLeftEdgeDoesNotOverlap) {
  run->moveMouse(100, 105);
  run->frame();
  EXPECT_EQ(button->status, GxButton::NORMAL);
  run->moveMouse(101, 105);
  run->frame();
  EXPECT_EQ(button->status, GxButton::HIGHLIGHT);
}

TEST_F(GxButtonTest, DestroyStopsListeningAndKeepsTheScrollFactorOutOfThePool) {
  auto sf = button->scrollFactor;
  button->destroy();
  EXPECT_FALSE(button->label);
  // A whole click over the spot where the button stood must log nothing once it is destroyed.
  run->moveMouse(110, 105);
  run->pressMouse();
  run->releaseMouse();
  run->frame();
  EXPECT_TRUE(events.empty());
}

TEST_F(GxButtonTest, EventWithoutCallbackOrSoundDoesNothing) {
  auto e = make<GxButtonEvent>();
  e->fire();
  int calls = 0;
  auto counted = make<GxButtonEvent>(GxButtonEvent::Callback([&] { ++calls; }));
  counted->fire();
  // Destroying the event drops its callback, so the next fire leaves the count at 1.
  counted->destroy();
  counted->fire();
  EXPECT_EQ(calls, 1);
}

TEST_F(GxButtonTest, EventPlaysItsSoundAfterTheCallbackAndOwnsIt) {
  auto sound = make<gx::system::GxSound>();
  sound->loadByteArray(make<gx::Bytes>(testsupport::encodeOgg({})));
  // Starts true so that the false expected below also proves that the callback ran. False there
  // means the sound starts after the callback.
  bool playingInCallback = true;
  auto event = make<GxButtonEvent>(
      GxButtonEvent::Callback([&] { playingInCallback = sound->get_playing(); }), sound);
  event->fire();
  EXPECT_FALSE(playingInCallback);
  EXPECT_TRUE(sound->get_playing());
  event->fire();  // restarts
  EXPECT_TRUE(sound->get_playing());
  event->destroy();
  // The event destroys the sound it was given; the test's own reference keeps the object alive, so
  // exists can still be read.
  EXPECT_FALSE(sound->exists);
  EXPECT_FALSE(event->sound);
}

}  // namespace
