/*
 * Wraps the engine's tween calls so that a menu passes only an ease and, if it wants one, a
 * completion. Whichever way a tween is asked for, options() packs these two into the record that
 * GxTween takes, and cameraScrollY reaches it through fields.
 */
#include "game/menu/Tweens.h"

#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxPoint.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace game::menu {

using gx::tweens::GxTween;

GxTween::Options Tweens::options(Curve ease, GxTween::Complete complete) {
  auto opts = gx::make<gx::Record>();
  opts->set("ease", gx::Convert<gx::tweens::EaseCurve>::to(gx::tweens::EaseCurve(ease)));
  // Without a completion the key is left out altogether, so the record holds "ease" alone.
  if (complete) opts->set("complete", gx::Convert<GxTween::Complete>::to(complete));
  return opts;
}

gx::Ref<gx::tweens::misc::NumTween> Tweens::num(double from, double to, double duration, Curve ease,
                                                gx::Delegate<void(double)> step,
                                                GxTween::Complete complete) {
  return GxTween::num(from, to, duration, options(ease, std::move(complete)), std::move(step));
}

gx::Ref<gx::tweens::misc::VarTween> Tweens::fields(const gx::Dynamic& object,
                                                   const gx::Dynamic& values, double duration,
                                                   Curve ease, GxTween::Complete complete) {
  return GxTween::tween(object, values, duration, options(ease, std::move(complete)));
}

gx::Ref<gx::tweens::misc::VarTween> Tweens::cameraScrollY(double target, double duration,
                                                          GxTween::Complete complete) {
  auto values = gx::make<gx::Record>();
  values->set("y", target);
  // The tweened object is the camera's scroll point, not the camera, which is why the field is
  // plain "y". The main camera must exist when this is called.
  return fields(gx::Dynamic(gx::GxG::camera->scroll), gx::Dynamic(values), duration,
                &gx::tweens::GxEase::cubeInOut, std::move(complete));
}

}  // namespace game::menu
