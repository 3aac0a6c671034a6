/*
 * Answers two questions about a gradient: which ratio falls on a point, and which colour belongs
 * to a ratio. The constructor clamps the stops, inverts the box and lists the ratios where the
 * ramp bends, so that a shape cut there can be coloured at its corners alone.
 */
#include "platform/Gradient.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double HALF_SQUARE = 819.2;
// Pieces each gap between stops is cut into when mixing in linear light.
constexpr int LINEAR_PIECES = 8;

double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toSrgb(double c) {
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

std::uint32_t byteOf(double v) {
  // Written as a negation so that NaN also gives 0.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(v + 0.5);
}

}  // namespace

Gradient::Gradient(const std::vector<std::uint32_t>& colors, const std::vector<double>& alphas,
                   const std::vector<int>& ratios, const Matrix& box, InterpolationMethod method)
    : interpolation(method) {
  const size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
  double last = 0;
  for (size_t i = 0; i < n; ++i) {
    // Keeps the ratios in rising order, which colorAt and breaks_ rely on: 0, 200, 100 becomes 0,
    // 200, 200.
    double r = std::clamp(static_cast<double>(ratios[i]), last, 255.0);
    last = r;
    const std::uint32_t a = byteOf(std::clamp(alphas[i], 0.0, 1.0) * 255);
    stops.push_back({r, (a << 24) | (colors[i] & 0xFFFFFFu)});
  }
  inverse_ = box;
  invertible_ = box.a * box.d - box.b * box.c != 0;
  inverse_.invert();
  for (size_t i = 0; i < stops.size(); ++i) {
    breaks_.push_back(stops[i].ratio);
    if (method != InterpolationMethod::LINEAR_RGB || i + 1 == stops.size()) continue;
    const double from = stops[i].ratio, to = stops[i + 1].ratio;
    // Stops at 0 and 255 gain seven extra breaks, 31.875 apart. Stops at the same ratio gain none.
    for (int k = 1; k < LINEAR_PIECES && to > from; ++k)
      breaks_.push_back(from + (to - from) * k / LINEAR_PIECES);
  }
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

double Gradient::ratioAt(double x, double y) const {
  if (!invertible_) return 0;
  const double gx = inverse_.a * x + inverse_.c * y + inverse_.tx;
  // Square positions -819.2, 0 and 819.2 give ratios 0, 127.5 and 255.
  return (gx + HALF_SQUARE) / (2 * HALF_SQUARE) * 255;
}

std::uint32_t Gradient::colorAt(double ratio) const {
  if (stops.empty()) return 0;
  // NaN takes the first colour as well. Past these two returns the ratio lies strictly between the
  // end stops, so the search below stops inside the list.
  if (!(ratio > stops.front().ratio)) return stops.front().argb;
  if (ratio >= stops.back().ratio) return stops.back().argb;
  size_t i = 1;
  while (stops[i].ratio < ratio) ++i;
  const Stop& a = stops[i - 1];
  const Stop& b = stops[i];
  const double f = b.ratio > a.ratio ? (ratio - a.ratio) / (b.ratio - a.ratio) : 1;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    const double ca = ((a.argb >> shift) & 0xFF) / 255.0, cb = ((b.argb >> shift) & 0xFF) / 255.0;
    double c;
    // Alpha, at shift 24, is mixed directly in both methods; only the colour channels go through
    // linear light.
    if (interpolation == InterpolationMethod::LINEAR_RGB && shift < 24)
      c = toSrgb(toLinear(ca) + (toLinear(cb) - toLinear(ca)) * f);
    else
      c = ca + (cb - ca) * f;
    out |= byteOf(c * 255) << shift;
  }
  return out;
}

}  // namespace platform
