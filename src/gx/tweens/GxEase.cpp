/*
 * Computes easing curves as plain arithmetic on the progress t. Out curves mirror their In partner
 * as 1 - in(1 - t), and InOut curves join two half-size copies at t = 0.5. The bounce, elastic and
 * quarter-sine curves read mutable statics, so changing those alters running tweens, while the
 * file's own constants stay fixed.
 */
#include "gx/tweens/GxEase.h"

#include <cmath>
#include <numbers>

namespace gx::tweens {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double BACK = 1.70158;
// BACK + 1, which makes backIn(1) come out as exactly BACK1 - BACK = 1.
constexpr double BACK1 = 2.70158;
constexpr double BOUNCE = 7.5625;

// Phase shift that makes elasticIn end at 1 and elasticOut start at 0 for any amplitude of 1 or
// more. The defaults give asin(1) * 0.4 / (2 * PI) = 0.1.
double elasticShift() {
  return std::asin(1 / GxEase::ELASTIC_AMPLITUDE) * GxEase::ELASTIC_PERIOD / (2 * PI);
}
}  // namespace

// These literals repeat the initialisers in the class, so a new default must be changed in both
// places.
void GxEase::resetStatics() {
  PI2 = 1.5707963267948966;
  EL = 13.962634015954636;
  B1 = 0.36363636363636365;
  B2 = 0.7272727272727273;
  B3 = 0.5454545454545454;
  B4 = 0.9090909090909091;
  B5 = 0.8181818181818182;
  B6 = 0.9545454545454546;
  ELASTIC_AMPLITUDE = 1;
  ELASTIC_PERIOD = 0.4;
}

double GxEase::quadIn(double t) {
  return t * t;
}
double GxEase::quadOut(double t) {
  return -(t - 2) * t;
}
double GxEase::quadInOut(double t) {
  return t <= 0.5 ? t * t * 2 : 1 - (t - 1) * (t - 1) * 2;
}

double GxEase::cubeIn(double t) {
  return t * t * t;
}
double GxEase::cubeOut(double t) {
  const double u = t - 1;
  return u * u * u + 1;
}
double GxEase::cubeInOut(double t) {
  if (t <= 0.5) return t * t * t * 4;
  const double u = t - 1;
  return u * u * u * 4 + 1;
}

double GxEase::quartIn(double t) {
  return t * t * t * t;
}
double GxEase::quartOut(double t) {
  const double u = t - 1;
  return 1 - u * u * u * u;
}
double GxEase::quartInOut(double t) {
  if (t <= 0.5) return t * t * t * t * 8;
  // Maps the second half onto -1 to 0: t = 0.75 gives u = -0.5 and a result of 0.96875.
  const double u = t * 2 - 2;
  return (1 - u * u * u * u) * 0.5 + 0.5;
}

double GxEase::quintIn(double t) {
  return t * t * t * t * t;
}
double GxEase::quintOut(double t) {
  const double u = t - 1;
  return u * u * u * u * u + 1;
}
double GxEase::quintInOut(double t) {
  double u = t * 2;
  if (u < 1) return u * u * u * u * u * 0.5;
  u -= 2;
  return (u * u * u * u * u + 2) * 0.5;
}

double GxEase::sineIn(double t) {
  return 1 - std::cos(PI2 * t);
}
double GxEase::sineOut(double t) {
  return std::sin(PI2 * t);
}
// Uses the fixed PI, so a changed PI2 affects only the other two sine curves.
double GxEase::sineInOut(double t) {
  return -std::cos(PI * t) * 0.5 + 0.5;
}

// Four parabolas that meet at height 1, where u is B1, B2 and B4; B3, B5 and B6 are the low points
// of the last three. At u = 0.5 the second arc gives about 0.7656.
double GxEase::bounce(double u) {
  if (u < B1) return BOUNCE * u * u;
  if (u < B2) return BOUNCE * (u - B3) * (u - B3) + 0.75;
  if (u < B4) return BOUNCE * (u - B5) * (u - B5) + 0.9375;
  return BOUNCE * (u - B6) * (u - B6) + 0.984375;
}
double GxEase::bounceIn(double t) {
  return 1 - bounce(1 - t);
}
double GxEase::bounceOut(double t) {
  return bounce(t);
}
double GxEase::bounceInOut(double t) {
  if (t < 0.5) return (1 - bounce(1 - 2 * t)) * 0.5;
  return bounce(t * 2 - 1) * 0.5 + 0.5;
}

// Real only for t from -1 to 1; beyond that the square root gives NaN.
double GxEase::circIn(double t) {
  return -(std::sqrt(1 - t * t) - 1);
}
double GxEase::circOut(double t) {
  return std::sqrt(1 - (t - 1) * (t - 1));
}
double GxEase::circInOut(double t) {
  if (t <= 0.5) return (std::sqrt(1 - t * t * 4) - 1) / -2;
  const double u = t * 2 - 2;
  return (std::sqrt(1 - u * u) + 1) / 2;
}

// Starts at 2^-10, about 0.001, rather than 0; expoOut likewise ends just short of 1.
double GxEase::expoIn(double t) {
  return std::pow(2.0, 10 * (t - 1));
}
double GxEase::expoOut(double t) {
  return -std::pow(2.0, -10 * t) + 1;
}
double GxEase::expoInOut(double t) {
  if (t < 0.5) return std::pow(2.0, 10 * (t * 2 - 1)) / 2;
  return (-std::pow(2.0, -10 * (t * 2 - 1)) + 2) / 2;
}

// Dips below 0 until t reaches BACK / BACK1, about 0.63, then climbs to 1.
double GxEase::backIn(double t) {
  return t * t * (BACK1 * t - BACK);
}
double GxEase::backOut(double t) {
  const double u = t - 1;
  return 1 - u * u * (-BACK1 * u - BACK);
}
double GxEase::backInOut(double t) {
  double u = t * 2;
  if (u < 1) return u * u * (BACK1 * u - BACK) / 2;
  u -= 2;
  return (1 - u * u * (-BACK1 * u - BACK)) / 2 + 0.5;
}

double GxEase::elasticIn(double t) {
  const double u = t - 1;
  return -(ELASTIC_AMPLITUDE * std::pow(2.0, 10 * u) *
           std::sin((u - elasticShift()) * (2 * PI) / ELASTIC_PERIOD));
}
double GxEase::elasticOut(double t) {
  return ELASTIC_AMPLITUDE * std::pow(2.0, -10 * t) *
             std::sin((t - elasticShift()) * (2 * PI) / ELASTIC_PERIOD) +
         1;
}
// Ignores ELASTIC_AMPLITUDE and shifts by a quarter period instead, so wave is -1 at t = 0.5 and
// both halves give 0.5 there.
double GxEase::elasticInOut(double t) {
  const double u = t - 0.5;
  const double wave = std::sin((u - ELASTIC_PERIOD / 4) * (2 * PI) / ELASTIC_PERIOD);
  if (t < 0.5) return -0.5 * std::pow(2.0, 10 * u) * wave;
  return std::pow(2.0, -10 * u) * wave * 0.5 + 1;
}

}  // namespace gx::tweens
