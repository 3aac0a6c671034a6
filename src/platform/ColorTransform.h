/*
 * Holds a colour change as a plain value of four multipliers and four offsets, whose defaults
 * leave a colour as it is.
 */
#pragma once

namespace platform {

// Per-channel colour change: channel' = channel × multiplier + offset, each
// result clamped to 0..255.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  ColorTransform() = default;
  // For example, multiplier 0.5 with offset 20 takes a channel of 200 to 120.
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                 double bo = 0, double ao = 0)
      : redMultiplier(rm),
        greenMultiplier(gm),
        blueMultiplier(bm),
        alphaMultiplier(am),
        redOffset(ro),
        greenOffset(go),
        blueOffset(bo),
        alphaOffset(ao) {}
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
