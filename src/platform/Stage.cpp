/*
 * Drives one window: each step polls SDL events, runs timers, asset polling and ended sounds,
 * dispatches the frame event, then draws and presents. Events go through the hooks and then
 * handleEvent, which updates pointer, focus and size state before dispatching to listeners. A null
 * renderer_ marks a closed stage; because listeners may call close(), step tests it again between
 * its stages. over_ holds a reference to the object last found under the pointer, and pointerEvent
 * aims at it.
 */
#include "platform/Stage.h"

#include <SDL.h>

#include "platform/Assets.h"
#include "platform/AudioDevice.h"
#include "platform/Joystick.h"
#include "platform/Keyboard.h"
#include "platform/Renderer.h"
#include "platform/Timer.h"
#include "platform/WindowFit.h"

namespace platform {

void Stage::construct(Renderer* renderer) {
  renderer_ = renderer;
  stage_ = this;
  current_ = this;
  if (renderer_) {
    SDL_GetWindowSize(renderer_->window(), &width_, &height_);
    if (SDL_GetWindowFlags(renderer_->window()) & SDL_WINDOW_FULLSCREEN)
      displayState_ = StageDisplayState::FULL_SCREEN;
  }
}

void Stage::close() {
  removeChildren();
  over_ = nullptr;
  hooks_.clear();
  removeAllEventListeners();
  renderer_ = nullptr;
  // A newer stage may already have taken over as the current one, and its pointer must stay.
  if (current_ == this) current_ = nullptr;
}

void Stage::set_displayState(StageDisplayState state) {
  if (!renderer_) return;
  // Both full-screen states use the desktop kind, which leaves the display mode alone.
  // displayState_ changes only when SDL reports success.
  Uint32 flags = state == StageDisplayState::NORMAL ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(renderer_->window(), flags) == 0) displayState_ = state;
}

void Stage::setWindowSize(std::int32_t width, std::int32_t height) {
  // width_ and height_ are not set here: they follow when the size-changed event reaches
  // resized(), which also dispatches RESIZE.
  if (!renderer_ || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(renderer_->window(), width, height);
  // A window that grew keeps its corner: it may run off the display.
  WindowFit::keepOnScreen();
}

namespace {
SDL_Rect usableBounds(Renderer* renderer, std::int32_t w, std::int32_t h) {
  SDL_Rect r{0, 0, w, h};
  if (!renderer) return r;
  int display = SDL_GetWindowDisplayIndex(renderer->window());
  SDL_Rect usable;
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 &&
      usable.h > 0)
    r = usable;
  return r;
}
}  // namespace

std::int32_t Stage::fullScreenWidth() const {
  return usableBounds(renderer_, width_, height_).w;
}

std::int32_t Stage::fullScreenHeight() const {
  return usableBounds(renderer_, width_, height_).h;
}

void Stage::addNativeEventHook(NativeEventHook hook) {
  hooks_.push_back(std::move(hook));
}

void Stage::step() {
  if (!renderer_) return;
  // A listener may drop the last outside reference to the stage; this one keeps its members valid
  // until step returns.
  gx::Ref<Stage> keep(this);
  pumpEvents();
  if (!renderer_) return;
  Timer::pollAll();
  Assets::poll();
  // Sounds that ended since the last frame complete here, on this thread.
  AudioDevice::deliverEvents();
  if (!renderer_) return;
  Event frame(Event::ENTER_FRAME);
  dispatchEvent(frame);
  if (!renderer_) return;
  render();
  present();
}

void Stage::pumpEvents() {
  if (!renderer_) return;
  // focused_ starts false, so this sends FOCUS_IN ahead of the queued events. A focus-gained event
  // waiting in the queue then finds nothing to change and sends no second one.
  if (!started_) {
    started_ = true;
    setFocus(true);
  }
  SDL_Event e;
  while (renderer_ && SDL_PollEvent(&e)) handleEvent(e);
}

void Stage::handleEvent(const SDL_Event& e) {
  // Hooks run in the order they were added and return nothing, so they cannot hold an event back
  // from the switch below.
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i](e);
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setFocus(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized(e.window.data1, e.window.data2);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // Forgetting the target makes the next motion inside the window count as entering it, so
          // MOUSE_OVER is sent again.
          if (over_) {
            pointerEvent(MouseEvent::MOUSE_OUT);
            over_ = nullptr;
          }
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Keyboard::dispatch(*this, e);
      break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBALLMOTION:
      Joystick::dispatch(*this, e);
      break;
    case SDL_MOUSEMOTION: {
      pointerX_ = e.motion.x;
      pointerY_ = e.motion.y;
      DisplayObject* target = pointerTarget();
      // Crossing to a new target sends MOUSE_OUT, MOUSE_OVER and then MOUSE_MOVE. Since
      // pointerEvent aims at over_, it must still be the old object for the first call and already
      // the new one for the second.
      if (target != over_.get()) {
        if (over_) pointerEvent(MouseEvent::MOUSE_OUT);
        over_ = target;
        pointerEvent(MouseEvent::MOUSE_OVER);
      }
      pointerEvent(MouseEvent::MOUSE_MOVE);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      pointerX_ = e.button.x;
      pointerY_ = e.button.y;
      const char* type = nullptr;
      if (e.button.button == SDL_BUTTON_LEFT) {
        buttonDown_ = down;
        type = down ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        type = down ? MouseEvent::RIGHT_MOUSE_DOWN : MouseEvent::RIGHT_MOUSE_UP;
      } else if (e.button.button == SDL_BUTTON_MIDDLE) {
        type = down ? MouseEvent::MIDDLE_MOUSE_DOWN : MouseEvent::MIDDLE_MOUSE_UP;
      }
      // Other buttons leave type null: they update the pointer position but send nothing.
      if (type) {
        over_ = pointerTarget();
        pointerEvent(type);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      // SDL marks reversed wheel values as flipped; a y of 3 then becomes -3, so delta keeps one
      // sign convention.
      int delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      over_ = pointerTarget();
      pointerEvent(MouseEvent::MOUSE_WHEEL, delta);
      break;
    }
  }
}

void Stage::setFocus(bool focused) {
  // Repeated reports of the same state are dropped, so FOCUS_IN and FOCUS_OUT alternate.
  if (focused == focused_) return;
  focused_ = focused;
  Event e(focused ? Event::FOCUS_IN : Event::FOCUS_OUT);
  dispatchEvent(e);
}

void Stage::resized(std::int32_t w, std::int32_t h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  if (renderer_) {
    Uint32 flags = SDL_GetWindowFlags(renderer_->window());
    // Full screen can also end without set_displayState. The state is corrected before RESIZE goes
    // out, so listeners read the right one. The desktop kind includes this flag's bit, so one test
    // covers both.
    if (!(flags & SDL_WINDOW_FULLSCREEN)) displayState_ = StageDisplayState::NORMAL;
  }
  Event e(Event::RESIZE);
  dispatchEvent(e);
}

// Searches from the highest child index down, stops at the first hit, then climbs to the nearest
// container with mouseEnabled. Running out of parents gives the stage itself, so the result is
// never null.
DisplayObject* Stage::pointerTarget() {
  DisplayObject* hit = nullptr;
  for (int i = numChildren() - 1; i >= 0 && !hit; --i)
    hit = getChildAt(i)->hitTestTarget(pointerX_, pointerY_);
  // Shapes and bitmaps are not targets themselves; their container is.
  while (hit && !(hit->mouseEnabled && dynamic_cast<DisplayObjectContainer*>(hit)))
    hit = hit->parent();
  return hit ? hit : this;
}

void Stage::pointerEvent(const char* type, int delta) {
  DisplayObject* target = over_ ? over_.get() : this;
  // The object and its ancestors hear it in turn; listeners may change the
  // display list meanwhile, so the path is fixed first.
  std::vector<gx::Ref<DisplayObject>> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.emplace_back(o);
  MouseEvent e(type);
  e.target = target;
  e.stageX = pointerX_;
  e.stageY = pointerY_;
  e.buttonDown = buttonDown_;
  e.delta = delta;
  // One event object serves the whole path: target and stage coordinates stay fixed, while the
  // local ones are worked out for each object. For a button in a panel on the stage, the order is
  // button, panel, stage.
  for (auto& o : path) {
    Point local = o->globalToLocal(Point(pointerX_, pointerY_));
    e.localX = local.x;
    e.localY = local.y;
    o->dispatchEvent(e);
  }
}

void Stage::render() {
  if (!renderer_) return;
  renderer_->clear(color);
  RenderState root;
  renderChildren(*renderer_, root);
}

void Stage::present() {
  if (renderer_) renderer_->present();
}

// Null once the stage is closed, or when it was made without a renderer.
gx::Ref<BitmapData> Stage::capture() {
  if (!renderer_) return nullptr;
  return renderer_->readPixels();
}

}  // namespace platform
