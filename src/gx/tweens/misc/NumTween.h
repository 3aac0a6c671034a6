#pragma once

#include "gx/tweens/GxTween.h"

namespace gx::tweens::misc {

// Tweens one number and hands it to a function on every update, during the
// start delay too.
class NumTween : public GxTween {
  GX_CLASS(NumTween, GxTween)
 public:
  using Function = Delegate<void(double)>;

  void construct(Options options = nullptr) { GxTween::construct(std::move(options)); }

  NumTween* tween(double fromValue, double toValue, double duration,
                  Function tweenFunction = nullptr);
  void update() override;
  void destroy() override;

  static void registerClass();

  double value = 0;
  Function _tweenFunction;
  double _start = 0;
  double _range = 0;
};

}  // namespace gx::tweens::misc
