/*
 * Computes blended and colour-transformed pixels where the inline over() is not enough. blend()
 * settles the plain and alpha-only modes in integers, then takes the other modes channel by
 * channel in 0..1 through mix() and rounds the result back to bytes.
 */
#include "platform/PixelBlend.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Truncates rather than rounds, and the negated test also sends NaN to 0.
std::uint32_t clampByte(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(v);
}

std::uint32_t toByte(double unit) {
  return clampByte(unit * 255 + 0.5);
}

// The mixed colour of one channel (0..1) for the separable modes.
double mix(BlendMode mode, double s, double d) {
  switch (mode) {
    case BlendMode::ADD:
      return std::min(1.0, s + d);
    case BlendMode::SUBTRACT:
      return std::max(0.0, d - s);
    case BlendMode::MULTIPLY:
      return s * d;
    case BlendMode::SCREEN:
      return s + d - s * d;
    case BlendMode::LIGHTEN:
      return std::max(s, d);
    case BlendMode::DARKEN:
      return std::min(s, d);
    case BlendMode::DIFFERENCE:
      return std::fabs(s - d);
    case BlendMode::OVERLAY:
      // Overlay and hard light share one formula; the backdrop d picks the branch here, the source
      // s there.
      return d <= 0.5 ? 2 * s * d : 1 - 2 * (1 - s) * (1 - d);
    case BlendMode::HARDLIGHT:
      return s <= 0.5 ? 2 * s * d : 1 - 2 * (1 - s) * (1 - d);
    case BlendMode::INVERT:
      return 1 - d;
    default:
      return s;
  }
}

}  // namespace

std::uint32_t PixelBlend::blend(BlendMode mode, std::uint32_t src, std::uint32_t dst) {
  switch (mode) {
    case BlendMode::NORMAL:
    case BlendMode::LAYER:
      return over(src, dst);
    case BlendMode::ALPHA: {
      // Adding 127 rounds the division by 255: alphas 128 and 128 give 16511 / 255 = 64.
      const std::uint32_t a = ((dst >> 24) * (src >> 24) + 127) / 255;
      return (dst & 0x00FFFFFFu) | (a << 24);
    }
    case BlendMode::ERASE: {
      const std::uint32_t a = ((dst >> 24) * (255 - (src >> 24)) + 127) / 255;
      return (dst & 0x00FFFFFFu) | (a << 24);
    }
    default:
      break;
  }
  const std::uint32_t sa8 = src >> 24;
  // Past this line sa is above 0, so outA is too and can be divided by.
  if (sa8 == 0) return dst;
  const double sa = sa8 / 255.0, da = (dst >> 24) / 255.0;
  const double outA = sa + da * (1 - sa);
  std::uint32_t out = toByte(outA) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double s = ((src >> shift) & 0xFF) / 255.0, d = ((dst >> shift) & 0xFF) / 255.0;
    // Source alone, the mix where both cover, backdrop alone. For ADD, red 255 at alpha 128 over
    // opaque red 64 gives 0.502 + 0.498 · 0.251 = 0.627, stored as 160.
    const double c = (sa * (1 - da) * s + sa * da * mix(mode, s, d) + (1 - sa) * da * d) / outA;
    out |= toByte(c) << shift;
  }
  return out;
}

std::uint32_t PixelBlend::transform(const ColorTransform& t, std::uint32_t p) {
  const std::uint32_t a = clampByte((p >> 24) * t.alphaMultiplier + t.alphaOffset);
  const std::uint32_t r = clampByte(((p >> 16) & 0xFF) * t.redMultiplier + t.redOffset);
  const std::uint32_t g = clampByte(((p >> 8) & 0xFF) * t.greenMultiplier + t.greenOffset);
  const std::uint32_t b = clampByte((p & 0xFF) * t.blueMultiplier + t.blueOffset);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace platform
