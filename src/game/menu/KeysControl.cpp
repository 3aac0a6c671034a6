/*
 * Turns keyboard and gamepad input into cursor presses and button selection for a menu. An update
 * first writes the confirm state into the shared cursor, then fires the selected button on a
 * release, and only then reads a direction, which leads to select(). That method scores the
 * registered buttons by their position from the cursor and moves selection and cursor together.
 * The distance helpers at the end are static and hold no state.
 */
#include "game/menu/KeysControl.h"

#include <cmath>

#include "game/Audio.h"
#include "game/menu/Button.h"
#include "game/menu/Cursor.h"
#include "game/util/QBGamePad.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyList.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;
using gx::util::GxPoint;
using util::QBGamePad;

void KeysControl::construct(gx::Ref<Cursor> c) {
  deadZone = 0.33;
  lastPressed = false;
  dpadBuffer = 0;
  widgets.clear();
  GxBasic::construct();
  cursor = std::move(c);
}

void KeysControl::destroy() {
  widgets.clear();
  curWidget = nullptr;
  cursor = nullptr;
  GxBasic::destroy();
}

void KeysControl::addWidget(Button* button) {
  widgets.emplace_back(button);
  // The button receives the cursor held at this moment, so a cursor assigned later does not reach
  // buttons added before it.
  button->cursor = cursor;
  // The newest button takes over the selection, so the order of the calls decides which one a menu
  // starts on.
  curWidget = gx::Ref<Button>(button);
  if (cursor) cursor->setToWidget(button);
}

void KeysControl::activate() {
  if (!curWidget || !curWidget->onUp) return;
  // The local reference keeps the event alive while it fires, even if the handler tears down the
  // button or this control.
  gx::Ref<gx::ui::GxButtonEvent> click = curWidget->onUp;
  click->fire();
}

void KeysControl::update() {
  if (!cursor) return;
  readConfirm();
  if (cursor->justReleased && curWidget) activate();
  // The selection is dropped only after the release has been handled; done earlier, activate()
  // would find no button. select() then works from the cursor's position alone.
  if (!cursor->isSplit) curWidget = nullptr;
  readDirection();
  // Counting down after readDirection means a move stores 12 and leaves 11, so a held stick moves
  // again exactly 12 updates later.
  if (dpadBuffer > 0) --dpadBuffer;
}

// The keyboard overwrites the three cursor flags, then the pad is merged in with "or", so either
// device can press and neither clears the other's press.
void KeysControl::readConfirm() {
  const auto& keys = GxG::keys;
  cursor->justPressed = keys && keys->justPressed->get_ENTER();
  cursor->justReleased = keys && keys->justReleased->get_ENTER();
  cursor->pressed = keys && keys->pressed->get_ENTER();
  gx::input::gamepad::GxGamepad* gp = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  if (!gp) {
    // A controller unplugged while its confirm button was held lets go.
    if (lastPressed) cursor->justReleased = true;
    lastPressed = false;
    return;
  }
  const bool held = QBGamePad::menuOkBtn_pressed(gp);
  cursor->justPressed = cursor->justPressed || QBGamePad::menuOkBtn_justPressed(gp);
  cursor->justReleased = cursor->justReleased || QBGamePad::menuOkBtn_justReleased(gp);
  cursor->pressed = cursor->pressed || held;
  // Going from held to not held counts as a release even when the pad reports none, for example
  // because lastActive now names another pad.
  if (!held && lastPressed) cursor->justReleased = true;
  lastPressed = held;
}

void KeysControl::readDirection() {
  const auto& keys = GxG::keys;
  if (keys) {
    const auto& jp = keys->justPressed;
    // Keys act on the press alone and return at once, so they ignore dpadBuffer, and the first
    // match wins when several go down together.
    if (jp->get_LEFT() || jp->get_A()) return select(-1, 0);
    if (jp->get_RIGHT() || jp->get_D()) return select(1, 0);
    if (jp->get_UP() || jp->get_W()) return select(0, -1);
    if (jp->get_DOWN() || jp->get_S()) return select(0, 1);
  }
  gx::input::gamepad::GxGamepad* gp = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  if (!gp || dpadBuffer != 0) return;
  const double ax = QBGamePad::menuAxisX(gp);
  const double ay = QBGamePad::menuAxisY(gp);
  double dx = 0, dy = 0;
  // The horizontal axis is tested first, so a diagonal such as ax 0.5, ay -0.9 moves right, not
  // up. A value of exactly deadZone still counts as rest.
  if (ax < -deadZone)
    dx = -1;
  else if (ax > deadZone)
    dx = 1;
  else if (ay < -deadZone)
    dy = -1;
  else if (ay > deadZone)
    dy = 1;
  else
    return;
  dpadBuffer = REPEAT_UPDATES;
  select(dx, dy);
}

void KeysControl::select(double dx, double dy) {
  if (!cursor) return;
  gx::Ref<Button> best;
  // Also the upper limit: a button scoring 1000 or more is not chosen.
  double bestScore = 1000;
  gx::Ref<GxPoint> c = cursor->getScreenXY(nullptr, GxG::camera.get());
  // A second point one step back gives the line of travel: from (100, 50) moving right it is (99,
  // 50), a horizontal line.
  gx::Ref<GxPoint> behind = GxPoint::get(c->x - dx, c->y - dy);
  const std::vector<gx::Ref<Button>> candidates = widgets;
  for (const gx::Ref<Button>& w : candidates) {
    // With a single registered button the direction and the current selection are ignored, so any
    // move leads to it.
    if (candidates.size() > 1 && (w == curWidget || !isOk(w.get(), dx, dy))) continue;
    gx::Ref<GxPoint> p = w->getScreenXY(nullptr, GxG::camera.get());
    p->set(p->x + w->get_width() * 0.5, p->y + w->get_height() * 0.5);
    // Sideways offset weighs eight times as much as distance. From (100, 50) moving right, a
    // centre at (180, 60) scores 10 + 10.1 = 20.1 and beats the nearer (140, 90) with 40 + 7.1 =
    // 47.1.
    const double score = getDistanceToLine(*c, *behind, *p) + 0.125 * getDistance(*p, *c);
    p->put();
    if (w->visible && w->active && score < bestScore && w->isOnScreen(GxG::camera.get())) {
      best = w;
      bestScore = score;
    }
  }
  c->put();
  behind->put();
  // With nothing suitable that way, selection and cursor stay put and no sound plays.
  if (!best) return;
  curWidget = best;
  cursor->setToWidget(best.get());
  Audio::play(Audio::BLIP_SELECT);
}

// Left and up compare the widget's far edge, right and down its near edge, always strictly: a
// button from x 40 to 100 is not left of a cursor at 100. Directions other than the four unit
// steps give false.
bool KeysControl::isOk(Button* widget, double dx, double dy) const {
  if (!cursor) return false;
  gx::Ref<GxPoint> w = widget->getScreenXY(nullptr, GxG::camera.get());
  gx::Ref<GxPoint> c = cursor->getScreenXY(nullptr, GxG::camera.get());
  bool ok = false;
  if (dx == -1 && dy == 0)
    ok = c->x > w->x + widget->get_width();
  else if (dx == 1 && dy == 0)
    ok = w->x > c->x;
  else if (dx == 0 && dy == -1)
    ok = c->y > w->y + widget->get_height();
  else if (dx == 0 && dy == 1)
    ok = w->y > c->y;
  w->put();
  c->put();
  return ok;
}

double KeysControl::dot(const GxPoint& a, const GxPoint& b) {
  return a.x * b.x + a.y * b.y;
}

double KeysControl::norm(const GxPoint& a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

double KeysControl::d(const GxPoint& a, const GxPoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double KeysControl::getDistance(const GxPoint& a, const GxPoint& b) {
  return d(a, b);
}

// The cross product divided by the length of ab: for a (100, 50), b (99, 50) and p (180, 60) it is
// |-1 * 10| / 1 = 10. When a and b coincide there is no line, so the distance to a is used.
double KeysControl::getDistanceToLine(const GxPoint& a, const GxPoint& b, const GxPoint& p) {
  const double lx = b.x - a.x, ly = b.y - a.y;
  const double length = std::hypot(lx, ly);
  if (length == 0) return d(a, p);
  return std::fabs(lx * (p.y - a.y) - ly * (p.x - a.x)) / length;
}

void KeysControl::registerClass() {
  gx::ClassBuilder<KeysControl>("menu.KeysControl")
      .extends<gx::GxBasic>()
      .constructor<gx::Ref<Cursor>>({nullptr})
      .field("widgets", &KeysControl::widgets)
      .field("curWidget", &KeysControl::curWidget)
      .field("cursor", &KeysControl::cursor)
      .field("dpadBuffer", &KeysControl::dpadBuffer)
      .field("lastPressed", &KeysControl::lastPressed)
      .field("deadZone", &KeysControl::deadZone)
      .method("addWidget", &KeysControl::addWidget)
      .method("activate", &KeysControl::activate)
      .method("select", &KeysControl::select);
}

}  // namespace game::menu
