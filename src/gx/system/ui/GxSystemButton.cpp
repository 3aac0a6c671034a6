/*
 * Turns mouse events into clicks on an icon sprite. construct hooks the handlers up and destroy
 * unhooks them through the same list. In between, a press sets _mouseDown and the next release
 * completes the click, flips toggled and calls upHandler. Hover dimming and the toggle look share
 * alpha.
 */
#include "gx/system/ui/GxSystemButton.h"
#include "runtime/ClassBuilder.h"

#include <utility>

namespace gx::system::ui {

namespace {
using Listener = platform::EventDispatcher::Listener;

// The button listens to itself; its listeners borrow it, so that it does not
// own itself until destroy.
Listener borrowed(GxSystemButton* b, void (GxSystemButton::*handler)(platform::Event*)) {
  return Listener::bindBorrowed(b, handler);
}
}  // namespace

// construct and destroy both walk this one list, so an event added here is also removed. Each walk
// binds its listeners anew.
template <class F>
void GxSystemButton::eachListener(F f) {
  f(platform::MouseEvent::MOUSE_UP, borrowed(this, &GxSystemButton::onMouseUp));
  f(platform::MouseEvent::MOUSE_DOWN, borrowed(this, &GxSystemButton::onMouseDown));
  f(platform::MouseEvent::MOUSE_OUT, borrowed(this, &GxSystemButton::onMouseOut));
  f(platform::MouseEvent::MOUSE_OVER, borrowed(this, &GxSystemButton::onMouseOver));
}

void GxSystemButton::construct(const Ref<platform::BitmapData>& icon, std::function<void()> handler,
                               bool toggle) {
  _mouseDown = false;
  toggleMode = false;
  toggled = false;
  enabled = true;
  if (icon) {
    _icon = make<platform::Bitmap>(icon);
    addChild(_icon);
  }
  upHandler = std::move(handler);
  toggleMode = toggle;
  eachListener([this](const char* type, const Listener& l) { addEventListener(type, l); });
}

void GxSystemButton::changeIcon(const Ref<platform::BitmapData>& icon) {
  // The old icon leaves the display list before _icon is overwritten, as the button keeps no other
  // handle to it.
  if (_icon) removeChild(_icon.get());
  _icon = make<platform::Bitmap>(icon);
  addChild(_icon);
}

void GxSystemButton::destroy() {
  eachListener([this](const char* type, const Listener& l) { removeEventListener(type, l); });
  _icon = nullptr;
  upHandler = nullptr;
}

bool GxSystemButton::set_toggled(bool value) {
  if (toggleMode) alpha = value ? 0.3 : 1.0;
  toggled = value;
  return value;
}

void GxSystemButton::onMouseUp(platform::Event*) {
  // A release counts only after a press on this button, and a disabled button ignores it.
  if (!enabled || !_mouseDown) return;
  const bool t = !toggled;
  if (toggleMode) alpha = t ? 0.3 : 1.0;
  toggled = t;
  _mouseDown = false;
  // The new state is stored before the handler runs, so the handler already reads the flipped
  // toggled value.
  if (upHandler) upHandler();
}

void GxSystemButton::onMouseDown(platform::Event*) {
  _mouseDown = true;
}

void GxSystemButton::onMouseOut(platform::Event*) {
  // A relative step that undoes onMouseOver: an alpha of 0.3 drops to 0.1 on entry and returns to
  // 0.3 here.
  alpha += 0.2;
}

void GxSystemButton::onMouseOver(platform::Event*) {
  alpha -= 0.2;
}

void GxSystemButton::registerClass() {
  ClassBuilder<GxSystemButton>("gx.system.ui.GxSystemButton")
      .extends<platform::Sprite>()
      .implements<interfaces::IGxDestroyable>()
      .field("enabled", &GxSystemButton::enabled)
      .field("toggleMode", &GxSystemButton::toggleMode)
      .property("toggled", &GxSystemButton::toggled, &GxSystemButton::set_toggled)
      .field("_mouseDown", &GxSystemButton::_mouseDown)
      .method("changeIcon", &GxSystemButton::changeIcon)
      .method("destroy", &GxSystemButton::destroy)
      .method("set_toggled", &GxSystemButton::set_toggled);
}

}  // namespace gx::system::ui
