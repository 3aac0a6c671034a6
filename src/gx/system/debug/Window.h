#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gx/system/ui/GxSystemButton.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class Event;
}

namespace gx::system::debug {

// A debugger panel drawn over the game: a body, a title bar that drags it,
// an optional resize grip and close button, and a visibility taken from the
// engine's save slot ("windowSettings"). Children, bottom to top: shadow,
// body, title bar, title, icon, grip, close button.
//
// It starts listening to the mouse once it is on a stage; the stage then
// holds it through its listeners until destroy (or close) removes them.
// destroy does not take the window off its parent: its owner does.
class Window : public platform::Sprite {
  GX_CLASS(Window, platform::Sprite)
 public:
  static constexpr std::uint32_t BG_COLOR = 0xDD5F5F5Fu;
  static constexpr std::uint32_t HEADER_COLOR = 0xBB000000u;
  static constexpr double HEADER_ALPHA = 0.8;
  static constexpr std::int32_t HEADER_HEIGHT = 15;
  // Windows without a close button made so far; each takes its index in the
  // saved visibility list from it.
  static inline std::int32_t WINDOW_AMOUNT = 0;

  void construct(const std::string& title, const Ref<platform::BitmapData>& icon = nullptr,
                 double width = 0, double height = 0, bool resizable = true,
                 std::optional<platform::Rectangle> bounds = std::nullopt, bool closable = false);

  // Keeps the window inside its bounds, when it has any.
  void bound();
  void updateBounds(std::optional<platform::Rectangle> bounds);
  // Clamps the size to minSize..maxSize and lays the parts out for it.
  void updateSize();
  void resize(double width, double height);
  void reposition(double x, double y);
  // Mirrors the visibility on the toggle button and brings a shown window to
  // the top of its parent.
  void setVisible(bool value);
  void toggleVisible();
  void putOnTop();

  // Starts listening to the mouse once the window is on a stage.
  void init(platform::Event* event = nullptr);
  void onMouseDown(platform::Event* event = nullptr);
  void onMouseMove(platform::Event* event = nullptr);
  void onMouseUp(platform::Event* event = nullptr);

  // Writes a fresh list of ten visible entries to the save slot and flushes.
  void initSaveData();
  // Takes the visibility from entry _id of the saved list (false when
  // missing), writing a fresh list first when there is none.
  void loadSaveData();

  void update() {}
  // Releases the parts and stops listening; the window stays in its parent.
  void destroy();
  void close() { destroy(); }

  static void registerClass();

  // The constructor's arguments as creation by name gives them: the bounds
  // are any object with x, y, width and height (a GxRect, a record), or null.
  struct Arguments {
    std::string title;
    Ref<platform::BitmapData> icon;
    double width = 0;
    double height = 0;
    bool resizable = true;
    std::optional<platform::Rectangle> bounds;
    bool closable = false;

    static Arguments from(Args args);
  };
  // Creation by name of a window class.
  template <class W>
  static Class::Factory factoryFor() {
    return [](Args args) -> Ref<Object> {
      Arguments a = Arguments::from(args);
      return make<W>(a.title, a.icon, a.width, a.height, a.resizable, a.bounds, a.closable);
    };
  }

  platform::Point minSize{50, 30};
  platform::Point maxSize;
  Ref<ui::GxSystemButton> toggleButton;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
  std::optional<platform::Rectangle> _bounds;
  Ref<platform::Bitmap> _background;
  Ref<platform::Bitmap> _header;
  Ref<platform::Bitmap> _shadow;
  Ref<platform::TextField> _title;
  Ref<platform::Bitmap> _handle;
  Ref<ui::GxSystemButton> _closeButton;
  bool _overHeader = false;
  bool _overHandle = false;
  platform::Point _drag;
  bool _dragging = false;
  bool _resizing = false;
  bool _resizable = false;
  std::int32_t _id = 0;
  // The stage listened to, kept to stop listening in destroy.
  Ref<platform::EventDispatcher> _stage;

 private:
  // Brings the window to the top of its parent (when it has one).
  void raise();
  void afterVisibilityChange();
  template <class F>
  void eachStageListener(F f);
  template <class F>
  void eachOwnListener(F f);
};

}  // namespace gx::system::debug
