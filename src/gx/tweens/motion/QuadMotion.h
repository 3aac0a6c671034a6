#pragma once

#include "gx/tweens/motion/Motion.h"

namespace gx::tweens::motion {

// Moves along one quadratic Bezier curve.
class QuadMotion : public Motion {
  GX_CLASS(QuadMotion, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  // With useDuration false the number is a speed in pixels per second.
  QuadMotion* setMotion(double fromX, double fromY, double controlX, double controlY, double toX,
                        double toY, double durationOrSpeed, bool useDuration = true);
  void update() override;
  // The curve's length, computed once per setMotion.
  double get_distance();

  // Length of a quadratic curve. Always a number: straight and folded-back
  // curves, where the closed form has no value, are measured numerically.
  static double curveLength(double fromX, double fromY, double controlX, double controlY,
                            double toX, double toY);

  static void registerClass();

  double _distance = -1;
  double _fromX = 0;
  double _fromY = 0;
  double _toX = 0;
  double _toY = 0;
  double _controlX = 0;
  double _controlY = 0;
};

}  // namespace gx::tweens::motion
