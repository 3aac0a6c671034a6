#pragma once

#include <cstdint>
#include <functional>

#include "game/menu/Cursor.h"
#include "game/menu/KeysControl.h"
#include "gx/GxSubState.h"
#include "gx/ui/GxButtonEvent.h"

namespace gx::tweens {
class GxTween;
}

namespace game::menu {

// The base of every menu screen, a sub-state over the menu backdrop or the
// play state: the screen's cursor and key navigation, the hidden system
// pointer, a fade-in when it opens and a fade-out before a leaving handler
// runs. A screen's create calls this create first, adds its widgets,
// registers the key-reachable ones (the last one starts selected), then
// calls addCursor and initAlpha.
class Menu : public gx::GxSubState {
  GX_CLASS(Menu, gx::GxSubState)
 public:
  using Handler = std::function<void(gx::tweens::GxTween*)>;

  void construct(std::uint32_t bgColor = 0);
  void create() override;
  void update() override;
  void draw() override;
  void destroy() override;

  void addCursor();
  void initAlpha();
  void tweenAlpha(double to, std::function<void(gx::tweens::GxTween*)> onComplete = nullptr);
  void tweenCB_alpha(double value);
  // A click callback that fades the screen out with every member inactive,
  // then runs the handler.
  gx::ui::GxButtonEvent::Callback afterFade(Handler handler);
  // The same as a call: starts the fade-out now.
  void fadeOutThen(Handler handler);

  static void registerClass();

  bool doSetAlpha = true;
  double alpha = 0;
  gx::Ref<Cursor> cursor;
  gx::Ref<KeysControl> keysControl;
  double tweenSpeed = 0.33;
  // Set once a leaving fade-out has begun: the screen takes no more input.
  bool fadingOut = false;

 protected:
  // Closes this screen and gives the screen below it back: faded in, its
  // members active again.
  void resumeParent();
  // Closes this screen and opens the next one over the same parent.
  void replaceWith(const gx::Ref<gx::GxSubState>& next);
};

}  // namespace game::menu
