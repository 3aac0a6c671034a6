#pragma once

#include "runtime/Delegate.h"

namespace gx::tweens {

// Maps a tween's linear progress (nominally 0 to 1) to the value the tween
// applies. A free function wrapped this way keeps its identity, so a tween's
// curve can be compared with GxEase::quadOut and friends.
using EaseCurve = Delegate<double(double)>;

// The thirty easing curves. No curve clamps its input or its result; the
// constants are read afresh on every call, so changing one affects every
// later evaluation.
class GxEase {
 public:
  GxEase() = delete;

  // Half of pi (not two pi).
  static inline double PI2 = 1.5707963267948966;
  // Read by no curve; kept for callers that use it.
  static inline double EL = 13.962634015954636;
  static inline double B1 = 0.36363636363636365;
  static inline double B2 = 0.7272727272727273;
  static inline double B3 = 0.5454545454545454;
  static inline double B4 = 0.9090909090909091;
  static inline double B5 = 0.8181818181818182;
  static inline double B6 = 0.9545454545454546;
  // Values below 1 make elasticIn and elasticOut return NaN.
  static inline double ELASTIC_AMPLITUDE = 1;
  static inline double ELASTIC_PERIOD = 0.4;

  // Puts every constant above back to its value at program start.
  static void resetStatics();

  static double quadIn(double t);
  static double quadOut(double t);
  static double quadInOut(double t);
  static double cubeIn(double t);
  static double cubeOut(double t);
  static double cubeInOut(double t);
  static double quartIn(double t);
  static double quartOut(double t);
  static double quartInOut(double t);
  static double quintIn(double t);
  static double quintOut(double t);
  static double quintInOut(double t);
  static double sineIn(double t);
  static double sineOut(double t);
  static double sineInOut(double t);
  static double bounceIn(double t);
  static double bounceOut(double t);
  static double bounceInOut(double t);
  static double circIn(double t);
  static double circOut(double t);
  static double circInOut(double t);
  static double expoIn(double t);
  static double expoOut(double t);
  static double expoInOut(double t);
  static double backIn(double t);
  static double backOut(double t);
  static double backInOut(double t);
  static double elasticIn(double t);
  static double elasticOut(double t);
  static double elasticInOut(double t);

 private:
  static double bounce(double u);
};

}  // namespace gx::tweens
