/*
 * Turns a sprite angle into the number of the nearest pre-rendered rotation and shows that frame
 * through the controller.
 */
#include "gx/animation/GxPrerotatedAnimation.h"

#include <cmath>

#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::animation {

void GxPrerotatedAnimation::construct(GxAnimationController* parent, double baked) {
  angle = 0;
  GxBaseAnimation::construct(parent, PREROTATED);
  this->baked = baked;
  // Rounds to the nearest count: baked 22.5 gives 16 rotations.
  rotations = toInt(std::floor(360 / baked + 0.5));
}

double GxPrerotatedAnimation::set_angle(double value) {
  std::int32_t a = toInt(std::floor(std::fmod(value, 360.0)));
  // fmod keeps the sign, so -90 becomes 270 here.
  if (a < 0) a += 360;
  std::int32_t n = toInt(std::floor(a / baked + 0.5));
  // With baked 22.5, 350 degrees rounds to 16, one past the last rotation, and wraps to 0.
  if (rotations > 0) n %= rotations;
  if (n != curIndex) set_curIndex(n);
  angle = value;
  return value;
}

std::int32_t GxPrerotatedAnimation::set_curIndex(std::int32_t value) {
  curIndex = value;
  // Unlike the base, shows the frame without being _curAnim, since the controller keeps this
  // animation in _prerotated.
  if (GxAnimationController* controller = parent.get()) controller->set_frameIndex(value);
  return value;
}

Ref<GxBaseAnimation> GxPrerotatedAnimation::clone(GxAnimationController* newParent) {
  return make<GxPrerotatedAnimation>(newParent, baked);
}

void GxPrerotatedAnimation::registerClass() {
  ClassBuilder<GxPrerotatedAnimation>("gx.animation.GxPrerotatedAnimation")
      .extends<GxBaseAnimation>()
      .field("rotations", &GxPrerotatedAnimation::rotations)
      .field("baked", &GxPrerotatedAnimation::baked)
      .property("angle", &GxPrerotatedAnimation::angle, &GxPrerotatedAnimation::set_angle);
}

}  // namespace gx::animation
