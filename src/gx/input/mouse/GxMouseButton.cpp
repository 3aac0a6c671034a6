/*
 * Keeps one button's state between asynchronous stage events and the game's steps. onDown and onUp
 * change current as events arrive; update settles a state already reported, or lets a new press
 * through once, then records the press or adds a swipe. _pressUnseen links the two sides by
 * telling whether a step has reported the latest press.
 */
#include "gx/input/mouse/GxMouseButton.h"

#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGame.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxDestroyUtil.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::mouse {

void GxMouseButton::construct(std::int32_t id) {
  current = last = RELEASED;
  _ID = id;
  _justPressedPosition = util::GxPoint::get(0, 0);
}

void GxMouseButton::onDown(platform::Event*) {
  // A repeated "mouseDown" with no release between counts as holding, not as a new press.
  if (InputState::isDown(current)) {
    current = PRESSED;
    return;
  }
  current = JUST_PRESSED;
  _pressUnseen = true;
}

void GxMouseButton::onUp(platform::Event*) {
  // Down and up before any update gives FAST_PRESS_RELEASE; down, update, up gives JUST_RELEASED.
  // An up while RELEASED changes nothing.
  if (current == JUST_PRESSED)
    current = _pressUnseen ? FAST_PRESS_RELEASE : JUST_RELEASED;
  else
    current = current == PRESSED ? JUST_RELEASED : RELEASED;
}

void GxMouseButton::update() {
  // A state a step has already reported settles; one a new press brought is
  // reported first, even when it equals the last.
  if (!_pressUnseen) {
    // Handled here because this state is the button's own, not one taken from InputState; it lasts
    // one step.
    if (last == current && current == FAST_PRESS_RELEASE)
      current = RELEASED;
    else
      current = InputState::advance(last, current);
  }
  _pressUnseen = false;
  last = current;
  input::mouse::GxMouse* mouse = GxG::mouse.get();
  if (!mouse || !_justPressedPosition) return;
  if (current == JUST_PRESSED || current == FAST_PRESS_RELEASE) {
    _justPressedPosition->set(mouse->screenX, mouse->screenY);
    _justPressedTimeInTicks = GxG::game ? GxG::game->ticks : 0;
  } else if (current == JUST_RELEASED) {
    // Called without a point, getScreenPosition makes a new one, so the swipe's end doesn't change
    // with later pointer moves.
    GxG::swipes.push_back(make<GxSwipe>(_ID, _justPressedPosition, mouse->getScreenPosition(),
                                        _justPressedTimeInTicks));
  }
}

void GxMouseButton::reset() {
  current = last = RELEASED;
  // A flag left set would make the next update skip settling.
  _pressUnseen = false;
}

bool GxMouseButton::pressed() const {
  // FAST_PRESS_RELEASE is -2, below RELEASED, so it doesn't count as pressed.
  return current > RELEASED;
}

bool GxMouseButton::justPressed() const {
  return current == JUST_PRESSED || current == FAST_PRESS_RELEASE;
}

bool GxMouseButton::justReleased() const {
  return current == JUST_RELEASED || current == FAST_PRESS_RELEASE;
}

void GxMouseButton::destroy() {
  _justPressedPosition = util::GxDestroyUtil::put(_justPressedPosition);
}

void GxMouseButton::registerClass() {
  ClassBuilder<GxMouseButton>("gx.input.mouse.GxMouseButton")
      .implements<interfaces::IGxDestroyable>()
      .constructor<std::int32_t>({LEFT})
      .field("current", &GxMouseButton::current)
      .field("last", &GxMouseButton::last)
      .field("_ID", &GxMouseButton::_ID)
      .field("_justPressedPosition", &GxMouseButton::_justPressedPosition)
      .field("_justPressedTimeInTicks", &GxMouseButton::_justPressedTimeInTicks)
      .method("onDown", &GxMouseButton::onDown, {nullptr})
      .method("onUp", &GxMouseButton::onUp, {nullptr})
      .method("update", &GxMouseButton::update)
      .method("reset", &GxMouseButton::reset)
      .method("pressed", &GxMouseButton::pressed)
      .method("justPressed", &GxMouseButton::justPressed)
      .method("justReleased", &GxMouseButton::justReleased)
      .method("destroy", &GxMouseButton::destroy);
}

}  // namespace gx::input::mouse
