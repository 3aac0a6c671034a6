#pragma once

#include <cstdint>
#include <string>

#include "gx/animation/GxBaseAnimation.h"

namespace gx::animation {

// For a sprite whose graphic holds pre-rendered rotations baked degrees
// apart: picks the frame of the rotation nearest the sprite's angle.
class GxPrerotatedAnimation : public GxBaseAnimation {
  GX_CLASS(GxPrerotatedAnimation, GxBaseAnimation)
 public:
  static inline const std::string PREROTATED = "prerotated_animation";

  // baked is above 0.
  void construct(GxAnimationController* parent = nullptr, double baked = 1);

  double set_angle(double value);
  std::int32_t set_curIndex(std::int32_t value) override;
  Ref<GxBaseAnimation> clone(GxAnimationController* newParent) override;

  static void registerClass();

  std::int32_t rotations = 0;
  double baked = 0;
  double angle = 0;
};

}  // namespace gx::animation
