/*
 * Turns stage mouse events and the game sprite's pointer coordinates into state that game code can
 * read once per step. Event handlers only mark the button and the wheel. update then reads the
 * pointer, moves the cursor container, derives the screen and world positions and finally advances
 * the button, which needs those positions. Showing and hiding goes through set_visible and
 * set_useSystemCursor, which keep the engine bitmap and the system cursor in step. record and
 * playback carry the same state to and from replays. destroy clears the references, so most
 * methods test them before use.
 */
#include "gx/input/mouse/GxMouse.h"

#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/input/mouse/GraphicCursor.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/replay/MouseRecord.h"
#include "gx/util/GxDestroyUtil.h"
#include "platform/Mouse.h"
#include "platform/Stage.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::input::mouse {

namespace {
using Listener = platform::EventDispatcher::Listener;
using util::GxPoint;

// cursorFrom and cursorFromClass fall back to this, so load gets a bitmap to place even for an
// unsuitable graphic.
Ref<platform::Bitmap> builtInArrow() {
  return make<platform::Bitmap>(make<GraphicCursor>(0, 0));
}

// A class must make a Bitmap (or a BitmapData to show in one); anything else
// it makes gives the built-in arrow.
Ref<platform::Bitmap> cursorFromClass(const Class* cls) {
  Ref<Object> made = cls->create({});
  if (Ref<platform::Bitmap> bitmap = cast<platform::Bitmap>(made)) return bitmap;
  if (Ref<platform::BitmapData> data = cast<platform::BitmapData>(made))
    return make<platform::Bitmap>(data);
  return builtInArrow();
}

// A ready-made Bitmap instance matches none of these tests and gives the arrow; to show a Bitmap,
// pass a class that makes one.
Ref<platform::Bitmap> cursorFrom(const Dynamic& graphic) {
  if (graphic.isClass()) return cursorFromClass(graphic.asClass());
  if (auto* data = dynamic_cast<platform::BitmapData*>(graphic.asObject()))
    return make<platform::Bitmap>(Ref<platform::BitmapData>(data));
  if (graphic.isString())
    return make<platform::Bitmap>(system::frontEnds::BitmapFrontEnd::loadAsset(graphic.asString()));
  return builtInArrow();
}
}  // namespace

// construct and destroy share this list, so the listeners removed are the ones added. Each call
// binds anew, so _leftButton must be the same object both times.
template <class F>
void GxMouse::eachStageListener(F f) {
  f(platform::MouseEvent::MOUSE_DOWN, Listener::bind(_leftButton.get(), &GxMouseButton::onDown));
  f(platform::MouseEvent::MOUSE_UP, Listener::bind(_leftButton.get(), &GxMouseButton::onUp));
  f(platform::MouseEvent::MOUSE_WHEEL, Listener::bind(this, &GxMouse::onMouseWheel));
}

void GxMouse::construct(platform::Sprite* container) {
  util::GxPoint::construct();
  cursorContainer = container;
  if (container) {
    // The container follows the pointer, so with mouse input left on it would itself become the
    // target of mouse events.
    container->mouseChildren = false;
    container->mouseEnabled = false;
  }
  _point = GxPoint::get();
  _globalScreenPosition = GxPoint::get();
  // Must exist before the stage listeners are bound to it below.
  _leftButton = make<GxMouseButton>(GxMouseButton::LEFT);
  _stage = platform::Stage::current();
  if (_stage)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->addEventListener(type, l); });
  if (GxG::signals)
    GxG::signals->gameStarted->add(Delegate<void()>::bind(this, &GxMouse::onGameStart));
  platform::Mouse::hide();
}

void GxMouse::update() {
  if (!_leftButton) return;  // destroyed
  if (GxG::game) {
    // floor rounds down on both sides of zero: 10.7 becomes 10 and -0.5 becomes -1.
    _globalScreenPosition->set_x(std::floor(GxG::game->mouseX()));
    _globalScreenPosition->set_y(std::floor(GxG::game->mouseY()));
  }
  // The container moves, not the bitmap, so the offsets that load gave the bitmap stay in force.
  if (visible && container()) {
    container()->x = _globalScreenPosition->x;
    container()->y = _globalScreenPosition->y;
  }
  // Must come before the button's update, which stores screenX and screenY as the place of a new
  // press.
  updateCursor();
  _leftButton->update();
  // A wheel event of 3 sets the flag, so the first update keeps wheel at 3 and clears the flag;
  // the second finds it clear and sets 0.
  if (!_wheelUsed) wheel = 0;
  _wheelUsed = false;
}

void GxMouse::reset() {
  if (_leftButton) _leftButton->reset();
}

void GxMouse::onFocus() {
  reset();
  // This can show the system cursor even while visible is false, so set_visible runs last and
  // settles both cursors.
  set_useSystemCursor(useSystemCursor);
  set_visible(_visibleWhenFocusLost);
}

void GxMouse::onFocusLost() {
  // Saved first, because set_visible(false) overwrites visible.
  _visibleWhenFocusLost = visible;
  if (visible) set_visible(false);
  // Must follow set_visible(false), which hides the system cursor too.
  platform::Mouse::show();
}

void GxMouse::onGameStart() {
  // Passing the current value back in is done for the side effects: set_visible loads a missing
  // image and switches the cursors to match.
  set_visible(visible);
}

Ref<GxPoint> GxMouse::getScreenPosition(GxCamera* camera, Ref<GxPoint> point) {
  if (!camera) camera = GxG::camera.get();
  if (!point) point = GxPoint::get();
  const double x = _globalScreenPosition ? _globalScreenPosition->x : 0;
  const double y = _globalScreenPosition ? _globalScreenPosition->y : 0;
  // Before the first camera exists the screen is the game sprite itself.
  if (!camera) {
    point->set_x(x);
    point->set_y(y);
    return point;
  }
  // With the pointer at 300, the camera at 100 and a zoom of 2, the result is (300 - 100) / 2 =
  // 100.
  point->set_x((x - camera->x) / camera->zoom);
  point->set_y((y - camera->y) / camera->zoom);
  return point;
}

Ref<GxPoint> GxMouse::getWorldPosition(GxCamera* camera, Ref<GxPoint> point) {
  if (!camera) camera = GxG::camera.get();
  if (!point) point = GxPoint::get();
  if (!_point) return point;  // destroyed
  // _point is overwritten for whichever camera is asked about, so it can't be relied on to keep
  // the default camera's position.
  getScreenPosition(camera, _point);
  const double scrollX = camera && camera->scroll ? camera->scroll->x : 0;
  const double scrollY = camera && camera->scroll ? camera->scroll->y : 0;
  // Scroll is added after the division by zoom: screen 100 with scroll 40 gives 140 at any zoom.
  point->set(_point->x + scrollX, _point->y + scrollY);
  return point;
}

void GxMouse::updateCursor() {
  if (!_point) return;  // destroyed
  getScreenPosition(GxG::camera.get(), _point);
  screenX = toInt(_point->x);
  screenY = toInt(_point->y);
  // The mouse passes itself as the result point, so its own x and y become the world position.
  getWorldPosition(GxG::camera.get(), Ref<GxPoint>(this));
}

// screenX, screenY and the world position keep their old values until updateCursor runs.
void GxMouse::setGlobalScreenPositionUnsafe(double x, double y) {
  if (_globalScreenPosition) _globalScreenPosition->set(x, y);
}

void GxMouse::removeCursorFromContainer() {
  // The parent test keeps removeChild from being given a bitmap that the container doesn't hold.
  if (_cursor && container() && _cursor->parent() == container())
    container()->removeChild(_cursor.get());
}

void GxMouse::load(const Dynamic& graphic, double scale, std::int32_t xOffset,
                   std::int32_t yOffset) {
  // Done while _cursor still refers to the old bitmap; after the assignment it could no longer be
  // taken out.
  removeCursorFromContainer();
  _cursor = cursorFrom(graphic);
  _cursor->x = xOffset;
  _cursor->y = yOffset;
  // Scaling leaves the offsets alone: an xOffset of 4 stays 4 at scale 2.
  _cursor->scaleX = _cursor->scaleY = scale;
  if (container()) container()->addChild(_cursor);
}

void GxMouse::unload() {
  if (!_cursor) return;
  if (container() && container()->visible) {
    load();
  } else {
    removeCursorFromContainer();
    // Left null so that the next set_visible(true) for the engine cursor loads the arrow.
    _cursor = nullptr;
  }
}

void GxMouse::setContainerVisible(bool value) const {
  if (container()) container()->visible = value;
}

void GxMouse::showSystemCursor() {
  platform::Mouse::show();
  setContainerVisible(false);
}

void GxMouse::hideSystemCursor() {
  platform::Mouse::hide();
  // While visible is false the container stays hidden, so neither cursor shows.
  if (visible) setContainerVisible(true);
}

bool GxMouse::set_visible(bool value) {
  // The container is left alone here; set_useSystemCursor(true) hides it through showSystemCursor.
  if (value && useSystemCursor) {
    platform::Mouse::show();
  } else if (value) {
    if (!_cursor) load();
    setContainerVisible(true);
    platform::Mouse::hide();
  } else {
    // Hiding applies to both cursors, even when useSystemCursor is set.
    setContainerVisible(false);
    platform::Mouse::hide();
  }
  return visible = value;
}

bool GxMouse::set_useSystemCursor(bool value) {
  if (value)
    showSystemCursor();
  else
    hideSystemCursor();
  return useSystemCursor = value;
}

// Like the two queries below, answers false once destroy has cleared the button.
bool GxMouse::get_pressed() const {
  return _leftButton && _leftButton->pressed();
}

bool GxMouse::get_justPressed() const {
  return _leftButton && _leftButton->justPressed();
}

bool GxMouse::get_justReleased() const {
  return _leftButton && _leftButton->justReleased();
}

void GxMouse::onMouseWheel(platform::Event* event) {
  auto* e = dynamic_cast<platform::MouseEvent*>(event);
  if (!e) return;
  _wheelUsed = true;
  // Deltas are replaced, not summed: events of 1 and then 2 before one update leave 2.
  wheel = e->delta;
}

Ref<system::replay::MouseRecord> GxMouse::record() {
  if (!_leftButton || !_globalScreenPosition) return nullptr;
  const bool moved = _lastX != _globalScreenPosition->x || _lastY != _globalScreenPosition->y;
  // A held button is recorded each time, even when still. A wheel going from 3 back to 0 also
  // makes a record, so playback receives the 0.
  if (!moved && _leftButton->current == GxMouseButton::RELEASED && _lastWheel == wheel)
    return nullptr;
  _lastX = toInt(std::floor(_globalScreenPosition->x));
  _lastY = toInt(std::floor(_globalScreenPosition->y));
  _lastWheel = wheel;
  return make<system::replay::MouseRecord>(_lastX, _lastY, _leftButton->current, _lastWheel);
}

void GxMouse::playback(const Ref<system::replay::MouseRecord>& record) {
  if (!record || !_leftButton || !_globalScreenPosition) return;
  // Written directly, not through onDown or onUp, so the button's _pressUnseen flag is unaffected.
  // An unknown state leaves the button as it was.
  if (GxMouseButton::isState(record->button)) _leftButton->current = record->button;
  wheel = record->wheel;
  _globalScreenPosition->set(record->x, record->y);
  // The record holds only the raw pointer, so the screen and world positions are derived again
  // here.
  updateCursor();
}

void GxMouse::destroy() {
  // Must run before _stage and _leftButton are cleared, since both are needed to name the
  // listeners.
  if (_stage && _leftButton)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->removeEventListener(type, l); });
  _stage = nullptr;
  _point = util::GxDestroyUtil::put(_point);
  _globalScreenPosition = util::GxDestroyUtil::put(_globalScreenPosition);
  cursorContainer = nullptr;
  _cursor = nullptr;
  _leftButton = util::GxDestroyUtil::destroy(_leftButton);
  if (GxG::signals)
    GxG::signals->gameStarted->remove(Delegate<void()>::bind(this, &GxMouse::onGameStart));
  util::GxPoint::destroy();
}

// Writing "visible" or "useSystemCursor" by name runs the setter and so switches the cursors,
// while reading takes the field directly. The three button queries have no setter.
void GxMouse::registerClass() {
  ClassBuilder<GxMouse>("gx.input.mouse.GxMouse")
      .extends<util::GxPoint>()
      .implements<interfaces::IGxInput>()
      .constructor<platform::Sprite*>({nullptr})
      .field("wheel", &GxMouse::wheel)
      .field("screenX", &GxMouse::screenX)
      .field("screenY", &GxMouse::screenY)
      .property("visible", &GxMouse::visible, &GxMouse::set_visible)
      .property("useSystemCursor", &GxMouse::useSystemCursor, &GxMouse::set_useSystemCursor)
      .accessor("pressed", &GxMouse::get_pressed, nullptr)
      .accessor("justPressed", &GxMouse::get_justPressed, nullptr)
      .accessor("justReleased", &GxMouse::get_justReleased, nullptr)
      .field("_leftButton", &GxMouse::_leftButton)
      .field("_cursor", &GxMouse::_cursor)
      .field("_wheelUsed", &GxMouse::_wheelUsed)
      .field("_visibleWhenFocusLost", &GxMouse::_visibleWhenFocusLost)
      .field("_lastX", &GxMouse::_lastX)
      .field("_lastY", &GxMouse::_lastY)
      .field("_lastWheel", &GxMouse::_lastWheel)
      .field("_point", &GxMouse::_point)
      .field("_globalScreenPosition", &GxMouse::_globalScreenPosition)
      .method("reset", &GxMouse::reset)
      .method("update", &GxMouse::update)
      .method("onFocus", &GxMouse::onFocus)
      .method("onFocusLost", &GxMouse::onFocusLost)
      .method("onGameStart", &GxMouse::onGameStart)
      .method("destroy", &GxMouse::destroy)
      .method("getScreenPosition", &GxMouse::getScreenPosition, {nullptr, nullptr})
      .method("getWorldPosition", &GxMouse::getWorldPosition, {nullptr, nullptr})
      .method("updateCursor", &GxMouse::updateCursor)
      .method("setGlobalScreenPositionUnsafe", &GxMouse::setGlobalScreenPositionUnsafe)
      .method("load", &GxMouse::load, {Dynamic(), 1.0, 0, 0})
      .method("unload", &GxMouse::unload)
      .method("showSystemCursor", &GxMouse::showSystemCursor)
      .method("hideSystemCursor", &GxMouse::hideSystemCursor)
      .method("record", &GxMouse::record)
      .method("playback", &GxMouse::playback);
}

}  // namespace gx::input::mouse
