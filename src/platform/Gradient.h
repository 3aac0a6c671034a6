#pragma once

#include <cstdint>
#include <vector>

#include "platform/GraphicsStyles.h"
#include "platform/Matrix.h"

namespace platform {

// A linear gradient fill. Its box (matrix) maps the gradient square from
// -819.2 to 819.2 onto the shape; along the square's x axis the stop
// positions (ratios 0..255) run from its left edge to its right edge, and
// past the ends the first and last colours carry on.
struct Gradient {
  // Stops as given: colours 0xRRGGBB (higher bits ignored), alphas 0..1 and
  // ratios 0..255. Only as many stops as all three lists hold are used;
  // ratios are clamped to 0..255 and to at least the one before.
  Gradient(const std::vector<std::uint32_t>& colors, const std::vector<double>& alphas,
           const std::vector<int>& ratios, const Matrix& box, InterpolationMethod interpolation);

  bool empty() const { return stops.empty(); }
  // The stop position (0..255 scale, not clamped) that falls on a point.
  double ratioAt(double x, double y) const;
  // 0xAARRGGBB at a stop position; padded past the ends.
  std::uint32_t colorAt(double ratio) const;
  // Positions where the colour ramp bends: between two of them the colour
  // changes linearly with the position (with LINEAR_RGB, each gap between
  // stops is split so that this holds closely).
  const std::vector<double>& breaks() const { return breaks_; }

  struct Stop {
    double ratio;
    std::uint32_t argb;
  };
  std::vector<Stop> stops;
  InterpolationMethod interpolation = InterpolationMethod::RGB;

 private:
  // Inverse of the box: shape point to gradient square; invertible_ false
  // when the box has no area, and every point then reads as ratio 0.
  Matrix inverse_;
  bool invertible_ = true;
  std::vector<double> breaks_;
};

}  // namespace platform
