/*
 * Declares a tween that steers x and y between a start and an end with two control points.
 */
#pragma once

#include "gx/tweens/motion/Motion.h"

namespace gx::tweens::motion {

// Moves along one cubic Bezier curve; duration form only.
class CubicMotion : public Motion {
  GX_CLASS(CubicMotion, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  CubicMotion* setMotion(double fromX, double fromY, double aX, double aY, double bX, double bY,
                         double toX, double toY, double duration);
  void update() override;

  static void registerClass();

  double _fromX = 0;
  double _fromY = 0;
  double _toX = 0;
  double _toY = 0;
  // The a pair shapes the curve near its start and the b pair near its end; the curve need not
  // pass through either.
  double _aX = 0;
  double _aY = 0;
  double _bX = 0;
  double _bY = 0;
};

}  // namespace gx::tweens::motion
