/*
 * Checks how keys, the mouse and a controller move the selection and press buttons, on a small
 * screen made for the purpose. Buttons builds one button for each given place and counts its
 * clicks, and NavigationTest opens it and waits out the fade-in. The tests then send input through
 * the runner and compare the selected index, the click counts and the sounds started. An index is
 * the same in places, buttons and clicks, so a failure points straight at the place in the test's
 * list.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "MenuFixture.h"
#include "game/menu/Cursor.h"
#include "game/menu/KeysControl.h"
#include "platform/ControllerFamily.h"

namespace {

using game::menu::Button;
using game::menu::Menu;

// A screen of small (32 x 24) buttons at the given places, registered for
// keys in that order, so the last one starts selected. Each counts its
// clicks.
class Buttons : public Menu {
 public:
  struct Place {
    double x, y;
  };
  // Only stores the places; the buttons are made in create(), when the screen opens.
  void construct(std::vector<Place> where) {
    Menu::construct();
    places = std::move(where);
  }
  void create() override {
    Menu::create();
    // The counters are sized before any button exists, because each handler writes to its counter
    // by index.
    clicks.assign(places.size(), 0);
    for (std::size_t i = 0; i < places.size(); ++i) {
      auto b = gx::make<Button>(Button::STYLE_VERY_SMALL, places[i].x, places[i].y, "",
                                gx::delegate([this, i] { ++clicks[i]; }));
      add(b);
      buttons.push_back(b);
    }
    // Registered in the order of the places, since that order decides ties and which button starts
    // selected.
    for (const auto& b : buttons) keysControl->addWidget(b.get());
    addCursor();
    initAlpha();
  }
  // Gives the index of the selected button, or -1 when none is selected, as after a move of the
  // mouse.
  int selected() const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i] == keysControl->curWidget) return static_cast<int>(i);
    return -1;
  }

  std::vector<Place> places;
  std::vector<gx::Ref<Button>> buttons;
  std::vector<int> clicks;
};

class NavigationTest : public gametest::MenuFixture {
 protected:
  Buttons* show(std::vector<Buttons::Place> places) {
    Buttons* s = open(gx::make<Buttons>(std::move(places)));
    settle();
    return s;
  }
};

// One case of the selection rule: where the buttons stand, the key tapped once, and the index that
// should win.
struct Pick {
  const char* name;
  std::vector<Buttons::Place> places;  // the last one starts selected
  const char* key;
  int expected;  // -1: the selection stays and nothing sounds
};

void PrintTo(const Pick& c, std::ostream* os) {
  *os << c.name;
}

class NavigationPickTest : public NavigationTest, public ::testing::WithParamInterface<Pick> {};

// The widget with the lowest score (distance off the line of the move plus
// an eighth of the distance) wins; a tie goes to the one registered first.
TEST_P(NavigationPickTest, PicksTheBestPlacedWidget) {
  const Pick& p = GetParam();
  Buttons* s = show(p.places);
  const int start = s->selected();
  ASSERT_EQ(start, static_cast<int>(p.places.size()) - 1);
  const int blips = plays("blip_select");
  tap(p.key);
  // With -1 the start index is expected again and no blip. An expected index equal to the start is
  // a different case: the widget is picked anew and does blip.
  EXPECT_EQ(s->selected(), p.expected < 0 ? start : p.expected);
  EXPECT_EQ(plays("blip_select") - blips, p.expected < 0 ? 0 : 1);
}

// The 24.5 below is 20 off the line plus an eighth of the distance, the root of 30² + 20², about
// 36. In the ties both buttons lie 50 px right and 20 px off the line, one above and one below, so
// their scores are equal and only the order decides.
INSTANTIATE_TEST_SUITE_P(
    Scores, NavigationPickTest,
    ::testing::Values(
        // 40 px right on the line scores 5; 30 px right and 20 lower about 24.5.
        Pick{"NearOnTheLineBeatsNearerOffIt", {{50, 60}, {40, 80}, {10, 60}}, "RIGHT", 0},
        Pick{"OffTheLineLosesAlone", {{40, 80}, {50, 60}, {10, 60}}, "RIGHT", 1},
        Pick{"TieGoesToTheFirstRegistered", {{60, 40}, {60, 80}, {10, 60}}, "RIGHT", 0},
        Pick{"TieGoesToTheFirstRegisteredReversed", {{60, 80}, {60, 40}, {10, 60}}, "D", 0},
        Pick{"NothingBeyondStaysSilent", {{10, 60}, {50, 60}}, "RIGHT", -1},
        Pick{"LeftOfTheCursor", {{10, 60}, {200, 60}, {100, 60}}, "A", 0},
        Pick{"Up", {{100, 10}, {100, 140}, {100, 80}}, "W", 0},
        Pick{"Down", {{100, 10}, {100, 140}, {100, 80}}, "DOWN", 1},
        // A widget overlapping the cursor's column is not wholly beyond it.
        Pick{"PartlyLeftIsNotLeft", {{90, 20}, {100, 80}}, "LEFT", -1},
        Pick{"TheOnlyWidgetIsPickedAgain", {{100, 80}}, "UP", 0}),
    [](const ::testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, DisabledHiddenAndOffScreenButtonsAreSkipped) {
  // Starts at index 4, at x = 10. To its right, index 0 will be disabled, index 1 hidden, and
  // index 2 stands at 330, beyond the 320 px width, which leaves index 3.
  Buttons* s = show({{50, 60}, {90, 60}, {330, 60}, {130, 60}, {10, 60}});
  s->buttons[0]->set_enabled(false);
  s->buttons[1]->set_visible(false);
  tap("RIGHT");
  EXPECT_EQ(s->selected(), 3);
  tap("RIGHT");
  EXPECT_EQ(s->selected(), 3) << "the one beyond the screen's edge is never picked";
  s->buttons[0]->set_enabled(true);
  // From x = 130 the enabled button at 50 is nearer than the one at 10, and the hidden one at 90
  // still does not count.
  tap("LEFT");
  EXPECT_EQ(s->selected(), 0);
  EXPECT_EQ(static_cast<std::uint32_t>(s->buttons[0]->color), 0xFFFFFFu);
}

// A key sounds as it goes down and clicks as it comes up, so the count must be 1 while held and
// still 1 after the release.
TEST_F(NavigationTest, EnterPressesTheSelectedButtonWithOneSoundAndTheReleaseClicks) {
  Buttons* s = show({{10, 60}, {100, 60}});
  const int sounds = plays("button");
  run->pressKey("ENTER");
  run->frames(2);
  EXPECT_EQ(plays("button") - sounds, 1);
  EXPECT_EQ(s->buttons[1]->status, Button::PRESSED);
  EXPECT_EQ(s->clicks[1], 0) << "a key clicks on release";
  run->releaseKey("ENTER");
  run->frame();
  EXPECT_EQ(s->clicks[1], 1);
  EXPECT_EQ(plays("button") - sounds, 1);
  EXPECT_EQ(s->clicks[0], 0);
}

TEST_F(NavigationTest, TheMouseClicksOnReleaseWithTheSoundThen) {
  Buttons* s = show({{10, 60}, {100, 60}});
  const int sounds = plays("button");
  // The point (20, 70) lies within the first button, which covers 10 to 42 across and 60 to 84
  // down.
  run->moveMouse(20, 70);
  run->frame();
  run->pressMouse();
  run->frames(2);
  EXPECT_EQ(plays("button"), sounds) << "pressing sounds nothing";
  EXPECT_EQ(s->buttons[0]->status, Button::PRESSED);
  run->releaseMouse();
  run->frame();
  EXPECT_EQ(plays("button") - sounds, 1);
  EXPECT_EQ(s->clicks[0], 1);
  EXPECT_EQ(s->clicks[1], 0);
}

TEST_F(NavigationTest, MovingTheMouseDropsTheSelectionAndEnterThenDoesNothing) {
  Buttons* s = show({{10, 60}, {100, 60}});
  EXPECT_TRUE(s->cursor->isSplit);
  // This point is clear of both buttons, so the pointer picks nothing up in place of the dropped
  // selection.
  run->moveMouse(200, 150);
  run->frame();
  EXPECT_FALSE(s->cursor->isSplit);
  EXPECT_EQ(s->keysControl->curWidget, nullptr);
  EXPECT_EQ(s->cursor->x, 200);
  tap("ENTER");
  EXPECT_EQ(s->clicks, (std::vector<int>{0, 0}));
  // A direction selects from the pointer again.
  tap("LEFT");
  EXPECT_EQ(s->selected(), 1);
  EXPECT_TRUE(s->cursor->isSplit);
}

TEST_F(NavigationTest, AHeldStickMovesAtOnceThenEveryTwelfthUpdate) {
  std::vector<Buttons::Place> row;
  // The starting button at x = 10 goes in last, to be the selected one; the seven to its right
  // have indexes 0 to 6 from left to right.
  for (int i = 1; i < 8; ++i) row.push_back({10.0 + 36 * i, 60});
  row.push_back({10, 60});
  Buttons* s = show(row);
  const std::int32_t pad = run->addController(platform::ControllerFamily::XINPUT);
  run->frame();
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, 1.0);
  std::vector<int> movedAt;
  int last = s->selected();
  for (int f = 1; f <= 30; ++f) {
    run->frame();
    if (s->selected() != last) movedAt.push_back(f);
    last = s->selected();
  }
  // Three moves in 30 frames lead from the start to indexes 0, 1 and 2. The fourth would come at
  // frame 37.
  EXPECT_EQ(movedAt, (std::vector<int>{1, 13, 25}));
  EXPECT_EQ(s->selected(), 2);
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, 0);
  run->frames(20);
  EXPECT_EQ(s->selected(), 2) << "at rest the stick moves nothing";
}

TEST_F(NavigationTest, TheControllerConfirmsAndAnUnpluggedHeldButtonClicksOnce) {
  Buttons* s = show({{10, 60}, {100, 60}});
  const std::int32_t pad = run->addController(platform::ControllerFamily::XINPUT);
  run->frame();
  run->pressButton(pad, platform::ControllerButton::A);
  run->frames(2);
  EXPECT_EQ(s->buttons[1]->status, Button::PRESSED);
  run->releaseButton(pad, platform::ControllerButton::A);
  run->frame();
  EXPECT_EQ(s->clicks[1], 1);
  run->pressButton(pad, platform::ControllerButton::A);
  run->frames(2);
  // Removing the pad while A is down counts as letting the button go, so the press still ends in a
  // click, and in one only.
  run->removeController(pad);
  run->frames(3);
  EXPECT_EQ(s->clicks[1], 2);
}

TEST_F(NavigationTest, EnterAndTheControllerReleasedTogetherClickOnce) {
  Buttons* s = show({{10, 60}, {100, 60}});
  const std::int32_t pad = run->addController(platform::ControllerFamily::XINPUT);
  run->frame();
  run->pressKey("ENTER");
  run->pressButton(pad, platform::ControllerButton::A);
  run->frames(2);
  // Both releases fall into the same frame; the button must take them as the end of a single
  // press.
  run->releaseKey("ENTER");
  run->releaseButton(pad, platform::ControllerButton::A);
  run->frames(2);
  EXPECT_EQ(s->clicks[1], 1);
}

}  // namespace
