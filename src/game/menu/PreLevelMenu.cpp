/*
 * Lets a single player look around a level before play, and in multiplayer just waits for a start.
 * create freezes the timers, remembers the camera's scroll in backupScroll and makes camObject, a
 * body whose position update copies to the camera each frame. pan drives that body, keepNearLevel
 * holds it close to the level, and start sends it home with tweens. tweening marks that the start
 * has begun and shuts out both panning and further requests. close thaws the timers and hands the
 * cameras to the players; destroy thaws them if close never ran.
 */
#include "game/menu/PreLevelMenu.h"

#include <cmath>
#include <string>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/SteamUtils.h"
#include "game/Translation.h"
#include "game/ent/LavaSteam.h"
#include "game/ent/Rain.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/ButtonAutoSize.h"
#include "game/menu/LevelIntroState.h"
#include "game/menu/ScrollIcon.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "game/menu/UIText.h"
#include "game/util/QBGamePad.h"
#include "gx/GxCamera.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyList.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/plugin/TimerManager.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;
using gx::tweens::GxEase;
using gx::tweens::GxTween;

namespace {

// Null without a gamepad manager or a last active pad, so callers test the result.
gx::input::gamepad::GxGamepad* lastPad() {
  return GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
}

bool keyHeld(const char* a, const char* b) {
  return GxG::keys && GxG::keys->anyPressed({a, b});
}

}  // namespace

void PreLevelMenu::construct(std::uint32_t bgColor) {
  Menu::construct(bgColor);
  tweening = false;
  scrollIconHidden = false;
}

void PreLevelMenu::create() {
  Menu::create();
  // Holds back everything that waits on this timer manager. The blinking hint and the camera's
  // return are tweens and do not depend on it.
  if (gx::util::GxTimer::manager) gx::util::GxTimer::manager->active = false;
  timersFrozen = true;
  addTitle();
  // Comes before backupScroll is taken, so the remembered home position includes whatever scroll
  // this call leaves.
  focusOnBoss();
  backupScroll = gx::util::GxPoint::get(GxG::camera->scroll->x, GxG::camera->scroll->y);
  initAlpha();
  // The body takes the camera's place and size, which lets the engine's own velocity, drag and
  // speed limit move the view. It is not added to the menu, so update has to step it by hand.
  camObject = gx::make<gx::GxObject>(GxG::camera->scroll->x, GxG::camera->scroll->y,
                                     GxG::camera->width, GxG::camera->height);
  camObject->maxVelocity->set(MAX_SPEED, MAX_SPEED);
  camObject->drag->set(DRAG, DRAG);
  startBlinking();
  // addTitle must have run by now, as it creates the icon.
  if (Reg::multiplayer) scrollIcon->set_visible(false);
}

void PreLevelMenu::addTitle() {
  // A level played from bare text has no name.
  const std::string name =
      Reg::curLvl ? Translation::get("LEVEL_NAME_" + std::to_string(Reg::curLvl->idx)).value_or("")
                  : "";
  auto title = gx::make<ButtonAutoSize>(0, 32, name);
  add(title);
  title->active = false;
  // Once by hand: a new caption button starts pressed.
  title->update();
  UI::centerWidget(title.get());
  const std::string key = Reg::multiplayer ? "PRE_LEVEL_HELP_MULTI" : "PRE_LEVEL_HELP_PC";
  auto help = gx::make<UIText>(0, 0, 0, Translation::get(key).value_or(""));
  add(help);
  // A factor of 0 pins the line to the screen while the camera pans.
  help->scrollFactor->set(0, 0);
  UI::centerWidget(help.get());
  help->set_y(title->y + title->get_height() + UI::MARGIN);
  scrollIcon = gx::make<ScrollIcon>();
  add(scrollIcon);
  scrollIcon->set_x((GxG::width - scrollIcon->get_width()) * 0.5);
  scrollIcon->set_y(help->y + help->get_height() + UI::MARGIN);
  scrollIcon->scrollFactor->set(0, 0);
  // The blink starts from 0; the icon's default of 1 would show it in full before the first tween
  // step.
  scrollIcon->alphaOverride = 0;
}

void PreLevelMenu::startBlinking() {
  scrollIconTween =
      Tweens::num(0, 1, 0.33, &GxEase::circIn,
                  gx::Delegate<void(double)>::bind(this, &PreLevelMenu::tweenCB_scrollIconAlpha),
                  gx::delegate([this](GxTween* tween) { onBlink(tween); }));
  scrollIconTween->set_type(GxTween::PINGPONG);
}

void PreLevelMenu::onBlink(GxTween* tween) {
  // In 1.5 s, out in 1 s; a pause before fading in, a short one after the
  // first appearance.
  const bool even = tween->executions % 2 == 0;
  tween->duration = even ? 1.5 : 1;
  // After run 1, the first fade in, the hint holds for 0.66 s and fades out in 1 s. After run 2 it
  // stays dark for 1.75 s and returns in 1.5 s. After run 3 it fades out with no pause.
  tween->set_loopDelay(tween->executions == 1 ? 0.66 : even ? 1.75 : 0);
  tween->ease = gx::tweens::EaseCurve(&GxEase::quadInOut);
}

void PreLevelMenu::fadeOutHint(double duration, double (*ease)(double)) {
  // The blink is cancelled first, otherwise two tweens would write the same opacity. The fade
  // starts from the current value, so the hint does not jump.
  if (scrollIconTween) scrollIconTween->cancel();
  scrollIconTween =
      Tweens::num(scrollIcon->alphaOverride, 0, duration, ease,
                  gx::Delegate<void(double)>::bind(this, &PreLevelMenu::tweenCB_scrollIconAlpha));
}

bool PreLevelMenu::cameraMoved() const {
  return GxG::camera->scroll->x != backupScroll->x || GxG::camera->scroll->y != backupScroll->y;
}

void PreLevelMenu::update() {
  Menu::update();
  if (!GxG::camera) return;
  focusOnBoss();
  // The flag makes this happen once; without it each frame away from home would restart the fade.
  if (cameraMoved() && !scrollIconHidden) {
    scrollIconHidden = true;
    fadeOutHint(1, &GxEase::quadInOut);
  }
  // Handled before panning, so the frame that starts the return no longer applies input to the
  // body.
  if (startRequested()) start();
  if (!Reg::multiplayer) {
    if (!tweening) pan();
    keepNearLevel();
    // The order matters: input sets the acceleration, the limits correct it, the body moves, and
    // only then does the camera take its position. While the return runs, the tweens place the
    // body and this same copy shows it.
    camObject->update();
    GxG::camera->scroll->set(camObject->x, camObject->y);
  }
  SteamUtils::checkGamePads();
}

// ENTER and TAB count on the press in both modes. Multiplayer also takes the release of any key or
// any pad button, while single player leaves other keys free for panning and accepts only the
// pad's start and OK buttons.
bool PreLevelMenu::startRequested() const {
  // Once the start has begun every further request is ignored: a second
  // fade-out or camera return would outlive the screen.
  if (tweening) return false;
  gx::input::gamepad::GxGamepad* pad = lastPad();
  if (GxG::keys && GxG::keys->anyJustPressed({"ENTER", "TAB"})) return true;
  if (Reg::multiplayer) {
    if (GxG::keys && GxG::keys->justReleased->get_ANY()) return true;
    return pad && pad->anyButton();
  }
  return pad && (util::QBGamePad::startBtn(pad) || util::QBGamePad::menuOkBtn_justPressed(pad));
}

void PreLevelMenu::start() {
  tweening = true;
  fadeOutHint(RETURN_TIME, &GxEase::circIn);
  fadeOutThen([this](GxTween*) { close(); });
  // Without a free camera, or with one still at home, there is nothing to bring back and the fade
  // alone is enough.
  if (Reg::multiplayer || !cameraMoved()) return;
  // The free camera's speed would carry it past the place it returns to.
  camObject->velocity->set(0, 0);
  camObject->acceleration->set(0, 0);
  Tweens::num(camObject->x, backupScroll->x, RETURN_TIME, &GxEase::cubeOut,
              gx::Delegate<void(double)>::bind(this, &PreLevelMenu::tweenCB_camObjectX),
              gx::delegate([self = gx::Ref<PreLevelMenu>(this)](GxTween*) {
                // Exactly where it was: the eased steps may end a hair off,
                // and the body carries the camera until the screen closes.
                const gx::util::GxPoint& home = *self->backupScroll;
                self->camObject->x = home.x;
                self->camObject->y = home.y;
                if (GxG::camera) GxG::camera->scroll->set(home.x, home.y);
              }));
  Tweens::num(camObject->y, backupScroll->y, RETURN_TIME, &GxEase::cubeOut,
              gx::Delegate<void(double)>::bind(this, &PreLevelMenu::tweenCB_camObjectY));
}

// Turns keys and stick into one direction of length 1. With W and D held, (1, -1) becomes about
// (0.71, -0.71), which gives an acceleration of about 636 on each axis instead of 900. Left wins
// over right and up over down when both are held.
void PreLevelMenu::pan() {
  gx::input::gamepad::GxGamepad* pad = lastPad();
  const double sx = pad ? util::QBGamePad::menuAxisX(pad) : 0;
  const double sy = pad ? util::QBGamePad::menuAxisY(pad) : 0;
  double ax = 0, ay = 0;
  if (keyHeld("A", "LEFT") || sx < 0)
    ax = -1;
  else if (keyHeld("D", "RIGHT") || sx > 0)
    ax = 1;
  if (keyHeld("W", "UP") || sy < 0)
    ay = -1;
  else if (keyHeld("S", "DOWN") || sy > 0)
    ay = 1;
  if (sx != 0) ax *= std::abs(sx);
  if (sy != 0) ay *= std::abs(sy);
  // Acceleration and start speed share one direction; only it is scaled,
  // so a half-deflected stick moves as a full one.
  const double length = std::hypot(ax, ay);
  if (length == 0) {
    // With no acceleration left, the drag brings the body to rest.
    camObject->acceleration->set(0, 0);
    return;
  }
  ax /= length;
  ay /= length;
  camObject->acceleration->set(ax * ACCELERATION, ay * ACCELERATION);
  const double kx = ax * START_SPEED, ky = ay * START_SPEED;
  gx::util::GxPoint& v = *camObject->velocity;
  // Lifts the speed to at least the start speed in the wanted direction and leaves a faster one
  // alone. A body moving right at 800 turns to -100 at once when left is pressed, instead of
  // braking first.
  if ((kx < 0 && v.x > kx) || (kx > 0 && v.x < kx)) v.x = kx;
  if ((ky < 0 && v.y > ky) || (ky > 0 && v.y < ky)) v.y = ky;
}

namespace {

// Pulls a coordinate a third of the way back inside [low, high] and stops
// its acceleration; the velocity is left to the drag.
void pullBack(double& pos, double& accel, double low, double high) {
  const double target = low > pos ? low : pos > high ? high : pos;
  if (target == pos) return;
  // A position of -90 with a low limit of 0 goes to -60.3, then to about -40.4 on the next frame,
  // so the view eases back rather than stopping dead.
  pos = pos * (1 - PreLevelMenu::PULL_BACK) + target * PreLevelMenu::PULL_BACK;
  accel = 0;
}

}  // namespace

// Measures against the first tilemap; without one the camera roams freely. Half the view may pass
// the left, right and bottom edges: a level from 0 to 1000 and a view 640 wide allow -320 to 680.
// At the top 65 percent may pass.
void PreLevelMenu::keepNearLevel() {
  if (!Reg::s || !Reg::s->tilemaps || Reg::s->tilemaps->members.empty()) return;
  auto* t = dynamic_cast<gx::GxObject*>(Reg::s->tilemaps->members.front().get());
  if (!t) return;
  gx::GxObject& c = *camObject;
  pullBack(c.x, c.acceleration->x, t->x - c.width * 0.5, t->x + t->width - c.width * 0.5);
  pullBack(c.y, c.acceleration->y, t->y - c.height * TOP_MARGIN, t->y + t->height - c.height * 0.5);
}

void PreLevelMenu::close() {
  Menu::close();
  // Done before the check for a play state, so the timers run again even without one.
  thawTimers();
  if (GxG::mouse) GxG::mouse->set_visible(false);
  if (!Reg::s) return;
  const bool glide = !Reg::s->bosses.empty() || Reg::multiplayer;
  const auto players = Reg::s->players;
  for (const auto& p : players) {
    if (!p) continue;
    if (!glide || !p->cam) {
      p->setCameraFollow();
      continue;
    }
    // With bosses or in multiplayer the scroll is saved and put back around setCameraFollow, so
    // the camera starts following from where it stands.
    const double x = p->cam->scroll->x, y = p->cam->scroll->y;
    p->setCameraFollow(false);
    p->cam->scroll->set(x, y);
  }
  if (ent::Rain::isRaining) Audio::playEnvironment(Audio::RAIN);
  if (ent::LavaSteam::isExisting && Reg::s->bosses.empty()) Audio::playEnvironment2(Audio::LAVA);
}

// The flag lets both close and destroy call this. Only the first call acts, so a later one cannot
// wake a manager that something else has stopped since.
void PreLevelMenu::thawTimers() {
  if (!timersFrozen) return;
  timersFrozen = false;
  if (gx::util::GxTimer::manager) gx::util::GxTimer::manager->active = true;
}

void PreLevelMenu::destroy() {
  // Ended without closing (the game switched states): the next state's
  // timers must run.
  thawTimers();
  // Cancelled here because the tween would otherwise go on calling back into a destroyed screen.
  if (scrollIconTween) scrollIconTween->cancel();
  scrollIconTween = nullptr;
  Menu::destroy();
}

void PreLevelMenu::tweenCB_scrollIconAlpha(double value) {
  if (scrollIcon) scrollIcon->alphaOverride = value;
}

void PreLevelMenu::tweenCB_camObjectX(double value) {
  if (camObject) camObject->x = value;
}

void PreLevelMenu::tweenCB_camObjectY(double value) {
  if (camObject) camObject->y = value;
}

void PreLevelMenu::focusOnBoss() {
  LevelIntroState::focusOnBoss();
}

void PreLevelMenu::registerClass() {
  gx::ClassBuilder<PreLevelMenu>("menu.PreLevelMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("camObject", &PreLevelMenu::camObject)
      .field("backupScroll", &PreLevelMenu::backupScroll)
      .field("tweening", &PreLevelMenu::tweening)
      .field("scrollIcon", &PreLevelMenu::scrollIcon)
      .field("scrollIconHidden", &PreLevelMenu::scrollIconHidden)
      .method("tweenCB_scrollIconAlpha", &PreLevelMenu::tweenCB_scrollIconAlpha)
      .method("tweenCB_camObjectX", &PreLevelMenu::tweenCB_camObjectX)
      .method("tweenCB_camObjectY", &PreLevelMenu::tweenCB_camObjectY)
      .method("focusOnBoss", &PreLevelMenu::focusOnBoss);
}

}  // namespace game::menu
