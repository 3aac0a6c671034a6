/*
 * Checks the options screen from its sliders and toggles to the key binding panel, together with
 * the settings in Reg that they change and their return from the save. The fixture loads the
 * translations and the stored options before each test, and openOptions() opens the screen and
 * waits for its fade-in. Settings that a test wants shown at the start must therefore be written
 * to Reg before that call. The screen has three pages of 180 px, and the camera's scroll tells
 * which one is showing. The zoom arithmetic is also tested by itself, without a running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/Registration.h"
#include "game/Translation.h"
#include "game/menu/KeybindUI.h"
#include "game/menu/MainMenu.h"
#include "game/menu/OptionsMenu.h"
#include "game/menu/Slider.h"
#include "game/menu/TouchControlsMenu.h"
#include "game/menu/UIText.h"
#include "game/util/GamePad.h"
#include "game/util/WindowZoom.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxSave.h"
#include "platform/Stage.h"
#include "platform/WindowFit.h"
#include "support/RenderFixture.h"

namespace {

using game::Reg;
using game::menu::Button;
using game::menu::KeybindUI;
using game::menu::OptionsMenu;
using game::menu::Slider;
namespace GxG = gx::GxG;

class OptionsTest : public gametest::MenuFixture {
 protected:
  // The base comes first, as it starts the game. The translations must be there before a screen
  // asks for its captions.
  void SetUp() override {
    MenuFixture::SetUp();
    game::Translation::load();
    Reg::loadOpts();
  }
  OptionsMenu* openOptions() {
    OptionsMenu* menu = open(gx::make<OptionsMenu>());
    settle();
    return menu;
  }
  // Scrolls to the page and waits for the tween to end.
  void showPage(OptionsMenu* menu, int page) {
    // Each onNext() goes one page on and wraps after page 2, so any page from 0 to 2 is reached;
    // another number would never end the loop. The 25 frames matter, because a press during the
    // scroll is dropped.
    while (GxG::camera->scroll->y != page * 180.0) {
      menu->onNext();
      run->frames(25);
    }
  }
  double scrollY() const { return GxG::camera->scroll->y; }
  // A click on a button that scrolls with the page.
  void clickOnPage(const Button& b) {
    click(b.x + b.get_width() / 2, b.y - scrollY() + b.get_height() / 2);
  }
  static std::string caption(const Button& b) { return b.label->get_text(); }
};

// One step of a slider from start, forward or back, with the value it must show and the fraction
// it must report.
struct SliderStep {
  const char* name;
  int min, max, start;
  bool forward;
  int value;
  double reported;
};

void PrintTo(const SliderStep& c, std::ostream* os) {
  *os << c.name;
}

class SliderStepTest : public OptionsTest, public ::testing::WithParamInterface<SliderStep> {};

TEST_P(SliderStepTest, AStepWrapsAtTheEndsAndReportsAFractionOfTheMaximum) {
  const SliderStep& c = GetParam();
  OptionsMenu* menu = openOptions();
  std::vector<double> reports;
  // The slider is never added to the screen: a step changes the value, the caption and the report
  // at once, without a frame.
  auto slider = gx::make<Slider>(
      menu, "Volume", [&](double f) { reports.push_back(f); }, c.start, c.min, c.max);
  if (c.forward)
    slider->onNext();
  else
    slider->onPrev();
  EXPECT_EQ(slider->value, c.value);
  EXPECT_EQ(slider->label->get_text(), "Volume: " + std::to_string(c.value));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_DOUBLE_EQ(reports[0], c.reported);
}

// The fraction is the value over the maximum, not its place in the range: stepping on from 4 in 1
// to 4 wraps to 1 and reports 1 / 4 = 0.25, not 0.
INSTANTIATE_TEST_SUITE_P(Slider, SliderStepTest,
                         ::testing::Values(SliderStep{"TenToZero", 0, 10, 10, true, 0, 0.0},
                                           SliderStep{"ZeroToTen", 0, 10, 0, false, 10, 1.0},
                                           SliderStep{"FiveUp", 0, 10, 5, true, 6, 0.6},
                                           SliderStep{"OneToFour", 1, 4, 1, false, 4, 1.0},
                                           SliderStep{"FourToOne", 1, 4, 4, true, 1, 0.25},
                                           SliderStep{"TwoUp", 1, 4, 2, true, 3, 0.75}),
                         [](const ::testing::TestParamInfo<SliderStep>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OptionsTest, ASliderKeepsItsButtonsBesideTheCaptionAsItGrows) {
  OptionsMenu* menu = openOptions();
  int reports = 0;
  auto slider = gx::make<Slider>(
      menu, "Music", [&](double) { ++reports; }, 9);
  menu->add(slider);
  slider->setMidX(100);
  slider->setY(50);
  // Goes to 7 and back to 9 by setValue alone, so the report counter would show any call made from
  // there.
  slider->setValue(7);
  EXPECT_EQ(slider->label->get_text(), "Music: 7");
  EXPECT_EQ(reports, 0) << "setValue reports nothing";
  slider->setValue(9);
  run->frame();
  const double narrow = slider->label->get_width();
  // From 9 to 10 the caption gains a digit. It must stay centred on 100, and both arrows must move
  // outward to keep their 4 px gap.
  slider->onNext();
  run->frame();
  const auto& label = *slider->label;
  EXPECT_GT(label.get_width(), narrow);
  EXPECT_DOUBLE_EQ(label.x, 100 - label.get_width() / 2);
  EXPECT_DOUBLE_EQ(slider->prev->x + slider->prev->get_width() + 4, label.x);
  EXPECT_DOUBLE_EQ(slider->next->x, label.x + label.get_width() + 4);
  EXPECT_DOUBLE_EQ(slider->prev->y + slider->prev->get_height() / 2,
                   label.y + label.get_height() / 2);
  EXPECT_EQ(slider->prev->scrollFactor->y, 1) << "slider buttons scroll with the page";
}

// Three taps on a touchpad, each a press and release between two frames,
// once moved a slider two steps: the first tap left its arrow pressed, and
// each later release clicked the press before it.
TEST_F(OptionsTest, EachQuickTapOnASliderArrowStepsOnceWithOneClickSound) {
  OptionsMenu* menu = openOptions();
  Slider& slider = *menu->musicSlider;
  slider.setValue(5);
  run->frame();
  const Button& next = *slider.next;
  // The pointer moves once, before the taps, so the three taps differ in nothing but press and
  // release.
  run->moveMouse(static_cast<std::int32_t>(next.x + next.get_width() / 2),
                 static_cast<std::int32_t>(next.y - scrollY() + next.get_height() / 2));
  run->frame();
  const int sounds = plays("button");
  for (int i = 0; i < 3; ++i) {
    // No frame runs between press and release, so the game learns of both in the same update.
    run->pressMouse();
    run->releaseMouse();
    run->frame();
  }
  run->frames(2);
  // Three taps from 5 give 8, with one sound each, and the arrow is not left pressed.
  EXPECT_EQ(slider.value, 8);
  EXPECT_EQ(plays("button") - sounds, 3);
  EXPECT_NE(next.status, Button::PRESSED);
}

TEST_F(OptionsTest, TheCogOpensTheOptionsAndBackReturnsWithTheScrollAtZero) {
  auto* main = open(gx::make<game::menu::MainMenu>());
  settle();
  // Called directly and not through a click; one frame later the options are already open.
  main->onBOptions();
  run->frame();
  OptionsMenu* menu = screen<OptionsMenu>();
  ASSERT_TRUE(menu);
  settle();
  EXPECT_EQ(menu->keysControl->curWidget, menu->next) << "\"->\" starts selected";
  // Leaves from the last page, so a scroll that was not reset would still be at 360.
  showPage(menu, 2);
  clickOn(*menu->back);
  run->frames(25);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  EXPECT_EQ(scrollY(), 0);
}

TEST_F(OptionsTest, PagesWrapAndAQuickSecondPressIsDropped) {
  // Each step calls the handler twice in a row. The second call comes while the first scroll runs
  // and must be dropped, so the pages go 1, 2, 0, then back to 2 and 1. A second call that counted
  // would land one page further.
  OptionsMenu* menu = openOptions();
  struct Step {
    bool next;
    double page;
  } steps[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}};
  for (const Step& s : steps) {
    s.next ? menu->onNext() : menu->onPrev();
    s.next ? menu->onNext() : menu->onPrev();
    run->frames(25);
    EXPECT_EQ(scrollY(), s.page * 180) << (s.next ? "->" : "<-");
    // An empty curTween marks the scroll as finished, so the next press will be taken.
    EXPECT_FALSE(menu->curTween);
  }
}

TEST_F(OptionsTest, TheZoomArrowsAnswerKeysAndStopAtTheLargestZoomThatFits) {
  OptionsMenu* menu = openOptions();
  const std::int32_t roomWidth = platform::WindowFit::roomWidth();
  const std::int32_t roomHeight = platform::WindowFit::roomHeight();
  // The highest slider value depends on the display, so the test works it out from the room there
  // is and does not fix a number.
  const std::int32_t top = OptionsMenu::zoomSteps(roomWidth, roomHeight);
  ASSERT_EQ(menu->zoomSlider->value, 1) << "zoom 2 shows 1";
  ASSERT_EQ(menu->zoomSlider->max, top);
  // Holding to fewer than four steps makes sure the wrap tested below comes from the display and
  // not from the slider's full range.
  ASSERT_LT(top, 4) << "the test display shows less than zoom 8";
  showPage(menu, 1);
  // From "->" at the bottom right, up to the zoom slider's arrows.
  Button* zoomNext = menu->zoomSlider->next.get();
  Button* zoomPrev = menu->zoomSlider->prev.get();
  // UP may land on either arrow of the slider, so the loop accepts both and the next line moves
  // from the left one to the right. Four taps at most, after which the assertion reports the
  // failure.
  for (int n = 0; n < 4 && menu->keysControl->curWidget.get() != zoomNext &&
                  menu->keysControl->curWidget.get() != zoomPrev;
       ++n)
    tap("UP");
  if (menu->keysControl->curWidget.get() == zoomPrev) tap("RIGHT");
  ASSERT_EQ(menu->keysControl->curWidget.get(), zoomNext) << "keys reach the zoom";
  // Each ENTER steps the zoom; the step past the display wraps to the first.
  for (int step = 0; step < top; ++step) {
    tap("ENTER");
    // The slider starts at 1, so step 0 should give 2. With a top of 2, for example, step 1 would
    // give 3, which is past the top and becomes 1.
    const std::int32_t value = step + 2 > top ? 1 : step + 2;
    EXPECT_EQ(menu->zoomSlider->value, value);
    // The slider value stands for twice its number, lowered to what the display can hold.
    const std::int32_t zoom = game::util::WindowZoom::fitting(2 * value, roomWidth, roomHeight);
    EXPECT_EQ(Reg::zoom, zoom);
    run->frame();
    // The window must have followed within the frame, at 320 x 180 times the zoom.
    EXPECT_EQ(run->stage().stageWidth(), zoom * 320);
    EXPECT_EQ(run->stage().stageHeight(), zoom * 180);
  }
  // As many steps as there are values bring the slider round to 1, which is zoom 2.
  EXPECT_EQ(Reg::zoom, 2);
}

// A display's usable size and what the slider should offer on it.
struct Display {
  std::int32_t width, height;
  // Slider steps, then the zoom each step gives.
  std::int32_t steps;
  // Holds one zoom for each slider value from 1 to steps, in that order.
  std::vector<std::int32_t> zooms;
};

void PrintTo(const Display& d, std::ostream* os) {
  *os << d.width << "x" << d.height;
}

// Needs no menu fixture, since zoomSteps and fitting are static and work on the given sizes alone.
class ZoomFitTest : public ::testing::TestWithParam<Display> {};

// The zoom slider keeps its sizes where the display holds them and stops at
// the largest zoom that fits where it does not.
TEST_P(ZoomFitTest, TheSliderOffersTheZoomsTheDisplayShows) {
  const Display& d = GetParam();
  EXPECT_EQ(OptionsMenu::zoomSteps(d.width, d.height), d.steps);
  std::vector<std::int32_t> zooms;
  for (std::int32_t v = 1; v <= d.steps; ++v)
    zooms.push_back(game::util::WindowZoom::fitting(2 * v, d.width, d.height));
  EXPECT_EQ(zooms, d.zooms);
}

// On 1600 x 900 the largest whole zoom is 5, so value 3 asks for 6 and gets 5. On 1280 x 690 the
// height allows 690 / 180, rounded down to 3, so value 2 gets 3 and not 4. On 3840 x 2160 a zoom
// of 12 would fit, but the slider ends at 8. A display too small for zoom 1, even 0 x 0, still
// gets one step with zoom 1.
INSTANTIATE_TEST_SUITE_P(
    Displays, ZoomFitTest,
    ::testing::Values(Display{2560, 1440, 4, {2, 4, 6, 8}}, Display{3840, 2160, 4, {2, 4, 6, 8}},
                      Display{1920, 1080, 3, {2, 4, 6}}, Display{1600, 900, 3, {2, 4, 5}},
                      Display{1280, 720, 2, {2, 4}},
                      // A title bar takes the fourth zoom.
                      Display{1280, 690, 2, {2, 3}}, Display{1024, 768, 2, {2, 3}},
                      Display{500, 300, 1, {1}}, Display{0, 0, 1, {1}}),
    [](const ::testing::TestParamInfo<Display>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST_F(OptionsTest, VolumeSlidersStartAtTheRoundedTenthAndSetTheMusicAtOnce) {
  // In tenths these are 2.5 and 0.4, which round to 3 and 0. Both are set before the screen opens,
  // as the sliders take their start from Reg.
  Reg::musicVolume = 0.25;
  Reg::sfxVolume = 0.04;
  OptionsMenu* menu = openOptions();
  EXPECT_EQ(menu->musicSlider->value, 3);
  EXPECT_EQ(menu->sfxSlider->value, 0);
  // Music has to be playing for the slider's effect on its volume to be seen.
  GxG::sound->playMusic(gx::Dynamic(game::Audio::getAssetPath("menu_theme")));
  ASSERT_TRUE(GxG::sound->music);
  menu->musicSlider->onPrev();
  EXPECT_DOUBLE_EQ(Reg::musicVolume, 0.2);
  // A track's volume is its own factor times the player's setting, so the slider must not simply
  // write 0.2 to it.
  EXPECT_DOUBLE_EQ(GxG::sound->music->get_volume(), game::Audio::factor("menu_theme") * 0.2);
  menu->sfxSlider->onNext();
  EXPECT_DOUBLE_EQ(Reg::sfxVolume, 0.1);
}

TEST_F(OptionsTest, ShakeCyclesThroughItsFourFactors) {
  OptionsMenu* menu = openOptions();
  showPage(menu, 1);
  // Starts from the factor 1, so the first click gives 0.35. The fourth comes back to 1, and the
  // fifth shows that the cycle goes on from there.
  for (double want : {0.35, 0.15, 0.0, 1.0, 0.35}) {
    clickOnPage(*menu->shakeBtn);
    EXPECT_EQ(Reg::shakeMult, want);
    run->frame();
    EXPECT_EQ(caption(*menu->shakeBtn),
              OptionsMenu::shakeLabels[static_cast<std::size_t>(menu->shakeIndex)]);
  }
}

TEST_F(OptionsTest, AnUnknownShakeFactorShowsTheFirstLabelUntilUsed) {
  // 0.5 is none of the four factors. The screen takes index 0 for it but leaves the stored value
  // alone; the first press then goes on to index 1, which is 0.35.
  Reg::shakeMult = 0.5;
  OptionsMenu* menu = openOptions();
  EXPECT_EQ(menu->shakeIndex, 0);
  EXPECT_EQ(caption(*menu->shakeBtn), *game::Translation::get("OPTIONS_SHAKE_3"));
  EXPECT_EQ(Reg::shakeMult, 0.5);
  menu->onShake();
  EXPECT_EQ(Reg::shakeMult, 0.35);
}

TEST_F(OptionsTest, TogglesFollowAtOnceAndTheLanguageComesRoundAfterFive) {
  OptionsMenu* menu = openOptions();
  // Flash starts switched on and fullscreen off, so one call turns each to the other state.
  menu->onFlash();
  menu->onFullscreen();
  run->frame();
  EXPECT_FALSE(Reg::useFlash);
  EXPECT_TRUE(Reg::fullscreen);
  EXPECT_NE(run->stage().displayState(), platform::StageDisplayState::NORMAL);
  EXPECT_EQ(caption(*menu->flashBtn), *game::Translation::get("OFF"));
  EXPECT_EQ(caption(*menu->fullscreenBtn), *game::Translation::get("ON"));
  menu->onFullscreen();
  EXPECT_EQ(run->stage().displayState(), platform::StageDisplayState::NORMAL);

  std::vector<std::string> names;
  // Five changes from English go through each language once and end at index 0 again.
  for (int i = 0; i < 5; ++i) {
    menu->onLang();
    run->frames(2);
    // The screen is built anew in the new language.
    menu = screen<OptionsMenu>();
    ASSERT_TRUE(menu);
    names.push_back(caption(*menu->langBtn));
    EXPECT_EQ(game::Translation::curLang, Reg::langIdx);
    if (Reg::langIdx == game::Translation::RUSSIAN) {
      // Russian uses a label size of 10 where the default font has 8, so the size has to change
      // with the language and change back after it.
      EXPECT_EQ(menu->langBtn->label->get_size(), 10);
      EXPECT_EQ(caption(*menu->flashBtn), *game::Translation::get("OFF"));
    }
  }
  EXPECT_EQ(Reg::langIdx, 0);
  EXPECT_EQ(menu->langBtn->label->get_size(), 8) << "the default font comes back";
  EXPECT_EQ(names.back(), OptionsMenu::langLabels[0]);
}

TEST_F(OptionsTest, ALanguageChangeTurnsEveryTextOfTheScreenAtOnce) {
  openOptions();
  {
    // The language button selected as keys select it.
    auto* first = screen<OptionsMenu>();
    // Selection and cursor are set together, so that ENTER acts on the language button and the
    // cursor is drawn around it. The pointer stays within this block because the first ENTER
    // replaces the screen.
    first->keysControl->curWidget = first->langBtn;
    first->cursor->setToWidget(first->langBtn.get());
  }
  for (int i = 0; i < 2; ++i) {  // English, Spanish, Russian
    tap("ENTER");
    run->frames(2);
  }
  ASSERT_EQ(Reg::langIdx, game::Translation::RUSSIAN);
  auto* menu = screen<OptionsMenu>();
  ASSERT_TRUE(menu);
  // Looks the key up in the language now set, so it gives Russian only because it is called after
  // the change.
  const auto ru = [](const char* key) { return *game::Translation::get(key); };
  EXPECT_EQ(menu->musicSlider->label->get_text(), ru("OPTIONS_MUSIC") + ": 10");
  EXPECT_EQ(menu->sfxSlider->label->get_text(), ru("OPTIONS_SOUND") + ": 10");
  EXPECT_EQ(menu->zoomSlider->label->get_text(), ru("OPTIONS_ZOOM") + ": 1");
  EXPECT_EQ(caption(*menu->back), ru("BACK"));
  EXPECT_EQ(caption(*menu->langBtn), ru("ru_RU"));
  EXPECT_EQ(caption(*menu->flashBtn), ru("ON"));
  EXPECT_EQ(caption(*menu->shakeBtn), ru("OPTIONS_SHAKE_3"));
  EXPECT_EQ(caption(*menu->ui->btnStop), ru("CTRL_STOP"));
  EXPECT_EQ(caption(*menu->ui->btnRestart), ru("CTRL_RESTART"));
  // The captions without a button are plain texts among the members, so they are gathered and
  // searched without regard to order.
  std::vector<std::string> captions;
  for (const auto& m : menu->members)
    if (auto* t = dynamic_cast<game::menu::UIText*>(m.get())) captions.push_back(t->get_text());
  for (const char* key :
       {"OPTIONS_LANGUAGE", "OPTIONS_FLASH", "OPTIONS_FULLSCREEN", "OPTIONS_SHAKE"})
    EXPECT_NE(std::find(captions.begin(), captions.end(), ru(key)), captions.end()) << key;
  // Shown at once, on the same page, with the language button selected.
  EXPECT_EQ(menu->alpha, 1);
  // A rebuilt screen would naturally start faded out and with "->" selected; the change must carry
  // over the look, the page and the selection.
  EXPECT_EQ(scrollY(), 0);
  EXPECT_EQ(menu->keysControl->curWidget.get(), menu->langBtn.get());

  // With the pointer, a second click on the same spot cycles on.
  clickOn(*menu->langBtn);
  run->frame();
  menu = screen<OptionsMenu>();
  EXPECT_EQ(Reg::langIdx, game::Translation::GERMAN);
  // The new screen must also keep to the pointer: a cursor that is not split is following the
  // mouse and not marking a selected widget.
  EXPECT_FALSE(menu->cursor->isSplit);
  // Uses the button of the new screen, whose place has to be under the pointer again.
  clickOn(*menu->langBtn);
  EXPECT_EQ(Reg::langIdx, game::Translation::FRENCH);
}

TEST_F(OptionsTest, EveryOptionSurvivesARestart) {
  // Changes each setting away from its start value, so that a setting lost in the save shows up as
  // its default.
  OptionsMenu* menu = openOptions();
  menu->musicSlider->onPrev();  // 0.9
  menu->sfxSlider->onPrev();
  menu->sfxSlider->onPrev();  // 0.8
  menu->onLang();
  menu->onLang();              // Russian
  menu->zoomSlider->onNext();  // zoom 4
  menu->onFlash();
  menu->onFullscreen();
  menu->onShake();
  menu->onShake();  // 0.15
  // Ends the running game. The menu pointer is stale from here until openOptions() sets it again
  // below.
  run.reset();

  // Puts the statics back to their defaults before loading; without this the values left in memory
  // would pass for loaded ones.
  game::initGameStatics();
  Reg::loadOpts();
  EXPECT_DOUBLE_EQ(Reg::musicVolume, 0.9);
  EXPECT_DOUBLE_EQ(Reg::sfxVolume, 0.8);
  EXPECT_EQ(Reg::langIdx, game::Translation::RUSSIAN);
  EXPECT_FALSE(Reg::useFlash);
  EXPECT_TRUE(Reg::fullscreen);
  EXPECT_EQ(Reg::shakeMult, 0.15);
  // Zoom 4 asks for 1280 x 720, more than the test display shows: the
  // largest zoom that fits is taken and kept.
  ASSERT_TRUE(GxG::save->bind("quelbrand"));
  // Reads the stored number itself, so the check does not rest on what loadOpts() made of it.
  EXPECT_EQ(GxG::save->data.asRecord()->get("opt_zoom").toInt(), 3);
  GxG::save->close();

  // The restarted game's options screen shows what was chosen.
  game::Translation::load();
  game::Translation::setLang(Reg::langIdx);
  run = std::make_unique<gx::system::HeadlessRunner>(testsupport::smallWindow());
  run->frame();
  menu = openOptions();
  EXPECT_EQ(menu->musicSlider->value, 9);
  EXPECT_EQ(menu->sfxSlider->value, 8);
  // Index 2 is the factor 0.15, reached by two presses from 1 by way of 0.35.
  EXPECT_EQ(menu->shakeIndex, 2);
  EXPECT_EQ(caption(*menu->langBtn), OptionsMenu::langLabels[2]);
  EXPECT_EQ(caption(*menu->flashBtn), *game::Translation::get("OFF"));
  EXPECT_EQ(caption(*menu->fullscreenBtn), *game::Translation::get("ON"));
}

TEST_F(OptionsTest, TheBindingPanelSwapsKeysAndIgnoresEnterAndEscape) {
  OptionsMenu* menu = openOptions();
  KeybindUI* ui = menu->ui.get();
  // Page 2 begins at 360, so the panel stands 19 px below its top.
  EXPECT_EQ(ui->y, 379);
  showPage(menu, 2);
  ui->onJumpBtn();
  ui->onStopBtn();  // ignored while waiting
  EXPECT_EQ(ui->currentlySetting, KeybindUI::JUMP);
  // Remembered to show that keys pressed while the panel waits do not also move the selection.
  Button* selected = menu->keysControl->curWidget.get();
  for (const char* key : {"ENTER", "ESCAPE"}) {
    tap(key);
    EXPECT_TRUE(ui->waitingForBind) << key;
  }
  // Q belongs to no other action, so it is simply taken and the waiting ends.
  tap("Q");
  EXPECT_EQ(menu->keysControl->curWidget.get(), selected) << "the key went to the panel";
  EXPECT_FALSE(ui->waitingForBind);
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "Q");

  ui->onJumpBtn();
  // Before this tap jump holds Q and stop holds A. Afterwards jump holds A and stop gets Q, so no
  // action is left without a key and none shares one.
  tap("A");  // stop's key: the two exchange
  run->frame();
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "A");
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "Q");
  EXPECT_EQ(ui->labelStop->get_text(), "Q");

  // The single player's keys are the lobby's first player's: a key of
  // another lobby player is refused here too, or one press would move both.
  ui->onStopRightBtn();
  // A refusal also ends the waiting: the old key D stays, and a message names the player who holds
  // the other one.
  tap("LEFT");
  EXPECT_FALSE(ui->waitingForBind);
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopRightKey, "D");
  ASSERT_TRUE(ui->curTakenMsg);
  EXPECT_EQ(ui->curTakenMsg->get_text(), "That key belongs to Player 3");

  ui->onResetBtn();
  // The second reset comes while the first message is still flying, and must not add another.
  ui->onResetBtn();
  int messages = 0;
  for (const auto& m : ui->get_members())
    if (auto* t = dynamic_cast<game::menu::multi::FlyText*>(m.get()))
      if (t->get_text() == *game::Translation::get("CTRL_RESET_MSG")) ++messages;
  EXPECT_EQ(messages, 1) << "one reset message at a time";
  // The reset undoes the exchange from above: stop is back on A and jump on W.
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "A");
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "W");
}

TEST_F(OptionsTest, NavigationStaysOffWhileTheScreenFadesOut) {
  OptionsMenu* menu = openOptions();
  clickOn(*menu->back);
  // ENTER during the fade-out would press the selected "->" again.
  tap("ENTER");
  EXPECT_FALSE(menu->keysControl->active);
  // Had ENTER reached "->", a scroll would have begun, which would show in the position or in
  // curTween.
  EXPECT_EQ(scrollY(), 0);
  EXPECT_FALSE(menu->curTween);
  run->frames(25);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
}

TEST_F(OptionsTest, TheTouchHelpReactsOnlyToBack) {
  open(gx::make<game::menu::TouchControlsMenu>());
  settle();
  auto* help = screen<game::menu::TouchControlsMenu>();
  std::vector<Button*> buttons;
  for (const auto& m : help->members)
    if (auto* b = dynamic_cast<Button*>(m.get())) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 4u);
  // The first three buttons only illustrate the controls: a click leaves them in the normal state
  // and the screen open. The fourth is the way back.
  for (int i = 0; i < 3; ++i) {
    clickOn(*buttons[static_cast<std::size_t>(i)]);
    EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->status, Button::NORMAL);
  }
  EXPECT_EQ(screen(), help);
  EXPECT_EQ(caption(*buttons[1]), "Jump: ");
  // The clicks above moved the mouse, which drops the selection, so ENTER alone would press
  // nothing.
  tap("DOWN");  // back from the pointer to the selection
  tap("ENTER");
  run->frames(25);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
}

}  // namespace
