/*
 * Drives debug windows in a headless game and checks their layout, saved visibility, dragging,
 * resizing and closing. Each test gets an empty save folder and a new runner, since a window's
 * first visibility depends on the saved list and on a class-wide count. Mouse input goes through
 * the runner, and each step is followed by a frame before the window's fields are read. Tests of
 * the layout alone make windows without putting them on the stage.
 */
#include "gx/system/debug/Window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "gx/GxGFrontEnds.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/debug/Tracker.h"
#include "gx/util/GxSave.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace gx::system::debug {

namespace {

// A headless game with the engine's save slot in a fresh folder, so that
// each test starts without a saved visibility list.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    saves =
        std::filesystem::temp_directory_path() / ("kestrane-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    // Set before the runner is made, so that the game it starts finds its save in the empty
    // folder.
    platform::SharedObject::setStorageDirectory(saves.string());
    run = std::make_unique<HeadlessRunner>();
    run->frame();
  }
  void TearDown() override {
    // The game ends first, while its storage folder is still set and present; the folder goes
    // last.
    run.reset();
    platform::SharedObject::setStorageDirectory("");
    std::filesystem::remove_all(saves);
  }

  // A window on the stage at (x, y), inside the window's area.
  Ref<Window> shown(double x, double y, double w, double h, bool resizable = true,
                    bool closable = false) {
    // The bounds of 640 by 360 are what the drag test runs into at the top left.
    auto win = make<Window>("Stats", nullptr, w, h, resizable, platform::Rectangle(0, 0, 640, 360),
                            closable);
    win->reposition(x, y);
    run->stage().addChild(win);
    return win;
  }
  // Moves the mouse to a point on the stage and runs a frame, so that the window has reacted when
  // this returns. The press and release helpers work the same way at the current position.
  void pointer(int x, int y) {
    run->moveMouse(x, y);
    run->frame();
  }
  void press() {
    run->pressMouse();
    run->frame();
  }
  void release() {
    run->releaseMouse();
    run->frame();
  }

  std::filesystem::path saves;
  std::unique_ptr<HeadlessRunner> run;
};

}  // namespace

TEST_F(WindowTest, PartsKeepTheirNaturalSizeUntilTheWindowIsSized) {
  auto win = make<Window>("Stats");
  // The child order is the drawing order, with the shadow at the bottom. A window that can't be
  // closed has no sixth child.
  ASSERT_EQ(win->numChildren(), 5);
  EXPECT_EQ(win->getChildAt(0), win->_shadow.get());
  EXPECT_EQ(win->getChildAt(1), win->_background.get());
  EXPECT_EQ(win->getChildAt(2), win->_header.get());
  EXPECT_EQ(win->getChildAt(3), win->_title.get());
  EXPECT_EQ(win->getChildAt(4), win->_handle.get());
  EXPECT_EQ(win->_header->scaleX, 1);
  EXPECT_EQ(win->_background->scaleY, 1);
  EXPECT_EQ(win->_background->y, Window::HEADER_HEIGHT);
  EXPECT_EQ(win->_title->get_text(), "Stats");
  EXPECT_EQ(win->_title->x, 2);
  EXPECT_EQ(win->_title->y, -1);
  EXPECT_EQ(win->_title->alpha, Window::HEADER_ALPHA);
  EXPECT_FALSE(win->_closeButton);

  win->resize(-10, 10);  // the size's magnitude, raised to the smallest
  // The width -10 becomes 10 and is raised to 50; the height 10 is raised to 30.
  EXPECT_EQ(win->_width, 50);
  EXPECT_EQ(win->_height, 30);
  EXPECT_EQ(win->_header->scaleX, 50);
  EXPECT_EQ(win->_background->scaleX, 50);
  EXPECT_EQ(win->_background->scaleY, 15);
  EXPECT_EQ(win->_shadow->y, 30);
  // The title keeps 2 free on both sides: 50 - 4 = 46.
  EXPECT_EQ(win->_title->get_width(), 46);
  // The grip sits 10 in from the right and bottom edges: 50 - 10 and 30 - 10.
  EXPECT_EQ(win->_handle->x, 40);
  EXPECT_EQ(win->_handle->y, 20);

  auto bounded = make<Window>("B", nullptr, 500.7, 500, true, platform::Rectangle(0, 0, 100, 80));
  EXPECT_EQ(bounded->_width, 100);
  EXPECT_EQ(bounded->_height, 80);
  bounded->reposition(70, -5);
  // The window fills its bounds of 100 by 80, so (0, 0) is the only place left for it.
  EXPECT_EQ(bounded->x, 0) << "kept inside its bounds";
  EXPECT_EQ(bounded->y, 0);

  auto withIcon = make<Window>("I", make<platform::BitmapData>(8, 8));
  // An icon 8 wide moves the title from 2 to 15.
  EXPECT_EQ(withIcon->_title->x, 5 + 8 + 2);
}

TEST_F(WindowTest, TheFirstTenWindowsStartVisibleOnAFreshSave) {
  std::vector<Ref<Window>> windows;
  for (int i = 0; i < 11; ++i) windows.push_back(make<Window>("W"));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(windows[static_cast<std::size_t>(i)]->visible) << i;
  EXPECT_FALSE(windows[10]->visible) << "no saved entry";
  // Ids count from 0, so the eleventh window has id 10, one past the last of the ten saved
  // entries.
  EXPECT_EQ(windows[10]->_id, 10);
  EXPECT_EQ(Window::WINDOW_AMOUNT, 11);
  EXPECT_EQ(getProperty(Dynamic(Window::staticClass()), "WINDOW_AMOUNT").toInt(), 11);
  const Array* saved = getProperty(GxG::save->data, "windowSettings").asArray();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->length(), 10);

  // Closable windows take no entry.
  EXPECT_TRUE(make<Window>("C", nullptr, 0, 0, true, std::nullopt, true)->visible);
  EXPECT_EQ(Window::WINDOW_AMOUNT, 11);

  // A saved list that is not a list is replaced; a saved false hides.
  setProperty(GxG::save->data, "windowSettings", "broken");
  // Setting the count back gives the next window id 0 again, which makes it read the saved list
  // afresh and replace the broken value.
  Window::WINDOW_AMOUNT = 0;
  EXPECT_TRUE(make<Window>("W")->visible);
  // Entry 1 belongs to the window made next, whose id is 1.
  getProperty(GxG::save->data, "windowSettings").asArray()->set(1, false);
  EXPECT_FALSE(make<Window>("W")->visible);
}

TEST_F(WindowTest, TheTitleBarDragsTheWindowInsideItsBounds) {
  Ref<Window> win = shown(100, 50, 200, 100);
  // The grab point is 10 right of and 5 below the window's corner, and this offset is kept while
  // dragging: the pointer at (150, 95) puts the corner at (140, 90).
  pointer(110, 55);
  EXPECT_TRUE(win->_overHeader);
  EXPECT_FALSE(win->_overHandle);
  press();
  EXPECT_TRUE(win->_dragging);
  pointer(150, 95);
  EXPECT_EQ(win->x, 140);
  EXPECT_EQ(win->y, 90);
  // The offset would put the corner at (-10, -5), which the bounds turn into (0, 0).
  pointer(0, 0);
  EXPECT_EQ(win->x, 0) << "bounded";
  EXPECT_EQ(win->y, 0);
  release();
  EXPECT_FALSE(win->_dragging);
  // With the button up, a move no longer drags, and this point lies outside the window.
  pointer(300, 300);
  EXPECT_EQ(win->x, 0);
  EXPECT_FALSE(win->_overHeader);
}

TEST_F(WindowTest, TheGripResizesByTheMouseMotion) {
  Ref<Window> win = shown(100, 50, 200, 100);
  // The bottom right corner is at (300, 150), so this point is 4 inside it, on the grip.
  pointer(100 + 196, 50 + 96);
  EXPECT_TRUE(win->_overHandle);
  press();
  EXPECT_TRUE(win->_resizing);
  // The motion since the press is added to the size: 200 + 30 and 100 + 20.
  pointer(100 + 196 + 30, 50 + 96 + 20);
  EXPECT_EQ(win->_width, 230);
  EXPECT_EQ(win->_height, 120);
  // The motion asks for 200 - 300 = -100 by 100 - 300 = -200. The smallest size wins here, not the
  // magnitude that resize takes of a negative size.
  pointer(100 + 196 - 300, 50 + 96 - 300);
  EXPECT_EQ(win->_width, 50) << "never below the smallest size";
  EXPECT_EQ(win->_height, 30);
  release();
  EXPECT_FALSE(win->_resizing);

  Ref<Window> fixed = shown(300, 200, 100, 60, false);
  EXPECT_FALSE(fixed->_handle);
  // This is where the grip of a resizable window would be, 2 in from the corner.
  pointer(300 + 98, 200 + 58);
  EXPECT_FALSE(fixed->_overHandle) << "a window without a grip";
}

TEST_F(WindowTest, TheCloseButtonDestroysTheWindowButLeavesItInItsParent) {
  Ref<Window> win = shown(100, 50, 200, 100, true, true);
  ASSERT_TRUE(win->_closeButton);
  // The button is 8 wide and stands 3 from the right edge, so it starts at 189.
  EXPECT_EQ(win->_closeButton->x, 200 - 8 - 3);
  EXPECT_EQ(win->_closeButton->y, 3);
  // Inside the window this is (190, 6), just within the button's left edge.
  pointer(100 + 190, 50 + 6);
  press();
  release();
  EXPECT_FALSE(win->_closeButton);
  EXPECT_FALSE(win->_header);
  EXPECT_FALSE(win->_title);
  EXPECT_EQ(win->parent(), &run->stage()) << "its owner takes it off";
  // Were the window still listening on the stage, later mouse moves would reach an object whose
  // parts are gone.
  EXPECT_FALSE(run->stage().hasEventListener(platform::MouseEvent::MOUSE_MOVE))
      << "it stopped listening";
  pointer(10, 10);  // nothing left to react
}

TEST_F(WindowTest, VisibilityIsMirroredOnTheToggleButtonAndShownWindowsGoOnTop) {
  Ref<Window> a = shown(0, 0, 100, 100);
  Ref<Window> b = shown(50, 50, 100, 100);
  a->toggleButton = make<ui::GxSystemButton>(nullptr, nullptr, true);
  a->setVisible(true);
  // Showing a window moves it to the last child index, above b, which was added after it.
  EXPECT_EQ(run->stage().getChildIndex(a.get()), run->stage().numChildren() - 1);
  // The button shows the opposite of the visibility: toggled means hidden.
  EXPECT_FALSE(a->toggleButton->toggled);
  a->toggleVisible();
  EXPECT_FALSE(a->visible);
  EXPECT_TRUE(a->toggleButton->toggled);
  b->putOnTop();
  EXPECT_EQ(run->stage().getChildIndex(b.get()), run->stage().numChildren() - 1);
}

TEST_F(WindowTest, WindowKindsAreMadeByName) {
  // The values follow the constructor's order: title, icon, width, height and resizable. The
  // bounds and the close button are left to their defaults.
  const std::vector<Dynamic> args{"Tracked", Dynamic(), 120, 80, false};
  Ref<Object> made = Registry::instance().create("gx.system.debug.Tracker", args);
  // The registry hands back a plain Object, so the cast is what proves the kind that was made.
  auto* tracker = dynamic_cast<Tracker*>(made.get());
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->_width, 120);
  EXPECT_FALSE(tracker->_handle);
  EXPECT_TRUE(Window::staticClass()->isInstance(tracker));
  tracker->destroy();
}

}  // namespace gx::system::debug
