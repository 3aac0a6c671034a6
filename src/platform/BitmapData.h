#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/BlendMode.h"
#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

class DisplayObject;
class Rasterizer;
class Renderer;

// A bitmap in memory: width × height pixels of 32-bit ARGB (0xAARRGGBB, alpha
// not premultiplied), row by row. An opaque bitmap (transparent = false)
// keeps every alpha at 0xFF. Rectangles are clipped to the bitmap; reads
// outside it give 0 and writes outside it do nothing. After dispose() the
// bitmap is 0 × 0 and every operation does nothing. When drawn, its GPU copy
// is refreshed only if the pixels changed since the last draw.
class BitmapData : public gx::Object {
  GX_CLASS(BitmapData, gx::Object)
 public:
  static constexpr std::int32_t MAX_SIZE = 16384;
  // Channels for copyChannel.
  static constexpr std::uint32_t RED = 1, GREEN = 2, BLUE = 4, ALPHA = 8;

  BitmapData() = default;
  ~BitmapData() override;

  // Throws gx::Error when a side is not in 1..MAX_SIZE.
  void construct(std::int32_t width, std::int32_t height, bool transparent = true,
                 std::uint32_t fillColor = 0xFFFFFFFF);
  // An image file's pixels (0xAARRGGBB, row by row) before they become a
  // bitmap: plain values, which any thread may make and hand on.
  struct Decoded {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
  };

  // Reads a PNG (or any image SDL_image reads); throws gx::Error naming the
  // file and the reason when it is missing or cannot be decoded.
  static gx::Ref<BitmapData> fromFile(const std::string& path);
  // The same in two steps: decodeFile is safe on any thread (it throws the
  // same errors), fromDecoded makes the bitmap on the game's thread.
  static Decoded decodeFile(const std::string& path);
  static gx::Ref<BitmapData> fromDecoded(Decoded image);
  // Writes the pixels as a PNG; throws gx::Error on failure.
  void savePNG(const std::string& path) const;

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return Rectangle(0, 0, width_, height_); }
  bool disposed() const { return disposed_; }

  gx::Ref<BitmapData> clone() const;
  void dispose();

  void fillRect(const Rectangle& rect, std::uint32_t color);
  // Copies sourceRect of source to destPoint. Without mergeAlpha the copied
  // pixels replace the destination's, alpha included; with it they are laid
  // over the destination by their alpha. An alpha bitmap, read from alphaPoint
  // on, multiplies the source's alpha.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  const BitmapData* alphaBitmapData = nullptr, const Point* alphaPoint = nullptr,
                  bool mergeAlpha = false);
  // Copies one channel (RED, GREEN, BLUE or ALPHA) of source into one
  // channel of this bitmap.
  void copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                   std::uint32_t sourceChannel, std::uint32_t destChannel);
  void colorTransform(const Rectangle& rect, const ColorTransform& transform);
  // Draws source into this bitmap on the CPU (the same pixels with or
  // without a window): through matrix (none: untransformed), each drawn
  // pixel changed by colorTransform (none: unchanged) and laid over this
  // bitmap by blendMode, only inside clipRect (none: everywhere). With
  // smoothing, bitmaps are sampled bilinearly instead of nearest. A display
  // object is drawn with its content and children, leaving out its own
  // position, scale, rotation, alpha and colour transform (the matrix and
  // colorTransform stand for them); when it has a colour transform or a
  // blend mode other than NORMAL, it is first drawn whole and the result
  // then transformed and blended. Drawing a bitmap into itself reads it as
  // it was before the draw.
  void draw(const BitmapData& source, const Matrix* matrix = nullptr,
            const ColorTransform* colorTransform = nullptr, BlendMode blendMode = BlendMode::NORMAL,
            const Rectangle* clipRect = nullptr, bool smoothing = false);
  void draw(DisplayObject& source, const Matrix* matrix = nullptr,
            const ColorTransform* colorTransform = nullptr, BlendMode blendMode = BlendMode::NORMAL,
            const Rectangle* clipRect = nullptr, bool smoothing = false);
  // Fills the 4-connected area of pixels equal to the one at (x, y).
  void floodFill(std::int32_t x, std::int32_t y, std::uint32_t color);

  // 0xRRGGBB.
  std::uint32_t getPixel(std::int32_t x, std::int32_t y) const;
  std::uint32_t getPixel32(std::int32_t x, std::int32_t y) const;
  void setPixel(std::int32_t x, std::int32_t y, std::uint32_t color);
  void setPixel32(std::int32_t x, std::int32_t y, std::uint32_t color);
  // The pixels of the rectangle as bytes, 4 a pixel in the order alpha, red,
  // green, blue, row by row.
  std::vector<std::uint8_t> getPixels(const Rectangle& rect) const;

  // While locked, drawing keeps showing the pixels as they were at lock().
  void lock();
  void unlock();

  // The raw pixels, row by row; empty after dispose().
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Counts pixel changes; drawing compares it with the GPU copy's.
  std::uint64_t version() const { return version_; }

 private:
  friend class Rasterizer;
  friend class Renderer;
  // The pixel box a draw may change: clipRect clipped to the bitmap, or the
  // whole bitmap; false when empty.
  bool drawBox(const Rectangle* clipRect, int& x0, int& y0, int& x1, int& y1) const;
  // Clips a rectangle to the bitmap into whole-pixel bounds; false when empty.
  bool clip(const Rectangle& r, int& x0, int& y0, int& x1, int& y1) const;
  void changed() { ++version_; }
  std::uint32_t fix(std::uint32_t color) const {
    return transparent_ ? color : (color | 0xFF000000u);
  }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool transparent_ = true;
  bool disposed_ = false;
  int locks_ = 0;
  std::uint64_t version_ = 1;
  std::vector<std::uint32_t> pixels_;
  // The GPU copy, owned by the renderer of the given generation.
  void* texture_ = nullptr;
  std::uint64_t textureGeneration_ = 0;
  std::uint64_t textureVersion_ = 0;
};

}  // namespace platform
