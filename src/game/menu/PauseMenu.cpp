/*
 * Holds the level frozen while the screen is open and releases it on the way out. The button, the
 * keys and START all lead to resumeAfterFade, and the leaving flag lets just one departure begin.
 * Leaving for the level selection fades the menu first; in single player a transition then runs
 * while update counts down to finish, and in multiplayer finish follows directly. close thaws the
 * timers on either path, but the sounds are thawed only by onResume.
 */
#include "game/menu/PauseMenu.h"

#include <algorithm>

#include "game/PauseFreeze.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/SteamUtils.h"
#include "game/Translation.h"
#include "game/ent/Darkness.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/util/QBGamePad.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

void PauseMenu::construct(std::uint32_t bgColor) {
  Menu::construct(bgColor);
  startBtnBugWorkAround = 0;
  closeCountdown = LEAVE_TIME;
  closing = false;
  yOffset = 12;
  leaving = false;
}

void PauseMenu::create() {
  Menu::create();
  Reg::inGamePauseMenuActive = true;
  PauseFreeze::freeze();
  if (Reg::curLvl) Reg::curLvl->update(LvlData::getTotal());
  auto icon = gx::make<LvlGfx>(Reg::curLvl, false);
  add(icon);
  // The level picture is for display only and needs no updates.
  icon->active = false;
  UI::centerWidget(icon.get());
  icon->set_y(yOffset + 20);
  auto resume = gx::make<UIButton>(0, 0, Translation::get("RESUME").value_or(""),
                                   gx::delegate([this] { resumeAfterFade(); }));
  auto select =
      gx::make<UIButton>(0, 0, Translation::get("SELECT_LEVEL").value_or(""), gx::delegate([this] {
                           // Set before the fade starts, so that ESC, P or START pressed during it
                           // cannot resume the level as well.
                           leaving = true;
                           fadeOutThen([this](gx::tweens::GxTween*) { onLvlSelect(); });
                         }));
  add(resume);
  add(select);
  UI::centerWidgets({select.get(), resume.get()}, UI::MARGIN);
  const double y = icon->y + icon->get_height() + UI::MARGIN;
  resume->set_y(y);
  select->set_y(y);
  keysControl->addWidget(select.get());
  // Registered last, so RESUME is the button selected at the start.
  keysControl->addWidget(resume.get());
  addCursor();
  initAlpha();
}

void PauseMenu::resumeAfterFade() {
  if (leaving) return;
  leaving = true;
  fadeOutThen([this](gx::tweens::GxTween*) { onResume(); });
}

bool PauseMenu::resumeRequested() const {
  if (GxG::keys && GxG::keys->anyJustPressed({"ESCAPE", "P"})) return true;
  // The count is raised after this check, so the first update reads 0. START is refused while it
  // reads 0 to 8 and first accepted when it reads 9; ESC and P work from the first update.
  if (startBtnBugWorkAround <= START_IGNORED_UPDATES || !GxG::gamepads) return false;
  auto* pad = GxG::gamepads->lastActive.get();
  return pad && util::QBGamePad::startBtn(pad);
}

void PauseMenu::update() {
  Menu::update();
  if (resumeRequested()) resumeAfterFade();
  ++startBtnBugWorkAround;
  if (closing) {
    closeCountdown -= GxG::elapsed;
    // The darkness lifts during the last 0.4 of the countdown: at 0.5 the quotient is 1.25 and
    // changes nothing, at 0.2 it is 0.5. The minimum with the current alpha means it can only get
    // lighter.
    if (Reg::s && Reg::s->darkness)
      Reg::s->darkness->set_alpha(std::min(closeCountdown / 0.4, Reg::s->darkness->alpha));
    if (closeCountdown <= 0) {
      closing = false;
      finish();
      // The screen has been closed by finish, so nothing more is done with it in this update.
      return;
    }
  }
  SteamUtils::checkGamePads();
}

void PauseMenu::onResume() {
  close();
  PauseFreeze::thawSounds();
}

void PauseMenu::onLvlSelect() {
  Reg::sendEvent(AchievementEvent::PlayerDead);
  if (Reg::multiplayer) {
    finish();
    return;
  }
  // From here update runs the countdown and calls finish when it ends.
  closing = true;
  Reg::beginTransitionUp(nullptr);
}

void PauseMenu::finish() {
  close();
  PlayState::resetCams();
  GxG::switchState(gx::make<MenuBackground>(gx::make<LvlMenu>(false, Reg::multiplayer, true)));
}

void PauseMenu::destroy() {
  // Ended without closing (the game switched states): nothing stays frozen.
  if (Reg::inGamePauseMenuActive) {
    // close clears this flag itself, so after a normal close the timers are not thawed a second
    // time here.
    Reg::inGamePauseMenuActive = false;
    PauseFreeze::thawTimers();
  }
  Menu::destroy();
}

void PauseMenu::close() {
  Menu::close();
  Reg::inGamePauseMenuActive = false;
  PauseFreeze::thawTimers();
  if (GxG::mouse) GxG::mouse->set_visible(false);
  PauseFreeze::flagPlayersPaused();
}

void PauseMenu::registerClass() {
  gx::ClassBuilder<PauseMenu>("menu.PauseMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("startBtnBugWorkAround", &PauseMenu::startBtnBugWorkAround)
      .field("closeCountdown", &PauseMenu::closeCountdown)
      .field("closing", &PauseMenu::closing)
      .field("yOffset", &PauseMenu::yOffset)
      .method("onResume", &PauseMenu::onResume)
      .method("onLvlSelect", &PauseMenu::onLvlSelect)
      .method("finish", &PauseMenu::finish);
}

}  // namespace game::menu
