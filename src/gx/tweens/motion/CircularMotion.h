#pragma once

#include "gx/tweens/motion/Motion.h"

namespace gx::tweens::motion {

// One full turn about a centre. Angles are radians, growing clockwise on a
// screen whose y grows downwards.
class CircularMotion : public Motion {
  GX_CLASS(CircularMotion, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  // `angle` is the start angle in degrees, counter-clockwise from the right
  // (90 is straight above the centre). The point is placed on the circle at
  // once, so a bound object starts there too.
  CircularMotion* setMotion(double centerX, double centerY, double radius, double angle,
                            bool clockwise, double durationOrSpeed, bool useDuration = true);
  void update() override;
  double get_circumference() const;

  static void registerClass();

  double angle = 0;
  double _centerX = 0;
  double _centerY = 0;
  double _radius = 0;
  double _angleStart = 0;
  // The signed sweep, +2 pi or -2 pi; not a final angle.
  double _angleFinish = 0;

 private:
  void placeOnCircle();
};

}  // namespace gx::tweens::motion
