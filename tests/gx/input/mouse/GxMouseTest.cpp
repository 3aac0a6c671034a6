/*
 * Moves, clicks and scrolls a simulated mouse over a running game and checks the positions, button
 * states, swipes, cursor image and recorded input that result. Window coordinates are halved into
 * game pixels, and a camera then turns these into screen and world positions. Button and wheel
 * events show in the next frame, while reset, playback and focus changes are seen at once. Swipes
 * sit in a list that is emptied within the step, so the fixture copies them on the post-update
 * signal and the tests count the copies.
 */
#include "gx/input/mouse/GxMouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/InputFixture.h"
#include "gx/input/mouse/GraphicCursor.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "platform/Event.h"
#include "platform/Stage.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace {

namespace GxG = gx::GxG;
using gx::Ref;
using gx::input::GxSwipe;
using gx::input::mouse::GraphicCursor;
using gx::input::mouse::GxMouse;
using gx::input::mouse::GxMouseButton;
using inputtest::InputTest;

// The swipes each step made, caught before the step empties its list.
class GxMouseTest : public InputTest {
 protected:
  // The base class must set up first, since run is used right after it. The scale is asserted
  // because the expected positions rest on it: window (20, 20) is game (10, 10).
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_EQ(run->game().scaleX, 2) << "one game pixel is two window pixels";
    GxG::signals->postUpdate->add(catchSwipes);
  }
  GxMouse& mouse() { return *GxG::mouse; }
  std::int32_t buttonState() { return mouse()._leftButton->current; }

  // Holds references, so the swipes can still be read after the step has emptied GxG::swipes.
  // Nothing clears this list during a test, so its size is a running total.
  std::vector<Ref<GxSwipe>> swipes;
  gx::Delegate<void()> catchSwipes =
      gx::delegate([this] { swipes.insert(swipes.end(), GxG::swipes.begin(), GxG::swipes.end()); });
};

TEST_F(GxMouseTest, ScreenAndWorldPositionsThroughAScrolledZoomedCamera) {
  GxG::camera->set_zoom(2);
  GxG::camera->scroll->set(100, 50);
  run->moveMouse(21, 41);  // the game sprite's (10.5, 20.5)
  run->frame();
  // The half pixel is dropped, 10.5 to 10 and 20.5 to 20; zoom 2 then gives the screen position
  // (5, 10), and adding the scroll (100, 50) gives the world position (105, 60).
  EXPECT_EQ(mouse()._globalScreenPosition->x, 10);
  EXPECT_EQ(mouse()._globalScreenPosition->y, 20);
  EXPECT_EQ(mouse().screenX, 5);
  EXPECT_EQ(mouse().screenY, 10);
  EXPECT_EQ(mouse().x, 105);
  EXPECT_EQ(mouse().y, 60);

  // Another camera, asked explicitly: no rounding, its own position and zoom.
  auto side = gx::make<gx::GxCamera>(40, 0, 100, 100, 4);
  side->scroll->set(-3, 7);
  auto screen = mouse().getScreenPosition(side.get());
  // The camera sits at x 40 with zoom 4, so (10 - 40) / 4 = -7.5 and 20 / 4 = 5. Its scroll (-3,
  // 7) then gives the world point (-10.5, 12).
  EXPECT_EQ(screen->x, -7.5);
  EXPECT_EQ(screen->y, 5);
  // The screen point is passed as the one to fill, so its values are overwritten here and must be
  // checked before this call.
  auto world = mouse().getWorldPosition(side.get(), screen);
  EXPECT_EQ(world.get(), screen.get()) << "written into the point given";
  EXPECT_EQ(world->x, -10.5);
  EXPECT_EQ(world->y, 12);

  // The default camera's screen coordinates truncate toward zero.
  GxG::camera->x = 40;
  GxG::camera->set_zoom(4);
  run->frame();
  // The exact value is -7.5 again; rounding down would give -8.
  EXPECT_EQ(mouse().screenX, -7);
  EXPECT_EQ(mouse().screenY, 5);
}

TEST_F(GxMouseTest, TheWheelDeltaLastsOneStep) {
  run->scrollMouse(3);
  run->frame();
  EXPECT_EQ(mouse().wheel, 3);
  run->frame();
  EXPECT_EQ(mouse().wheel, 0);
  run->scrollMouse(3);
  // Deltas between two steps are replaced, not summed: a sum would be 2.
  run->scrollMouse(-1);
  run->frame();
  EXPECT_EQ(mouse().wheel, -1) << "the last delta wins";
}

TEST_F(GxMouseTest, PressAndReleaseBetweenTwoStepsIsAFastPressRelease) {
  run->moveMouse(20, 20);
  run->pressMouse();
  run->releaseMouse();
  run->frame();
  // This state of its own lets one step report both the press and the release, while pressed stays
  // false as the button is already up.
  EXPECT_EQ(buttonState(), GxMouseButton::FAST_PRESS_RELEASE);
  EXPECT_TRUE(mouse().get_justPressed());
  EXPECT_TRUE(mouse().get_justReleased());
  EXPECT_FALSE(mouse().get_pressed());
  EXPECT_EQ(mouse()._leftButton->_justPressedPosition->x, 10) << "a press position is recorded";
  run->frame();
  EXPECT_EQ(buttonState(), GxMouseButton::RELEASED);
  EXPECT_FALSE(mouse().get_justPressed());
  EXPECT_FALSE(mouse().get_justReleased());
  EXPECT_TRUE(swipes.empty());

  // Released after one step saw the press: that step says just pressed, the
  // next just released and not pressed again, so the click counts once; the
  // press was held over a step, so a swipe is made.
  run->pressMouse();
  run->frame();
  EXPECT_EQ(buttonState(), GxMouseButton::JUST_PRESSED);
  run->releaseMouse();
  run->frame();
  EXPECT_EQ(buttonState(), GxMouseButton::JUST_RELEASED);
  EXPECT_FALSE(mouse().get_justPressed());
  run->frame();
  EXPECT_EQ(buttonState(), GxMouseButton::RELEASED);
  EXPECT_EQ(swipes.size(), 1u);
}

// However the presses and releases fall between the steps, each press is
// reported as just pressed by exactly one step: a quick click once, never
// twice, and a new press is not lost in the state the last one left.
TEST_F(GxMouseTest, EveryPressIsJustPressedInExactlyOneStep) {
  // d: press, u: release, |: a step.
  const char* scripts[] = {"du|", "d|u|", "d||u|", "d|ud|u|", "du|du|", "du|d|u|", "d|u|du|"};
  // In "d|ud|u|", for example, the second press falls between the same two steps as the first
  // release, and the script must still give two reports in all.
  for (const char* script : scripts) {
    mouse().reset();
    int presses = 0;
    int reported = 0;
    for (const char* c = script; *c; ++c) {
      if (*c == 'd') {
        run->pressMouse();
        ++presses;
      } else if (*c == 'u') {
        run->releaseMouse();
      } else {
        run->frame();
        if (mouse().get_justPressed()) ++reported;
      }
    }
    // The extra steps catch a report that comes late or twice, and give the button time to settle
    // at RELEASED.
    for (int i = 0; i < 3; ++i) {
      run->frame();
      if (mouse().get_justPressed()) ++reported;
    }
    EXPECT_EQ(reported, presses) << script;
    EXPECT_EQ(buttonState(), GxMouseButton::RELEASED) << script;
  }
}

TEST_F(GxMouseTest, AHeldPressMakesOneSwipeOnRelease) {
  run->moveMouse(20, 20);  // screen (10, 10)
  run->pressMouse();
  run->frame();
  // Taken after the step that saw the press, which is when the swipe's time starts.
  const double pressedAt = run->game().ticks;
  EXPECT_TRUE(mouse().get_justPressed());
  run->moveMouse(80, 20);  // screen (40, 10)
  run->frames(3);
  EXPECT_TRUE(mouse().get_pressed());
  EXPECT_FALSE(mouse().get_justPressed());
  run->releaseMouse();
  run->frame();
  EXPECT_TRUE(mouse().get_justReleased());
  ASSERT_EQ(swipes.size(), 1u);
  GxSwipe& swipe = *swipes[0];
  EXPECT_EQ(swipe.ID, GxMouseButton::LEFT);
  EXPECT_EQ(swipe.startPosition->x, 10);
  EXPECT_EQ(swipe.startPosition->y, 10);
  EXPECT_EQ(swipe.endPosition->x, 40);
  EXPECT_EQ(swipe.endPosition->y, 10);
  EXPECT_EQ(swipe.get_distance(), 30);
  // A drag straight to the right is 90 degrees here, not 0.
  EXPECT_EQ(swipe.get_angle(), 90);
  EXPECT_EQ(swipe.get_duration(), run->game().ticks - pressedAt);
  // Three held steps and the one that sees the release make 4 steps of 16 ticks.
  EXPECT_EQ(swipe.get_duration(), 64);
  EXPECT_TRUE(GxG::swipes.empty()) << "the step empties its list";
  run->frame();
  EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(GxMouseTest, ButtonEdgeCases) {
  run->pressMouse();
  run->frames(2);
  run->pressMouse();  // a second down while held
  run->frame();
  EXPECT_EQ(buttonState(), GxMouseButton::PRESSED);
  mouse().reset();
  EXPECT_EQ(buttonState(), GxMouseButton::RELEASED);
  run->releaseMouse();  // an up while released
  run->frame();
  // An up event with no press before it must lead neither to JUST_RELEASED nor to a swipe.
  EXPECT_EQ(buttonState(), GxMouseButton::RELEASED);
  EXPECT_TRUE(swipes.empty());

  // Reset in the just-pressed step: nothing is reported afterwards.
  run->pressMouse();
  run->frame();
  mouse().reset();
  run->frame();
  EXPECT_FALSE(mouse().get_justPressed());
  EXPECT_FALSE(mouse().get_justReleased());
}

TEST_F(GxMouseTest, TheCursorFollowsThePointerAndHidesWhileFocusIsLost) {
  platform::Sprite& container = *run->game()._inputContainer;
  ASSERT_TRUE(mouse()._cursor) << "the arrow is loaded when the game starts";
  // The cast tells the arrow from other images, as it gives null for a different type.
  auto* arrow = dynamic_cast<GraphicCursor*>(mouse()._cursor->bitmapData.get());
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->width(), 24);
  EXPECT_EQ(arrow->height(), 32);
  EXPECT_EQ(mouse()._cursor->parent(), &container);
  EXPECT_TRUE(container.visible);
  EXPECT_FALSE(container.mouseEnabled);

  run->moveMouse(31, 17);
  run->frame();
  // Half of (31, 17) is (15.5, 8.5), cut to whole pixels.
  EXPECT_EQ(container.x, 15);
  EXPECT_EQ(container.y, 8);

  run->loseFocus();
  EXPECT_FALSE(mouse().visible);
  EXPECT_FALSE(container.visible);
  run->gainFocus();
  EXPECT_TRUE(mouse().visible);
  EXPECT_TRUE(container.visible);

  mouse().set_useSystemCursor(true);
  EXPECT_FALSE(container.visible);
  mouse().set_useSystemCursor(false);
  EXPECT_TRUE(container.visible);
  mouse().set_visible(false);
  EXPECT_FALSE(container.visible);
  run->moveMouse(0, 0);
  run->frame();
  EXPECT_EQ(container.x, 15) << "a hidden cursor stays where it was";
}

TEST_F(GxMouseTest, LoadAndUnloadCursorImages) {
  platform::Sprite& container = *run->game()._inputContainer;
  auto image = gx::make<platform::BitmapData>(4, 4);
  // The arguments after the image are its scale and its x and y offsets, as the checks below show.
  // A file path or a class can be given instead of an image, as in the later calls.
  mouse().load(gx::Dynamic(static_cast<gx::Object*>(image.get())), 2, -1, -3);
  EXPECT_EQ(mouse()._cursor->bitmapData, image);
  EXPECT_EQ(mouse()._cursor->x, -1);
  EXPECT_EQ(mouse()._cursor->y, -3);
  EXPECT_EQ(mouse()._cursor->scaleX, 2);
  EXPECT_EQ(container.numChildren(), 1) << "the old image was taken out";

  mouse().load("assets/images/no-such-cursor.png");
  EXPECT_EQ(mouse()._cursor->bitmapData, nullptr) << "a missing file shows nothing";
  mouse().load(GraphicCursor::staticClass());
  EXPECT_NE(dynamic_cast<GraphicCursor*>(mouse()._cursor->bitmapData.get()), nullptr);

  mouse().unload();  // shown: the arrow takes its place
  ASSERT_TRUE(mouse()._cursor);
  EXPECT_NE(dynamic_cast<GraphicCursor*>(mouse()._cursor->bitmapData.get()), nullptr);
  // Hidden first, since a visible cursor would get the arrow again and the container would not
  // become empty.
  mouse().set_visible(false);
  mouse().unload();  // hidden: no image
  EXPECT_FALSE(mouse()._cursor);
  EXPECT_EQ(container.numChildren(), 0);
  mouse().set_visible(true);
  EXPECT_TRUE(mouse()._cursor) << "showing without an image loads the arrow";
}

TEST_F(GxMouseTest, ADestroyedMouseStopsListening) {
  platform::Stage& stage = run->stage();
  ASSERT_TRUE(stage.hasEventListener(platform::MouseEvent::MOUSE_WHEEL));
  // These references keep both objects alive through destroy, so their fields can be read
  // afterwards.
  Ref<GxMouse> kept = GxG::mouse;
  Ref<GxMouseButton> button = kept->_leftButton;
  const auto mouseRefs = kept->refCount();
  const auto buttonRefs = button->refCount();
  kept->destroy();
  EXPECT_FALSE(stage.hasEventListener(platform::MouseEvent::MOUSE_WHEEL));
  EXPECT_LT(kept->refCount(), mouseRefs);
  EXPECT_LT(button->refCount(), buttonRefs);
  EXPECT_FALSE(button->_justPressedPosition) << "its point went back to the pool";
  run->pressMouse();
  run->scrollMouse(2);
  run->frames(2);
  EXPECT_EQ(kept->wheel, 0);
  EXPECT_EQ(button->current, GxMouseButton::RELEASED);
}

TEST_F(GxMouseTest, RecordAndPlayback) {
  EXPECT_FALSE(mouse().record()) << "nothing moved";
  run->moveMouse(20, 30);
  run->frame();
  auto rec = mouse().record();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->x, 10);
  EXPECT_EQ(rec->y, 15);
  EXPECT_EQ(rec->button, GxMouseButton::RELEASED);
  // With no change since the last record, the call gives null instead of a repeated entry.
  EXPECT_FALSE(mouse().record());

  // The recorded object is reused as input. Its position is in game pixels, so (4, 6) is played
  // back without the window's halving.
  rec->button = GxMouseButton::PRESSED;
  rec->wheel = 2;
  rec->set(4, 6);
  mouse().playback(rec);
  EXPECT_TRUE(mouse().get_pressed());
  EXPECT_EQ(mouse().wheel, 2);
  EXPECT_EQ(mouse().screenX, 4);
  EXPECT_EQ(mouse().screenY, 6);
}

}  // namespace
