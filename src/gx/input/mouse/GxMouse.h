#pragma once

#include <cstdint>

#include "gx/input/mouse/GxMouseButton.h"
#include "gx/interfaces/IGxInput.h"
#include "gx/system/replay/MouseRecord.h"
#include "gx/util/GxPoint.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace platform {
class Event;
}  // namespace platform

namespace gx {
class GxCamera;
}

namespace gx::input::mouse {

// The mouse, kept as GxG::mouse. Its point is the pointer's world position in
// the default camera; screenX and screenY are the pointer in the default
// camera's screen space, truncated toward zero. Each step it reads the
// pointer from the game sprite (whole pixels), moves the engine cursor there,
// advances the left button and lets a wheel delta live for one step. The
// engine cursor (a bitmap in the cursor container) replaces the system
// cursor unless useSystemCursor is set. Listens to the stage's "mouseDown",
// "mouseUp" and "mouseWheel" until destroy.
class GxMouse : public util::GxPoint, public interfaces::IGxInput {
  GX_CLASS(GxMouse, util::GxPoint)
 public:
  // The container is the sprite that carries the engine's cursor; the game
  // object owns it and the mouse keeps a weak handle, null once it is freed.
  void construct(platform::Sprite* cursorContainer = nullptr);

  void reset() override;
  void update() override;
  // Resets the button and shows the cursors as they were before the loss.
  void onFocus() override;
  // Hides the engine cursor and shows the system one while the game is in
  // the background.
  void onFocusLost() override;
  void destroy() override;
  // Listener of GxG::signals->gameStarted: shows the built-in arrow unless
  // an image was loaded or the cursor is hidden.
  void onGameStart();

  // The pointer in the camera's screen space: (global - camera position) /
  // zoom. A null camera is GxG::camera; a null point is a new pooled point
  // that the caller owns.
  Ref<util::GxPoint> getScreenPosition(GxCamera* camera = nullptr,
                                       Ref<util::GxPoint> point = nullptr);
  // The screen position plus the camera's scroll. Same defaults.
  Ref<util::GxPoint> getWorldPosition(GxCamera* camera = nullptr,
                                      Ref<util::GxPoint> point = nullptr);
  // Recomputes screenX, screenY and the world position from the pointer.
  void updateCursor();
  // Sets the pointer position until the next update reads it again.
  void setGlobalScreenPositionUnsafe(double x, double y);

  // Replaces the cursor image: none gives the built-in arrow; a class makes
  // an instance (a Bitmap, or a BitmapData shown in one); a BitmapData is
  // shown as it is; a string is an image asset path (a missing file is
  // logged and shows nothing); anything else gives the arrow. The offsets
  // place the image relative to the pointer. Shows and hides nothing.
  void load(const Dynamic& graphic = Dynamic(), double scale = 1, std::int32_t xOffset = 0,
            std::int32_t yOffset = 0);
  // Drops the image; while the container shows, the arrow takes its place.
  void unload();
  // Switch the system cursor without changing useSystemCursor.
  void showSystemCursor();
  void hideSystemCursor();
  bool set_visible(bool value);
  bool set_useSystemCursor(bool value);

  // The left button's queries.
  bool get_pressed() const;
  bool get_justPressed() const;
  bool get_justReleased() const;

  void onMouseWheel(platform::Event* event);

  // The pointer, the left button's state and the wheel, or null when none of
  // them changed since the last record and the button is released.
  Ref<system::replay::MouseRecord> record();
  // The record's button state (when it is one of the button's states), wheel
  // and pointer become the mouse's.
  void playback(const Ref<system::replay::MouseRecord>& record);

  static void registerClass();

  // Delta of the latest wheel event; 0 again from the second update after it.
  std::int32_t wheel = 0;
  std::int32_t screenX = 0;
  std::int32_t screenY = 0;
  // The game object owns the container; a weak handle, null once it is
  // freed.
  Weak<platform::Sprite> cursorContainer;
  bool visible = true;
  // The platform's cursor is used instead of the engine's.
  bool useSystemCursor = false;
  Ref<GxMouseButton> _leftButton;
  Ref<platform::Bitmap> _cursor;
  bool _wheelUsed = false;
  bool _visibleWhenFocusLost = true;
  std::int32_t _lastX = 0;
  std::int32_t _lastY = 0;
  std::int32_t _lastWheel = 0;
  // Scratch: the screen position of the last refresh.
  Ref<util::GxPoint> _point;
  // The pointer in the game sprite's coordinates, whole pixels.
  Ref<util::GxPoint> _globalScreenPosition;
  // The stage listened to, kept to stop listening in destroy.
  Ref<platform::EventDispatcher> _stage;

 private:
  platform::Sprite* container() const { return cursorContainer.get(); }
  void setContainerVisible(bool value) const;
  void removeCursorFromContainer();
  template <class F>
  void eachStageListener(F f);
};

}  // namespace gx::input::mouse
