#pragma once

#include "gx/tweens/motion/Motion.h"

namespace gx::tweens::motion {

// Moves along a straight line.
class LinearMotion : public Motion {
  GX_CLASS(LinearMotion, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  // With useDuration false the number is a speed in pixels per second.
  LinearMotion* setMotion(double fromX, double fromY, double toX, double toY,
                          double durationOrSpeed, bool useDuration = true);
  void update() override;
  // The line's length, computed once per setMotion.
  double get_distance();

  static void registerClass();

  double _fromX = 0;
  double _fromY = 0;
  double _moveX = 0;
  double _moveY = 0;
  double _distance = -1;
};

}  // namespace gx::tweens::motion
