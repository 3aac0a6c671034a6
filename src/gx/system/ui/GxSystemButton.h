#pragma once

#include <functional>

#include "gx/interfaces/IGxDestroyable.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::ui {

// A small icon button driven by the platform's mouse events; in toggle mode
// its toggle state shows as transparency.
class GxSystemButton : public platform::Sprite, public interfaces::IGxDestroyable {
  GX_CLASS(GxSystemButton, platform::Sprite)
 public:
  void construct(const Ref<platform::BitmapData>& icon = nullptr,
                 std::function<void()> upHandler = nullptr, bool toggleMode = false);

  void changeIcon(const Ref<platform::BitmapData>& icon);
  // Stops listening and drops the icon and the handler; the icon child stays
  // in the display list.
  void destroy() override;
  bool set_toggled(bool value);

  void onMouseUp(platform::Event* event);
  void onMouseDown(platform::Event* event);
  void onMouseOut(platform::Event* event);
  void onMouseOver(platform::Event* event);

  static void registerClass();

  // Called when a click completes.
  std::function<void()> upHandler;
  bool enabled = true;
  bool toggleMode = false;
  bool toggled = false;
  Ref<platform::Bitmap> _icon;
  bool _mouseDown = false;

 private:
  template <class F>
  void eachListener(F f);
};

}  // namespace gx::system::ui
