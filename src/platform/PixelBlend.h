#pragma once

#include <cstdint>

#include "platform/BlendMode.h"
#include "platform/ColorTransform.h"

namespace platform {

// Per-pixel arithmetic on 0xAARRGGBB colours with straight (not
// premultiplied) alpha, shared by the bitmap operations and the rasteriser.
class PixelBlend {
 public:
  // src laid over dst by src's own alpha.
  static std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const std::uint32_t da = dst >> 24;
    if (da == 255) {
      // Over an opaque pixel the general sum below reduces to this exactly.
      std::uint32_t out = 0xFF000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((s * sa + d * (255 - sa) + 127) / 255) << shift;
      }
      return out;
    }
    const std::uint32_t dw = da * (255 - sa);  // destination weight × 255
    const std::uint32_t outA255 = sa * 255 + dw;
    std::uint32_t out = ((outA255 + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
      const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
      std::uint32_t c = (s * sa * 255 + d * dw + outA255 / 2) / outA255;
      out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
  }

  // src meets dst by the mode: the colours are mixed, then the mix is laid
  // over dst by src's alpha (W3C compositing); NORMAL and LAYER are over().
  static std::uint32_t blend(BlendMode mode, std::uint32_t src, std::uint32_t dst);

  // The transform applied to one colour, each channel clamped to 0..255.
  static std::uint32_t transform(const ColorTransform& t, std::uint32_t color);
  static bool isIdentity(const ColorTransform& t) { return t == ColorTransform(); }
};

}  // namespace platform
