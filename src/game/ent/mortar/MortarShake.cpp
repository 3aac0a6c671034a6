/*
 * Starts a shake, scaled by Reg::shakeMult, on the cameras whose shake offset is zero on both
 * axes.
 */
#include "game/ent/mortar/MortarShake.h"

#include "game/Reg.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"

namespace game::ent::mortar {

void MortarShake::stillCameras(double intensity, double duration) {
  if (!gx::GxG::cameras || !gx::GxG::cameras->list) return;
  // The loop walks a copy, so it does not depend on changes to the shared list.
  const gx::CameraList cameras = *gx::GxG::cameras->list;
  for (const gx::Ref<gx::GxCamera>& camera : cameras) {
    if (!camera) continue;
    const gx::util::GxPoint* offset = camera->_fxShakeOffset.get();
    // A camera without an offset counts as still.
    if (offset && (offset->x != 0 || offset->y != 0)) continue;
    camera->shake(Reg::shakeMult * intensity, duration, nullptr);
  }
}

}  // namespace game::ent::mortar
