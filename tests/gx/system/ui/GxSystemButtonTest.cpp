/*
 * Checks the system button by calling its mouse handlers directly with null events. A click is a
 * mouse down followed by a mouse up: it runs the up handler and flips the toggle, which toggle
 * mode also shows through alpha.
 */
#include "gx/system/ui/GxSystemButton.h"
#include "runtime/Make.h"

#include <gtest/gtest.h>

namespace gx::system::ui {

namespace {
void click(GxSystemButton& b) {
  b.onMouseDown(nullptr);
  b.onMouseUp(nullptr);
}
}  // namespace

TEST(GxSystemButton, AClickNeedsAMouseDownOnTheButton) {
  int ups = 0;
  auto b = make<GxSystemButton>(nullptr, [&] { ++ups; });
  b->onMouseUp(nullptr);
  EXPECT_EQ(ups, 0);
  click(*b);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(b->toggled);
  b->destroy();
}

TEST(GxSystemButton, ToggleModeShowsTheStateByAlpha) {
  auto b = make<GxSystemButton>(nullptr, nullptr, true);
  b->onMouseOver(nullptr);
  click(*b);
  // Toggling sets alpha outright, to 0.3 when on and 1 when off, whatever the hover left behind.
  // Mouse out then adds 0.2 to the current value, giving 0.5 here and 1.2 further down.
  EXPECT_DOUBLE_EQ(b->alpha, 0.3);
  b->onMouseOut(nullptr);
  EXPECT_DOUBLE_EQ(b->alpha, 0.5);
  b->onMouseOver(nullptr);
  click(*b);
  EXPECT_DOUBLE_EQ(b->alpha, 1.0);
  b->onMouseOut(nullptr);
  EXPECT_DOUBLE_EQ(b->alpha, 1.2);  // nothing clamps the relative changes
  EXPECT_TRUE(b->set_toggled(true));
  EXPECT_DOUBLE_EQ(b->alpha, 0.3);
  b->destroy();
}

TEST(GxSystemButton, ADisabledButtonKeepsItsMouseDownUntilAnEnabledClick) {
  int ups = 0;
  auto b = make<GxSystemButton>(nullptr, [&] { ++ups; });
  b->enabled = false;
  click(*b);
  EXPECT_EQ(ups, 0);
  // While disabled, the mouse up neither runs the handler nor clears the flag, so a lone mouse up
  // after enabling completes the click.
  EXPECT_TRUE(b->_mouseDown);
  b->enabled = true;
  b->onMouseUp(nullptr);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(b->_mouseDown);
  b->destroy();
}

TEST(GxSystemButton, DestroyStopsListening) {
  auto b = make<GxSystemButton>(make<platform::BitmapData>(2, 2));
  EXPECT_TRUE(b->hasEventListener("mouseUp"));
  b->destroy();
  EXPECT_FALSE(b->hasEventListener("mouseUp"));
  EXPECT_EQ(b->numChildren(), 1) << "the icon child stays";
}

}  // namespace gx::system::ui
