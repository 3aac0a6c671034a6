/*
 * Covers the game with a waiting screen until the player holds a confirm input and a countdown
 * runs out. create() saves and overrides the parent state's flags and freezes the game unless the
 * pause screen has done so; close() undoes both. In between, update() fills returnTimer while an
 * input is held, and a full timer drives countDown(), which closes the screen. The number of
 * active controllers, compared with waitForNumPads, picks the return or the resume icon, and a
 * change of icon restarts the whole process.
 */
#include "game/menu/GamePadPauseMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/PauseFreeze.h"
#include "game/Reg.h"
#include "game/menu/UI.h"
#include "game/util/QBGamePad.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

// Out of line: the sprite member needs the whole sprite class.
GamePadPauseMenu::GamePadPauseMenu() = default;
GamePadPauseMenu::~GamePadPauseMenu() = default;

namespace GxG = gx::GxG;

namespace {

gx::Ref<gx::GxSprite> fixedSprite(const std::string& image) {
  auto sprite = gx::make<gx::GxSprite>(0, 0, gx::Dynamic(image));
  sprite->scrollFactor->set(0, 0);
  return sprite;
}

}  // namespace

void GamePadPauseMenu::construct(std::uint32_t bgColor) {
  GxSubState::construct(bgColor);
  returnTimer = 0;
  returnTimerMax = 2;
  countdownTimer = 0;
  countdownMax = 3;
  // With a number this high the resume icon stays hidden until the field is set to a realistic
  // count.
  waitForNumPads = 9999;
  froze = false;
}

void GamePadPauseMenu::create() {
  GxSubState::create();
  // The parent stops updating but is still drawn behind the backdrop. Its own settings are kept so
  // that close() can put them back.
  if (_parentState) {
    parentStateBackupUpdate = _parentState->persistentUpdate;
    parentStateBackupDraw = _parentState->persistentDraw;
    _parentState->persistentUpdate = false;
    _parentState->persistentDraw = true;
  }
  // Starts 16 pixels outside the screen and is 32 larger, so it overlaps all four edges by 16.
  bg = gx::make<gx::GxSprite>(-16, -16);
  bg->makeGraphic(GxG::width + 32, GxG::height + 32, DIM_COLOR, true);
  bg->scrollFactor->set(0, 0);
  add(bg);
  const double margin = UI::MARGIN;
  gamePadIcon = fixedSprite("assets/images/gamepad_disco_gp.png");
  // Truncated to whole pixels: a free width of 275 gives x 137, not 137.5.
  gamePadIcon->set_x(std::trunc((GxG::width - gamePadIcon->get_width()) / 2));
  gamePadIcon->set_y(std::trunc((GxG::height - gamePadIcon->get_height()) / 2) - 4 * margin);
  add(gamePadIcon);
  returnIcon = fixedSprite("assets/images/gamepad_disco_return.png");
  returnIcon->set_x(GxG::width - returnIcon->get_width() - 2 * margin);
  returnIcon->set_y(2 * margin);
  add(returnIcon);
  resumeIcon = fixedSprite("assets/images/gamepad_disco_resume.png");
  resumeIcon->set_visible(false);
  resumeIcon->set_x(GxG::width - resumeIcon->get_width() - 3 * margin);
  resumeIcon->set_y(3 * margin);
  add(resumeIcon);
  countdownLabel = gx::make<UIText>(0, 0, 0, "3");
  // The size is doubled before the label is centred, because its position depends on its final
  // width and height.
  countdownLabel->set_size(countdownLabel->get_size() * 2);
  countdownLabel->set_borderSize(countdownLabel->borderSize * 2);
  countdownLabel->scrollFactor->set(0, 0);
  countdownLabel->set_visible(false);
  UI::centerWidget(countdownLabel.get());
  countdownLabel->set_y(GxG::height - countdownLabel->get_height() - 4 * margin);
  add(countdownLabel);
  // The pause screen, when open, has frozen the game already and will thaw it.
  if (!Reg::inGamePauseMenuActive) {
    PauseFreeze::freeze();
    froze = true;
  }
}

// Tests held inputs, not fresh presses, because returnTimer has to grow over many frames. Of the
// controllers, just the last active one is asked.
bool GamePadPauseMenu::confirmHeld() {
  auto* pad = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  if (pad && (util::QBGamePad::menuOkBtn_pressed(pad) || util::QBGamePad::startBtn_pressed(pad)))
    return true;
  if (GxG::keys && GxG::keys->anyPressed({"ENTER", "ESCAPE", "TAB", "BACKSPACE"})) return true;
  return GxG::mouse && GxG::mouse->get_pressed();
}

void GamePadPauseMenu::update() {
  GxSubState::update();
  // Letting go early shrinks the timer by 30 percent a frame, for example 1.0, 0.7, 0.49. Once the
  // countdown label shows, the timer no longer shrinks, so the countdown goes on without the input
  // being held.
  if (confirmHeld())
    returnTimer = std::min(returnTimer + GxG::elapsed, returnTimerMax);
  else if (!countdownLabel->visible)
    returnTimer *= 0.7;
  tiltIcons();
  if (returnTimer >= returnTimerMax) countDown();
  const std::int32_t pads = GxG::gamepads ? GxG::gamepads->get_numActiveGamepads() : 0;
  // showIcons() clears both timers, so it is called just when the icon has to change. Calling it
  // in every frame would keep the countdown from ever starting.
  if (pads >= waitForNumPads && !resumeIcon->visible) showIcons(true);
  if (pads < waitForNumPads && !returnIcon->visible) showIcons(false);
}

void GamePadPauseMenu::tiltIcons() {
  // f goes from 0 to 1 with the hold: after 1 s of 2 it is 0.5, which gives a scale of 1.1 and an
  // angle of -10.
  const double f = returnTimer / returnTimerMax;
  for (gx::GxSprite* icon : {returnIcon.get(), resumeIcon.get()}) {
    icon->scale->set(1 + 0.2 * f, 1 + 0.2 * f);
    icon->set_angle(-20 * f);
  }
}

void GamePadPauseMenu::countDown() {
  countdownLabel->set_visible(true);
  countdownTimer = std::min(countdownTimer + GxG::elapsed, countdownMax);
  // The cast drops the fraction: at 0.5 s, 2.5 becomes 2 and shows "3"; at 1.5 s it shows "2"; at
  // 3 s it shows "1". The literal 3 matches the default countdownMax, so the two belong together.
  countdownLabel->set_text(std::to_string(static_cast<int>(3 - countdownTimer) + 1));
  if (countdownTimer >= countdownMax) close();
}

void GamePadPauseMenu::showIcons(bool enough) {
  returnTimer = 0;
  countdownTimer = 0;
  countdownLabel->set_visible(false);
  returnIcon->set_visible(!enough);
  resumeIcon->set_visible(enough);
}

void GamePadPauseMenu::close() {
  GxSubState::close();
  if (froze) {
    // Cleared before thawing, so a second close() does not thaw again.
    froze = false;
    PauseFreeze::thawTimers();
    PauseFreeze::thawSounds();
    PauseFreeze::flagPlayersPaused();
  }
  if (_parentState) {
    _parentState->persistentUpdate = parentStateBackupUpdate;
    _parentState->persistentDraw = parentStateBackupDraw;
  }
}

void GamePadPauseMenu::registerClass() {
  gx::ClassBuilder<GamePadPauseMenu>("menu.GamePadPauseMenu")
      .extends<gx::GxSubState>()
      .constructor<std::uint32_t>({0})
      .field("returnTimer", &GamePadPauseMenu::returnTimer)
      .field("returnTimerMax", &GamePadPauseMenu::returnTimerMax)
      .field("countdownTimer", &GamePadPauseMenu::countdownTimer)
      .field("countdownMax", &GamePadPauseMenu::countdownMax)
      .field("waitForNumPads", &GamePadPauseMenu::waitForNumPads);
}

}  // namespace game::menu
