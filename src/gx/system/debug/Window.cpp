/*
 * Builds a panel from thin bitmaps stretched to the window's size and turns mouse events into
 * moves and resizes. construct makes the parts and places them, init waits for a stage before it
 * adds the mouse listeners, and destroy undoes both. onMouseMove records whether the pointer is
 * over the title bar or the grip, onMouseDown turns that record into a drag or a resize with a
 * grab offset, and later moves apply the offset until onMouseUp ends it. A mouse resize passes
 * through updateSize, which clamps the size and lays out the parts, while a drag passes through
 * bound.
 */
#include "gx/system/debug/Window.h"

#include <algorithm>
#include <cmath>

#include "gx/GxGFrontEnds.h"
#include "gx/system/EngineStart.h"
#include "gx/system/GxAssets.h"
#include "gx/system/debug/GraphicCloseButton.h"
#include "gx/system/debug/GraphicWindowHandle.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxSave.h"
#include "platform/Event.h"
#include "platform/Stage.h"
#include "platform/TextFormat.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::debug {

namespace {
using Listener = platform::EventDispatcher::Listener;

// Just under the largest finite double, so clamping a size against it leaves the size as it was.
constexpr double kUnbounded = 1.79e+308;
constexpr std::int32_t kSavedWindows = 10;

// The sign is dropped, so a width of -120 is taken as 120.
std::int32_t wholeMagnitude(double value) {
  return toInt(std::fabs(value));
}

Ref<platform::Bitmap> strip(std::int32_t width, std::int32_t height, std::uint32_t color) {
  return make<platform::Bitmap>(make<platform::BitmapData>(width, height, true, color));
}

// A 1 pixel strip with scaleX 200 measures 200. A missing bitmap measures 0, so the layout and
// hover code can ask without checking first.
double widthOf(const platform::Bitmap* bitmap) {
  return bitmap && bitmap->bitmapData ? bitmap->bitmapData->width() * bitmap->scaleX : 0;
}

double heightOf(const platform::Bitmap* bitmap) {
  return bitmap && bitmap->bitmapData ? bitmap->bitmapData->height() * bitmap->scaleY : 0;
}

// The saved visibility list, or null when the slot holds none (or something
// that is not a list).
Array* savedSettings() {
  return GxG::save ? getProperty(GxG::save->data, "windowSettings").asArray() : nullptr;
}
}  // namespace

// Listeners on the window itself borrow it, so that it does not own itself;
// those on the stage hold it until destroy removes them.
template <class F>
void Window::eachOwnListener(F f) {
  f(platform::MouseEvent::MOUSE_DOWN, Listener::bindBorrowed(this, &Window::onMouseDown));
}

// Moves and releases are taken from the stage, not the window, so a drag goes on when the pointer
// outruns the window and ends wherever the button is let go.
template <class F>
void Window::eachStageListener(F f) {
  f(platform::MouseEvent::MOUSE_MOVE, Listener::bind(this, &Window::onMouseMove));
  f(platform::MouseEvent::MOUSE_UP, Listener::bind(this, &Window::onMouseUp));
}

void Window::construct(const std::string& title, const Ref<platform::BitmapData>& icon,
                       double width, double height, bool resizable,
                       std::optional<platform::Rectangle> bounds, bool closable) {
  minSize = platform::Point(50, 30);
  _width = wholeMagnitude(width);
  _height = wholeMagnitude(height);
  // This sets maxSize, which updateSize needs further down.
  updateBounds(bounds);
  _drag = platform::Point(0, 0);
  _resizable = resizable;

  // Two pixels high and placed at the window's height, so it shows just below the body; updateSize
  // stretches it to the full width.
  _shadow = strip(1, 2, 0xFF000000u);
  _shadow->y = _height;
  _background = strip(1, 1, BG_COLOR);
  _background->y = HEADER_HEIGHT;
  _header = strip(1, HEADER_HEIGHT, HEADER_COLOR);
  _title = make<platform::TextField>();
  _title->x = 2;
  _title->y = -1;
  _title->alpha = HEADER_ALPHA;
  _title->set_height(20);
  _title->selectable = false;
  _title->multiline = false;
  _title->embedFonts = true;
  _title->set_defaultTextFormat(
      *make<platform::TextFormat>(GxAssets::FONT_DEBUGGER, 12.0, 0xFFFFFFu));
  _title->set_text(title);
  addChild(_shadow);
  addChild(_background);
  addChild(_header);
  addChild(_title);

  // The title starts 2 pixels right of the icon: a 16 pixel wide icon at x 5 puts the title at 23
  // instead of 2.
  if (icon) {
    Ref<platform::Bitmap> iconBitmap = make<platform::Bitmap>(icon);
    iconBitmap->x = 5;
    iconBitmap->y = 2;
    iconBitmap->alpha = HEADER_ALPHA;
    addChild(iconBitmap);
    _title->x = iconBitmap->x + icon->width() + 2;
  }
  if (_resizable) {
    _handle = make<platform::Bitmap>(make<GraphicWindowHandle>());
    addChild(_handle);
  }
  if (closable) {
    // The button is the window's child and lives no longer than the window.
    Window* self = this;
    _closeButton = make<ui::GxSystemButton>(
        make<GraphicCloseButton>(), [self] { self->close(); }, false);
    _closeButton->alpha = HEADER_ALPHA;
    addChild(_closeButton);
  } else {
    // The id has to be set before loadSaveData, which reads the entry at that index. The count
    // goes up afterwards, so the first window without a close button gets 0 and the next gets 1. A
    // closable window takes no number and leaves the saved list alone.
    _id = WINDOW_AMOUNT;
    loadSaveData();
    ++WINDOW_AMOUNT;
  }
  // One given dimension is enough: 200 by 0 without bounds becomes 200 by 30 through the minimum
  // size. With both 0 the layout is skipped and the strips stay unstretched until updateSize runs.
  if (_width != 0 || _height != 0) updateSize();
  // Comes after updateSize, because the limits are worked out from the final width and height.
  bound();
  addEventListener(platform::Event::ADDED_TO_STAGE, Listener::bindBorrowed(this, &Window::init));
}

void Window::init(platform::Event*) {
  platform::Stage* s = stage();
  // Without a stage the ADDED_TO_STAGE listener stays in place for another try. Once _stage is
  // set, a further call changes nothing, so the mouse listeners are not added a second time.
  if (!s || _stage) return;
  removeEventListener(platform::Event::ADDED_TO_STAGE, Listener::bindBorrowed(this, &Window::init));
  // Held here because stage() no longer leads to it after the window has left the display list,
  // and destroy still has to remove the listeners then.
  _stage = Ref<platform::EventDispatcher>(s);
  eachStageListener([s](const char* type, const Listener& l) { s->addEventListener(type, l); });
  eachOwnListener([this](const char* type, const Listener& l) { addEventListener(type, l); });
}

// Only the limits change here: the window keeps its size until updateSize runs and its place until
// bound runs.
void Window::updateBounds(std::optional<platform::Rectangle> bounds) {
  _bounds = bounds;
  maxSize = bounds ? platform::Point(bounds->width, bounds->height)
                   : platform::Point(kUnbounded, kUnbounded);
}

void Window::bound() {
  if (!_bounds) return;
  // The far edge is applied last and wins when the window is larger than its bounds: with bounds
  // from 0 to 100 and a width of 120, x becomes -20 whatever it was.
  x = std::min(std::max(x, _bounds->x), _bounds->right() - _width);
  y = std::min(std::max(y, _bounds->y), _bounds->bottom() - _height);
}

void Window::updateSize() {
  // The maximum is applied after the minimum, so bounds narrower than minSize win: a width of 20
  // is raised to 50, then cut to 40 if the bounds are 40 wide.
  _width = toInt(std::min(std::max(static_cast<double>(_width), minSize.x), maxSize.x));
  _height = toInt(std::min(std::max(static_cast<double>(_height), minSize.y), maxSize.y));
  // The parts are null once destroy has run, so each is checked before it is laid out.
  if (_header) _header->scaleX = _width;
  if (_background) {
    _background->scaleX = _width;
    // The body starts below the title bar, so a window 100 high gets a body of 85.
    _background->scaleY = _height - HEADER_HEIGHT;
  }
  if (_shadow) {
    _shadow->scaleX = _width;
    _shadow->y = _height;
  }
  if (_title) _title->set_width(_width - 4);
  if (_resizable && _handle) {
    _handle->x = _width - widthOf(_handle.get());
    _handle->y = _height - heightOf(_handle.get());
  }
  if (_closeButton) {
    _closeButton->x = _width - widthOf(_closeButton->_icon.get()) - 3;
    _closeButton->y = 3;
  }
}

// The size may come out different from the one asked for, since updateSize clamps it; the position
// is left alone.
void Window::resize(double width, double height) {
  _width = wholeMagnitude(width);
  _height = wholeMagnitude(height);
  updateSize();
}

void Window::reposition(double newX, double newY) {
  x = newX;
  y = newY;
  bound();
}

// Adding a child again to the parent it already has moves it to the top of the display order.
void Window::raise() {
  if (platform::DisplayObjectContainer* p = parent())
    p->addChild(Ref<platform::DisplayObject>(this));
}

// The button shows the opposite state: it is toggled on while the window is hidden.
void Window::afterVisibilityChange() {
  if (toggleButton) toggleButton->set_toggled(!visible);
  if (visible) raise();
}

void Window::setVisible(bool value) {
  visible = value;
  afterVisibilityChange();
}

void Window::toggleVisible() {
  visible = !visible;
  afterVisibilityChange();
}

void Window::putOnTop() {
  raise();
}

void Window::onMouseDown(platform::Event*) {
  // The hover flags come from the last mouse move, so a press acts on what the pointer was over
  // then. The title bar is tested first and wins if both flags are set.
  if (_overHeader) {
    raise();
    _dragging = true;
    // The grab point in the window's own coordinates, which stays the same while the window
    // follows the pointer.
    _drag = platform::Point(mouseX(), mouseY());
  } else if (_overHandle) {
    raise();
    _resizing = true;
    // The distance from the pointer to the bottom right corner. With a width of 200 and a press at
    // 195 it is 5, so moving to 245 gives a width of 250 and the corner does not jump to the
    // pointer.
    _drag = platform::Point(_width - mouseX(), _height - mouseY());
  }
}

void Window::onMouseMove(platform::Event*) {
  platform::DisplayObjectContainer* p = parent();
  // With no parent, or a hidden one, the hover flags are cleared so that a press starts nothing.
  if (!p || !p->visible) {
    _overHeader = _overHandle = false;
    return;
  }
  // Positions left of or above the window count as 0. Otherwise a resize with the pointer at -300
  // and an offset of 5 would give -295, whose magnitude would widen the window to 295 instead of
  // shrinking it to the minimum.
  const double mx = std::max(0.0, mouseX());
  const double my = std::max(0.0, mouseY());
  if (_dragging) {
    // Kept set during a drag, because bounds can hold the window back while the pointer leaves the
    // title bar.
    _overHeader = true;
    // Measured in the parent's coordinates, since the window's own move along with it: a pointer
    // at 300 that grabbed the window at 40 puts x at 260.
    x = p->mouseX() - _drag.x;
    y = p->mouseY() - _drag.y;
    bound();
  } else if (_resizing) {
    _overHandle = true;
    _width = wholeMagnitude(mx + _drag.x);
    _height = wholeMagnitude(my + _drag.y);
    updateSize();
  } else if (mx <= _width && my <= _height) {
    _overHeader = mx <= widthOf(_header.get()) && my <= heightOf(_header.get());
    if (_resizable)
      _overHandle =
          mx >= _width - widthOf(_handle.get()) && my >= _height - heightOf(_handle.get());
  } else {
    _overHeader = _overHandle = false;
  }
}

// The hover flags are kept, so a second press without a move in between can start another drag.
void Window::onMouseUp(platform::Event*) {
  _dragging = false;
  _resizing = false;
}

void Window::initSaveData() {
  // Without bound save data nothing is written, so callers have to allow for a list that is still
  // absent.
  if (!GxG::save || GxG::save->data.isNull()) return;
  setProperty(GxG::save->data, "windowSettings",
              Dynamic(make<Array>(std::vector<Dynamic>(kSavedWindows, Dynamic(true)))));
  GxG::save->flush();
}

void Window::loadSaveData() {
  // A slot that is not bound cannot take a list: the window then reads the
  // fresh list's entry without storing it.
  if (!savedSettings()) initSaveData();
  const Array* settings = savedSettings();
  // With no list the answer matches a fresh one: ids 0 to 9 are visible, 10 and above are not.
  const Dynamic entry = settings ? settings->get(_id) : Dynamic(_id < kSavedWindows);
  // An entry that is not a boolean counts as hidden.
  visible = entry.isBool() && entry.toBool();
}

void Window::destroy() {
  // A part is taken off only if it is still this window's child, so one moved to another parent
  // stays there.
  auto drop = [this](auto& part) {
    if (part && part->parent() == this) removeChild(part.get());
    part = nullptr;
  };
  drop(_shadow);
  drop(_background);
  drop(_header);
  drop(_title);
  drop(_handle);
  _bounds = std::nullopt;
  _closeButton = util::GxDestroyUtil::destroy(_closeButton);
  if (Ref<platform::EventDispatcher> s = std::move(_stage)) {
    // The stage's listeners hold the window, so it cannot be freed until they come off. Adding and
    // removing share one helper, which keeps the two sets the same.
    eachStageListener([&s](const char* type, const Listener& l) {
      if (s->hasEventListener(type)) s->removeEventListener(type, l);
    });
  }
  eachOwnListener([this](const char* type, const Listener& l) {
    if (hasEventListener(type)) removeEventListener(type, l);
  });
  // Needed for a window destroyed before it reached a stage, since init has not removed this
  // listener then.
  removeEventListener(platform::Event::ADDED_TO_STAGE, Listener::bindBorrowed(this, &Window::init));
}

Window::Arguments Window::Arguments::from(Args args) {
  // The error names the nearer limit: 1 when nothing was passed, 7 when there were too many.
  if (args.empty() || args.size() > 7)
    throw ArgumentCountError(args.empty() ? 1 : 7, static_cast<int>(args.size()));
  auto arg = [args](std::size_t i) { return i < args.size() ? args[i] : Dynamic(); };
  Arguments a;
  a.title = Convert<std::string>::from(arg(0));
  a.icon = Convert<Ref<platform::BitmapData>>::from(arg(1));
  a.width = arg(2).toFloat();
  a.height = arg(3).toFloat();
  // An argument left out reads as null, so the count decides here, because the default is true.
  a.resizable = args.size() > 4 ? arg(4).toBool() : true;
  if (const Dynamic b = arg(5); !b.isNull())
    a.bounds =
        platform::Rectangle(getProperty(b, "x").toFloat(), getProperty(b, "y").toFloat(),
                            getProperty(b, "width").toFloat(), getProperty(b, "height").toFloat());
  a.closable = arg(6).toBool();
  return a;
}

void Window::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] { WINDOW_AMOUNT = 0; });
  // Creation by name runs Arguments::from, which turns a bounds object into a rectangle before
  // construct sees it.
  ClassBuilder<Window>("gx.system.debug.Window")
      .extends<platform::Sprite>()
      .factory(factoryFor<Window>())
      .field("toggleButton", &Window::toggleButton)
      .field("_width", &Window::_width)
      .field("_height", &Window::_height)
      .field("_background", &Window::_background)
      .field("_header", &Window::_header)
      .field("_shadow", &Window::_shadow)
      .field("_title", &Window::_title)
      .field("_handle", &Window::_handle)
      .field("_closeButton", &Window::_closeButton)
      .field("_overHeader", &Window::_overHeader)
      .field("_overHandle", &Window::_overHandle)
      .field("_dragging", &Window::_dragging)
      .field("_resizing", &Window::_resizing)
      .field("_resizable", &Window::_resizable)
      .field("_id", &Window::_id)
      .staticField("BG_COLOR", &BG_COLOR)
      .staticField("HEADER_COLOR", &HEADER_COLOR)
      .staticField("HEADER_ALPHA", &HEADER_ALPHA)
      .staticField("HEADER_HEIGHT", &HEADER_HEIGHT)
      .staticField("WINDOW_AMOUNT", &WINDOW_AMOUNT)
      .method("bound", &Window::bound)
      .method("updateSize", &Window::updateSize)
      .method("resize", &Window::resize)
      .method("reposition", &Window::reposition)
      .method("setVisible", &Window::setVisible)
      .method("toggleVisible", &Window::toggleVisible)
      .method("putOnTop", &Window::putOnTop)
      .method("initSaveData", &Window::initSaveData)
      .method("loadSaveData", &Window::loadSaveData)
      .method("update", &Window::update)
      .method("destroy", &Window::destroy)
      .method("close", &Window::close);
}

}  // namespace gx::system::debug
