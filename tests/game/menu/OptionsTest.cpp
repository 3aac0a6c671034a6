#include <gtest/gtest.h>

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
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxSave.h"
#include "platform/Stage.h"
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
  slider->setValue(7);
  EXPECT_EQ(slider->label->get_text(), "Music: 7");
  EXPECT_EQ(reports, 0) << "setValue reports nothing";
  slider->setValue(9);
  run->frame();
  const double narrow = slider->label->get_width();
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
  run->moveMouse(static_cast<std::int32_t>(next.x + next.get_width() / 2),
                 static_cast<std::int32_t>(next.y - scrollY() + next.get_height() / 2));
  run->frame();
  const int sounds = plays("button");
  for (int i = 0; i < 3; ++i) {
    run->pressMouse();
    run->releaseMouse();
    run->frame();
  }
  run->frames(2);
  EXPECT_EQ(slider.value, 8);
  EXPECT_EQ(plays("button") - sounds, 3);
  EXPECT_NE(next.status, Button::PRESSED);
}

TEST_F(OptionsTest, TheCogOpensTheOptionsAndBackReturnsWithTheScrollAtZero) {
  auto* main = open(gx::make<game::menu::MainMenu>());
  settle();
  main->onBOptions();
  run->frame();
  OptionsMenu* menu = screen<OptionsMenu>();
  ASSERT_TRUE(menu);
  settle();
  EXPECT_EQ(menu->keysControl->curWidget, menu->next) << "\"->\" starts selected";
  showPage(menu, 2);
  clickOn(*menu->back);
  run->frames(25);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  EXPECT_EQ(scrollY(), 0);
}

TEST_F(OptionsTest, PagesWrapAndAQuickSecondPressIsDropped) {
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
    EXPECT_FALSE(menu->curTween);
  }
}

TEST_F(OptionsTest, TheZoomSliderResizesTheWindow) {
  OptionsMenu* menu = openOptions();
  ASSERT_EQ(menu->zoomSlider->value, 1) << "zoom 2 shows 1";
  showPage(menu, 1);
  struct Case {
    bool next;
    int value, zoom;
  } cases[] = {{false, 4, 8}, {true, 1, 2}, {true, 2, 4}};
  // The zoom answers the pointer only; after the first step the window no
  // longer shows one game pixel a window pixel, so the others are called.
  clickOnPage(*menu->zoomSlider->prev);
  for (const Case& c : cases) {
    if (&c != &cases[0]) c.next ? menu->zoomSlider->onNext() : menu->zoomSlider->onPrev();
    EXPECT_EQ(menu->zoomSlider->value, c.value);
    EXPECT_EQ(Reg::zoom, c.zoom);
    run->frame();
    EXPECT_EQ(run->stage().stageWidth(), c.zoom * 320);
    EXPECT_EQ(run->stage().stageHeight(), c.zoom * 180);
  }
}

TEST_F(OptionsTest, VolumeSlidersStartAtTheRoundedTenthAndSetTheMusicAtOnce) {
  Reg::musicVolume = 0.25;
  Reg::sfxVolume = 0.04;
  OptionsMenu* menu = openOptions();
  EXPECT_EQ(menu->musicSlider->value, 3);
  EXPECT_EQ(menu->sfxSlider->value, 0);
  GxG::sound->playMusic(gx::Dynamic(game::Audio::getAssetPath("menu_theme")));
  ASSERT_TRUE(GxG::sound->music);
  menu->musicSlider->onPrev();
  EXPECT_DOUBLE_EQ(Reg::musicVolume, 0.2);
  EXPECT_DOUBLE_EQ(GxG::sound->music->get_volume(), game::Audio::factor("menu_theme") * 0.2);
  menu->sfxSlider->onNext();
  EXPECT_DOUBLE_EQ(Reg::sfxVolume, 0.1);
}

TEST_F(OptionsTest, ShakeCyclesThroughItsFourFactors) {
  OptionsMenu* menu = openOptions();
  showPage(menu, 1);
  for (double want : {0.35, 0.15, 0.0, 1.0, 0.35}) {
    clickOnPage(*menu->shakeBtn);
    EXPECT_EQ(Reg::shakeMult, want);
    run->frame();
    EXPECT_EQ(caption(*menu->shakeBtn),
              OptionsMenu::shakeLabels[static_cast<std::size_t>(menu->shakeIndex)]);
  }
}

TEST_F(OptionsTest, AnUnknownShakeFactorShowsTheFirstLabelUntilUsed) {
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
  for (int i = 0; i < 5; ++i) {
    menu->onLang();
    run->frame();
    names.push_back(caption(*menu->langBtn));
    EXPECT_EQ(game::Translation::curLang, Reg::langIdx);
    if (Reg::langIdx == game::Translation::RUSSIAN) {
      EXPECT_EQ(menu->langBtn->label->get_size(), 10);
      EXPECT_EQ(caption(*menu->flashBtn), *game::Translation::get("OFF"));
    }
  }
  EXPECT_EQ(Reg::langIdx, 0);
  EXPECT_EQ(menu->langBtn->label->get_size(), 8) << "the default font comes back";
  EXPECT_EQ(names.back(), OptionsMenu::langLabels[0]);
}

TEST_F(OptionsTest, EveryOptionSurvivesARestart) {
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
  run.reset();

  game::initGameStatics();
  Reg::loadOpts();
  EXPECT_DOUBLE_EQ(Reg::musicVolume, 0.9);
  EXPECT_DOUBLE_EQ(Reg::sfxVolume, 0.8);
  EXPECT_EQ(Reg::langIdx, game::Translation::RUSSIAN);
  EXPECT_FALSE(Reg::useFlash);
  EXPECT_TRUE(Reg::fullscreen);
  EXPECT_EQ(Reg::shakeMult, 0.15);
  // Zoom 4 asks for 1280 x 720, more than the test display shows: the
  // restart takes the largest zoom that fits, as for any stored zoom.
  ASSERT_TRUE(GxG::save->bind("quelbrand"));
  EXPECT_EQ(GxG::save->data.asRecord()->get("opt_zoom").toInt(), 4);
  GxG::save->close();

  // The restarted game's options screen shows what was chosen.
  game::Translation::load();
  game::Translation::setLang(Reg::langIdx);
  run = std::make_unique<gx::system::HeadlessRunner>(testsupport::smallWindow());
  run->frame();
  menu = openOptions();
  EXPECT_EQ(menu->musicSlider->value, 9);
  EXPECT_EQ(menu->sfxSlider->value, 8);
  EXPECT_EQ(menu->shakeIndex, 2);
  EXPECT_EQ(caption(*menu->langBtn), OptionsMenu::langLabels[2]);
  EXPECT_EQ(caption(*menu->flashBtn), *game::Translation::get("OFF"));
  EXPECT_EQ(caption(*menu->fullscreenBtn), *game::Translation::get("ON"));
}

TEST_F(OptionsTest, TheBindingPanelSwapsKeysAndIgnoresEnterAndEscape) {
  OptionsMenu* menu = openOptions();
  KeybindUI* ui = menu->ui.get();
  EXPECT_EQ(ui->y, 379);
  showPage(menu, 2);
  ui->onJumpBtn();
  ui->onStopBtn();  // ignored while waiting
  EXPECT_EQ(ui->currentlySetting, KeybindUI::JUMP);
  Button* selected = menu->keysControl->curWidget.get();
  for (const char* key : {"ENTER", "ESCAPE"}) {
    tap(key);
    EXPECT_TRUE(ui->waitingForBind) << key;
  }
  tap("Q");
  EXPECT_EQ(menu->keysControl->curWidget.get(), selected) << "the key went to the panel";
  EXPECT_FALSE(ui->waitingForBind);
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "Q");

  ui->onJumpBtn();
  tap("A");  // stop's key: the two exchange
  run->frame();
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "A");
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "Q");
  EXPECT_EQ(ui->labelStop->get_text(), "Q");

  // The single player's keys are the lobby's first player's: a key of
  // another lobby player is refused here too, or one press would move both.
  ui->onStopRightBtn();
  tap("LEFT");
  EXPECT_FALSE(ui->waitingForBind);
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopRightKey, "D");
  ASSERT_TRUE(ui->curTakenMsg);
  EXPECT_EQ(ui->curTakenMsg->get_text(), "That key belongs to Player 3");

  ui->onResetBtn();
  ui->onResetBtn();
  int messages = 0;
  for (const auto& m : ui->get_members())
    if (auto* t = dynamic_cast<game::menu::multi::FlyText*>(m.get()))
      if (t->get_text() == *game::Translation::get("CTRL_RESET_MSG")) ++messages;
  EXPECT_EQ(messages, 1) << "one reset message at a time";
  EXPECT_EQ(Reg::singlePlayerGP->keys->stopKey, "A");
  EXPECT_EQ(Reg::singlePlayerGP->keys->jumpKey, "W");
}

TEST_F(OptionsTest, NavigationStaysOffWhileTheScreenFadesOut) {
  OptionsMenu* menu = openOptions();
  clickOn(*menu->back);
  // ENTER during the fade-out would press the selected "->" again.
  tap("ENTER");
  EXPECT_FALSE(menu->keysControl->active);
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
  for (int i = 0; i < 3; ++i) {
    clickOn(*buttons[static_cast<std::size_t>(i)]);
    EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->status, Button::NORMAL);
  }
  EXPECT_EQ(screen(), help);
  EXPECT_EQ(caption(*buttons[1]), "Jump: ");
  tap("DOWN");  // back from the pointer to the selection
  tap("ENTER");
  run->frames(25);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
}

}  // namespace
