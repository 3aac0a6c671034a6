#pragma once

#include "gx/tweens/GxEase.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/NumTween.h"
#include "gx/tweens/misc/VarTween.h"

namespace game::menu {

// The menus' tweens: one ease and an optional completion, started at once.
class Tweens {
 public:
  Tweens() = delete;

  using Curve = double (*)(double);

  static gx::tweens::GxTween::Options options(Curve ease,
                                              gx::tweens::GxTween::Complete complete = nullptr);
  static gx::Ref<gx::tweens::misc::NumTween> num(double from, double to, double duration,
                                                 Curve ease, gx::Delegate<void(double)> step,
                                                 gx::tweens::GxTween::Complete complete = nullptr);
  // A tween of named fields of an object ({y: 180}).
  static gx::Ref<gx::tweens::misc::VarTween> fields(
      const gx::Dynamic& object, const gx::Dynamic& values, double duration, Curve ease,
      gx::tweens::GxTween::Complete complete = nullptr);
  // A paged menu's move to another page: the main camera's scroll y to the
  // target, eased cubeInOut.
  static gx::Ref<gx::tweens::misc::VarTween> cameraScrollY(
      double target, double duration, gx::tweens::GxTween::Complete complete = nullptr);
};

}  // namespace game::menu
