#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "runtime/Ref.h"

union SDL_Event;

namespace platform {

class Renderer;

enum class StageScaleMode { NO_SCALE, SHOW_ALL, EXACT_FIT, NO_BORDER };
enum class StageAlign { TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };
enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

// The window's display list. Each step it delivers the window's events
// ("focusIn" / "focusOut", "resize", "keyDown" / "keyUp" to the stage through
// Keyboard, joystick events to the stage through Joystick, pointer events to
// the object under the pointer and its ancestors), then "enterFrame", then
// draws. The first step starts with one "focusIn", before any "focusOut".
// Made by Lib::init.
class Stage : public DisplayObjectContainer {
  GX_CLASS(Stage, DisplayObjectContainer)
 public:
  using NativeEventHook = std::function<void(const SDL_Event&)>;

  void construct(Renderer* renderer);

  // The live stage, or null.
  static Stage* current() { return current_; }

  std::int32_t stageWidth() const { return width_; }
  std::int32_t stageHeight() const { return height_; }
  StageDisplayState displayState() const { return displayState_; }
  void set_displayState(StageDisplayState state);
  void setWindowSize(std::int32_t width, std::int32_t height);
  // The usable area of the display that shows the window (without task
  // bars), in pixels; the window's size when it cannot be had.
  std::int32_t fullScreenWidth() const;
  std::int32_t fullScreenHeight() const;
  bool focused() const { return focused_; }
  // The pointer in window pixels.
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }

  // One frame: events, "enterFrame", drawing, and showing the result.
  void step();
  void pumpEvents();
  void render();
  void present();
  // The pixels of the last render, as an opaque bitmap.
  gx::Ref<BitmapData> capture();
  // Called with every window event before the stage handles it, for input
  // that does not go through the display list.
  void addNativeEventHook(NativeEventHook hook);
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  // Ends the stage's link to the window: children are removed and later steps
  // do nothing.
  void close();

  // Frames per second of the frame loop.
  double frameRate = 60;
  StageScaleMode scaleMode = StageScaleMode::NO_SCALE;
  StageAlign align = StageAlign::TOP_LEFT;
  // Window background, 0xRRGGBB.
  std::uint32_t color = 0x000000;

  // Delivers one window event; public so tests can feed events.
  void handleEvent(const SDL_Event& event);

 private:
  void setFocus(bool focused);
  void resized(std::int32_t w, std::int32_t h);
  void pointerEvent(const char* type, int delta = 0);
  DisplayObject* pointerTarget();

  static inline Stage* current_ = nullptr;
  Renderer* renderer_ = nullptr;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  StageDisplayState displayState_ = StageDisplayState::NORMAL;
  bool started_ = false;
  bool focused_ = false;
  bool quitRequested_ = false;
  bool buttonDown_ = false;
  double pointerX_ = 0;
  double pointerY_ = 0;
  gx::Ref<DisplayObject> over_;
  std::vector<NativeEventHook> hooks_;
};

}  // namespace platform
