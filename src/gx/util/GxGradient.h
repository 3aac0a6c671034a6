#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Matrix.h"
#include "runtime/Ref.h"

namespace gx {
class GxSprite;
}

namespace gx::util {

// The parameters of a platform gradient fill for a list of colours.
struct GradientFillRecord {
  platform::Matrix matrix;
  // One per colour: its alpha byte / 255.
  std::vector<double> alpha;
  // Stop positions 0..255.
  std::vector<std::int32_t> ratio;
};

// Linear gradients through a list of 0xAARRGGBB colours, first to last, in
// five forms: fill parameters, a bitmap, the colours of its rows, a sprite,
// and drawn over a bitmap or sprite. A gradient bitmap is drawn once and kept
// in the graphics cache under a key made from the request (size, colours,
// chunk size and rotation, not the interpolation), so a repeated request is
// one lookup. Rotation is in degrees: 90 runs top to bottom. A chunk size
// above 1 paints bands of that many equal rows; rows past the last whole
// band stay transparent, and a chunk size below 1 counts as 1.
class GxGradient {
 public:
  GxGradient() = delete;

  static GradientFillRecord createGradientMatrix(std::int32_t width, std::int32_t height,
                                                 const std::vector<std::int32_t>& colors,
                                                 std::int32_t chunkSize = 1,
                                                 std::int32_t rotation = 90);
  // The leftmost column of the gradient bitmap, top to bottom.
  static std::vector<std::int32_t> createGradientArray(std::int32_t width, std::int32_t height,
                                                       const std::vector<std::int32_t>& colors,
                                                       std::int32_t chunkSize = 1,
                                                       std::int32_t rotation = 90,
                                                       bool interpolate = true);
  // A new sprite (the caller's) showing the gradient bitmap.
  static Ref<GxSprite> createGradientGxSprite(std::int32_t width, std::int32_t height,
                                              const std::vector<std::int32_t>& colors,
                                              std::int32_t chunkSize = 1,
                                              std::int32_t rotation = 90, bool interpolate = true);
  // The gradient bitmap, shared through the cache (sizes below 1 count as
  // 1); the cache owns it.
  static Ref<platform::BitmapData> createGradientBitmapData(std::int32_t width, std::int32_t height,
                                                            const std::vector<std::int32_t>& colors,
                                                            std::int32_t chunkSize = 1,
                                                            std::int32_t rotation = 90,
                                                            bool interpolate = true);
  // Stamps a gradient no larger than the sprite onto its graphic.
  static GxSprite* overlayGradientOnGxSprite(GxSprite* dest, std::int32_t width,
                                             std::int32_t height,
                                             const std::vector<std::int32_t>& colors,
                                             std::int32_t destX = 0, std::int32_t destY = 0,
                                             std::int32_t chunkSize = 1, std::int32_t rotation = 90,
                                             bool interpolate = true);
  // Lays a gradient no larger than the bitmap over it by the gradient's
  // alpha, its top-left corner at (destX, destY).
  static platform::BitmapData* overlayGradientOnBitmapData(
      platform::BitmapData* dest, std::int32_t width, std::int32_t height,
      const std::vector<std::int32_t>& colors, std::int32_t destX = 0, std::int32_t destY = 0,
      std::int32_t chunkSize = 1, std::int32_t rotation = 90, bool interpolate = true);

  // "Gradient: W x H, colors: [rgb_alpha, ...], chunkSize: C, rotation: R".
  static std::string getKey(std::int32_t width, std::int32_t height,
                            const std::vector<std::int32_t>& colors, std::int32_t chunkSize,
                            std::int32_t rotation);
};

}  // namespace gx::util
