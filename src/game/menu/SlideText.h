#pragma once

#include <functional>
#include <string>

#include "game/menu/UIText.h"

namespace gx::tweens {
class GxTween;
}
namespace gx::util {
class GxTimer;
}

namespace game::menu {

// A caption that slides in from the left to the centre (1 s, expoOut), at
// once on out to the right (0.8 s, expoIn), then calls onEnd once.
class SlideText : public UIText {
  GX_CLASS(SlideText, UIText)
 public:
  using OnEnd = std::function<void()>;

  void construct(const std::string& text = "", OnEnd onEnd = nullptr, double delay = 0);

  void tweenCB_posX(double value);
  void enter(gx::util::GxTimer* timer);
  void leave(gx::tweens::GxTween* tween);
  void callEnd(gx::tweens::GxTween* tween);

  static void registerClass();

  OnEnd onEnd;
};

}  // namespace game::menu
