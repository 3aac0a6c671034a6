#pragma once

#include <functional>
#include <string>

#include "game/menu/UIText.h"
#include "gx/tweens/GxTween.h"

namespace gx::util {
class GxTimer;
}

namespace game::menu::multi {

// A one-line message that flies in from the left into the centre, then
// leaves to the right at once or when told to (flyAway); then it calls
// onEnd and destroys itself.
class FlyText : public UIText {
  GX_CLASS(FlyText, UIText)
 public:
  using OnEnd = std::function<void()>;

  void construct(const std::string& text = "", OnEnd onEnd = nullptr, double delay = 0,
                 bool immediateFlyAway = true);
  void destroy() override;

  void setDuration(double in, double out);
  void setImmediatelyFlyAway(bool value);
  // Leaves now from wherever the text is; ignored once leaving.
  void flyAway(gx::tweens::GxTween* tween = nullptr);
  void flyIn(gx::util::GxTimer* timer);
  void noFlyAway(gx::tweens::GxTween* tween);
  void callEnd(gx::tweens::GxTween* tween);

  static void registerClass();

  OnEnd onEnd;
  bool immediateFlyAway = true;
  gx::Ref<gx::tweens::GxTween> curTween;
  bool flyingAway = false;
  bool doneFlyingIn = false;
  double durationIn = 1.0;
  double durationOut = 0.8;

 private:
  void tweenCB_x(double value);
  gx::tweens::GxTween::Complete arrival();
};

}  // namespace game::menu::multi
