/*
 * Holds a picture as 32-bit ARGB pixels in memory and loads, saves, copies, fills and draws on it
 * in software. Rectangles are first cut to the bitmap by clip(), which yields whole-pixel bounds
 * for the loops to index with. Direct edits end with changed(), and the renderer's texture for the
 * bitmap is released on disposal or destruction. A disposed bitmap has size 0, so the ordinary
 * bounds checks turn later reads and writes away.
 */
#include "platform/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/DisplayObject.h"
#include "platform/PixelBlend.h"
#include "platform/Rasterizer.h"
#include "platform/Renderer.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"

namespace platform {

namespace {

// Gives the position of a channel's lowest bit within an ARGB pixel. The argument must be exactly
// one channel; a combination of them throws.
std::uint32_t channelShift(std::uint32_t channel) {
  switch (channel) {
    case BitmapData::RED:
      return 16;
    case BitmapData::GREEN:
      return 8;
    case BitmapData::BLUE:
      return 0;
    case BitmapData::ALPHA:
      return 24;
  }
  throw gx::Error("copyChannel: unknown channel " + gx::formatInt(channel));
}

// One lock shared by loading and saving, created on first use.
std::mutex& imageCodecLock() {
  static std::mutex lock;
  return lock;
}

void checkSize(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0 || width > BitmapData::MAX_SIZE || height > BitmapData::MAX_SIZE)
    throw gx::Error("Invalid BitmapData size " + gx::formatInt(width) + " x " +
                    gx::formatInt(height) + ": each side must be 1 to " +
                    gx::formatInt(BitmapData::MAX_SIZE));
}

}  // namespace

BitmapData::~BitmapData() {
  Renderer::releaseTexture(*this);
}

void BitmapData::construct(std::int32_t width, std::int32_t height, bool transparent,
                           std::uint32_t fillColor) {
  // Checked before anything is stored, so a refused size leaves the object as it was. The cast
  // below widens the product before multiplying.
  checkSize(width, height);
  width_ = width;
  height_ = height;
  transparent_ = transparent;
  pixels_.assign(static_cast<size_t>(width) * height, fix(fillColor));
  changed();
}

gx::Ref<BitmapData> BitmapData::fromFile(const std::string& path) {
  return fromDecoded(decodeFile(path));
}

// Returns plain pixels and creates no BitmapData, so the decoding can be done apart from
// fromDecoded(), which makes the object.
BitmapData::Decoded BitmapData::decodeFile(const std::string& path) {
  SDL_Surface* argb = nullptr;
  {
    // SDL_image starts its decoders on first use through flags it shares
    // between calls: one image at a time, from whichever thread.
    std::lock_guard<std::mutex> lock(imageCodecLock());
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw gx::Error("Cannot load image \"" + path + "\": " + IMG_GetError());
    // Whatever the file's format, this gives one 32-bit value a pixel with alpha in the top byte,
    // the layout used throughout. The loaded surface is freed before the result is checked, so the
    // failure path does not leak it.
    argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw gx::Error("Cannot convert image \"" + path + "\": " + SDL_GetError());
  }
  Decoded image;
  try {
    checkSize(argb->w, argb->h);
  } catch (...) {
    // The surface is a raw pointer that nothing else frees, so it must be released before the
    // error travels on.
    SDL_FreeSurface(argb);
    throw;
  }
  image.width = argb->w;
  image.height = argb->h;
  image.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  // Copied row by row because a surface's pitch may be larger than its width times 4, while the
  // vector has no padding.
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(
        &image.pixels[static_cast<size_t>(row) * argb->w],
        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<size_t>(row) * argb->pitch,
        static_cast<size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

gx::Ref<BitmapData> BitmapData::fromDecoded(Decoded image) {
  checkSize(image.width, image.height);
  // The other methods index by width and height without looking at the vector's size, so the count
  // must match exactly.
  if (image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    throw gx::Error("Decoded image of " + gx::formatInt(image.width) + " x " +
                    gx::formatInt(image.height) + " has " +
                    gx::formatInt(static_cast<std::int32_t>(image.pixels.size())) + " pixels");
  auto bmp = gx::make<BitmapData>();
  bmp->width_ = image.width;
  bmp->height_ = image.height;
  // Loaded images are marked transparent even when the file had no alpha channel.
  bmp->transparent_ = true;
  bmp->pixels_ = std::move(image.pixels);
  bmp->changed();
  return bmp;
}

void BitmapData::savePNG(const std::string& path) const {
  if (disposed_ || pixels_.empty()) throw gx::Error("savePNG: the bitmap has no pixels");
  // The surface borrows the pixel vector without copying it, so it must not outlive this call. The
  // cast only satisfies SDL's signature, which has no const form.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                         height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw gx::Error(std::string("savePNG: ") + SDL_GetError());
  int rc = 0;
  {
    std::lock_guard<std::mutex> lock(imageCodecLock());
    rc = IMG_SavePNG(s, path.c_str());
  }
  // Freed before the result is tested, so a failed write does not leak the surface.
  SDL_FreeSurface(s);
  if (rc != 0) throw gx::Error("Cannot write \"" + path + "\": " + IMG_GetError());
}

// Copies the pixels, so later edits to one bitmap do not show in the other. The lock count is not
// carried over, and a copy of a disposed bitmap is disposed too.
gx::Ref<BitmapData> BitmapData::clone() const {
  auto copy = gx::make<BitmapData>();
  copy->width_ = width_;
  copy->height_ = height_;
  copy->transparent_ = transparent_;
  copy->disposed_ = disposed_;
  copy->pixels_ = pixels_;
  return copy;
}

void BitmapData::dispose() {
  if (disposed_) return;
  disposed_ = true;
  Renderer::releaseTexture(*this);
  pixels_.clear();
  // clear() alone would keep the memory allocated; this asks for it to be given back.
  pixels_.shrink_to_fit();
  // A zero size makes clip() and the coordinate checks fail, so later fills do nothing and pixel
  // reads give 0.
  width_ = height_ = 0;
  changed();
}

// Cuts a rectangle to the bitmap and gives whole-pixel bounds, left and top included, right and
// bottom not. Both edges are floored: x 1.6 with width 2 covers columns 1 and 2, while x 0.2 with
// width 0.5 covers none and returns false. The outputs are written only on success.
bool BitmapData::clip(const Rectangle& r, int& x0, int& y0, int& x1, int& y1) const {
  // Written as negations so that a NaN width or height is refused as well.
  if (!(r.width > 0) || !(r.height > 0)) return false;
  double l = std::max(0.0, std::floor(r.x)), t = std::max(0.0, std::floor(r.y));
  double rr = std::min<double>(width_, std::floor(r.x + r.width));
  double b = std::min<double>(height_, std::floor(r.y + r.height));
  if (!(rr > l) || !(b > t)) return false;
  x0 = static_cast<int>(l);
  y0 = static_cast<int>(t);
  x1 = static_cast<int>(rr);
  y1 = static_cast<int>(b);
  return true;
}

void BitmapData::fillRect(const Rectangle& rect, std::uint32_t color) {
  int x0, y0, x1, y1;
  if (!clip(rect, x0, y0, x1, y1)) return;
  color = fix(color);
  for (int y = y0; y < y1; ++y)
    std::fill_n(&pixels_[static_cast<size_t>(y) * width_ + x0], x1 - x0, color);
  changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect,
                            const Point& destPoint, const BitmapData* alphaBitmapData,
                            const Point* alphaPoint, bool mergeAlpha) {
  int sx0, sy0, sx1, sy1;
  if (disposed_ || !source.clip(sourceRect, sx0, sy0, sx1, sy1)) return;
  // Where the clipped source lands, then clipped again to this bitmap.
  int dx = static_cast<int>(std::floor(destPoint.x)) +
           (sx0 - static_cast<int>(std::floor(sourceRect.x)));
  int dy = static_cast<int>(std::floor(destPoint.y)) +
           (sy0 - static_cast<int>(std::floor(sourceRect.y)));
  int w = sx1 - sx0, h = sy1 - sy0;
  // Columns left of this bitmap are dropped from source and width alike: dx -4 moves sx0 right by
  // 4 and makes w 4 smaller.
  if (dx < 0) {
    sx0 -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy0 -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, width_ - dx);
  h = std::min(h, height_ - dy);
  if (w <= 0 || h <= 0) return;
  // Copying a bitmap onto itself reads from a snapshot so overlaps work.
  std::vector<std::uint32_t> snapshot;
  const std::uint32_t* src = source.pixels_.data();
  if (&source == this) {
    snapshot = pixels_;
    src = snapshot.data();
  }
  int ax = 0, ay = 0;
  if (alphaBitmapData) {
    ax = alphaPoint ? static_cast<int>(std::floor(alphaPoint->x)) : 0;
    ay = alphaPoint ? static_cast<int>(std::floor(alphaPoint->y)) : 0;
    // sx0 and sy0 already include both clippings, so the alpha bitmap is shifted by the same
    // amount and stays lined up with the source.
    ax += sx0 - static_cast<int>(std::floor(sourceRect.x));
    ay += sy0 - static_cast<int>(std::floor(sourceRect.y));
  }
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* s = src + static_cast<size_t>(sy0 + row) * source.width_ + sx0;
    std::uint32_t* d = &pixels_[static_cast<size_t>(dy + row) * width_ + dx];
    for (int col = 0; col < w; ++col) {
      // The stored alpha of an opaque source is ignored and read as 255.
      std::uint32_t p = source.transparent_ ? s[col] : (s[col] | 0xFF000000u);
      std::uint32_t a = p >> 24;
      if (alphaBitmapData) {
        std::uint32_t m = alphaBitmapData->getPixel32(ax + col, ay + row) >> 24;
        if (!alphaBitmapData->transparent_) m = 255;
        // Multiplies two alphas in the range 0 to 255, with 127 added to round to the nearest: 200
        // and 200 give 40127 / 255 = 157.
        a = (a * m + 127) / 255;
        p = (p & 0x00FFFFFFu) | (a << 24);
      }
      // With mergeAlpha the pixel is blended over the present one, whose alpha counts as 255 in an
      // opaque bitmap. Without it the pixel replaces what was there, alpha included.
      d[col] = fix(mergeAlpha ? PixelBlend::over(p, d[col] | (transparent_ ? 0 : 0xFF000000u)) : p);
    }
  }
  changed();
}

void BitmapData::copyChannel(const BitmapData& source, const Rectangle& sourceRect,
                             const Point& destPoint, std::uint32_t sourceChannel,
                             std::uint32_t destChannel) {
  // Both channels are looked up first, so an unknown one throws before any pixel changes.
  std::uint32_t from = channelShift(sourceChannel), to = channelShift(destChannel);
  // An opaque bitmap has no alpha to set.
  if (to == 24 && !transparent_) return;
  int sx0, sy0, sx1, sy1;
  if (disposed_ || !source.clip(sourceRect, sx0, sy0, sx1, sy1)) return;
  int offX = static_cast<int>(std::floor(destPoint.x)) - static_cast<int>(std::floor(sourceRect.x));
  int offY = static_cast<int>(std::floor(destPoint.y)) - static_cast<int>(std::floor(sourceRect.y));
  std::vector<std::uint32_t> snapshot;
  const std::vector<std::uint32_t>* src = &source.pixels_;
  // As in copyPixels, a copy onto itself reads from a snapshot, so pixels already written are not
  // read again as source.
  if (&source == this) {
    snapshot = pixels_;
    src = &snapshot;
  }
  bool touched = false;
  for (int y = sy0; y < sy1; ++y) {
    int ty = y + offY;
    // Only the source was clipped, so rows and columns that fall outside this bitmap are skipped
    // one at a time.
    if (ty < 0 || ty >= height_) continue;
    for (int x = sx0; x < sx1; ++x) {
      int tx = x + offX;
      if (tx < 0 || tx >= width_) continue;
      std::uint32_t p = (*src)[static_cast<size_t>(y) * source.width_ + x];
      if (!source.transparent_) p |= 0xFF000000u;
      std::uint32_t v = (p >> from) & 0xFF;
      std::uint32_t& d = pixels_[static_cast<size_t>(ty) * width_ + tx];
      // Clears the target byte and puts the new value in: writing 0x12 to green turns 0xFF445566
      // into 0xFF441266.
      d = (d & ~(0xFFu << to)) | (v << to);
      touched = true;
    }
  }
  // The source may land wholly outside, and then nothing changed.
  if (touched) changed();
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& t) {
  int x0, y0, x1, y1;
  if (!clip(rect, x0, y0, x1, y1)) return;
  // A run of one colour, most often the clear background of a trail, costs
  // one transform: a trail is faded this way every frame.
  std::uint32_t lastIn = 0;
  // Worked out in advance for pixel value 0, so the remembered pair is valid before the first
  // pixel is compared.
  std::uint32_t lastOut = fix(PixelBlend::transform(t, lastIn));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      std::uint32_t& p = pixels_[static_cast<size_t>(y) * width_ + x];
      if (p != lastIn) {
        lastIn = p;
        lastOut = fix(PixelBlend::transform(t, p));
      }
      p = lastOut;
    }
  }
  changed();
}

// Finds the area a draw may touch; a null clipRect stands for the whole bitmap. False means there
// is nothing to draw.
bool BitmapData::drawBox(const Rectangle* clipRect, int& x0, int& y0, int& x1, int& y1) const {
  if (disposed_) return false;
  return clip(clipRect ? *clipRect : rect(), x0, y0, x1, y1);
}

void BitmapData::draw(const BitmapData& source, const Matrix* matrix,
                      const ColorTransform* colorTransform, BlendMode blendMode,
                      const Rectangle* clipRect, bool smoothing) {
  int x0, y0, x1, y1;
  if (source.disposed_ || !drawBox(clipRect, x0, y0, x1, y1)) return;
  RenderState state;
  if (matrix) state.matrix = *matrix;
  Rasterizer(*this, x0, y0, x1, y1, smoothing, blendMode, colorTransform)
      .drawBitmap(source, smoothing, state);
}

void BitmapData::draw(DisplayObject& source, const Matrix* matrix,
                      const ColorTransform* colorTransform, BlendMode blendMode,
                      const Rectangle* clipRect, bool smoothing) {
  int x0, y0, x1, y1;
  if (!drawBox(clipRect, x0, y0, x1, y1)) return;
  RenderState state;
  if (matrix) state.matrix = *matrix;
  // Normal and layer blending with no effective colour transform can be drawn straight into this
  // bitmap. Other cases need the finished picture first.
  const bool whole = (colorTransform && !PixelBlend::isIdentity(*colorTransform)) ||
                     (blendMode != BlendMode::NORMAL && blendMode != BlendMode::LAYER);
  if (!whole) {
    Rasterizer target(*this, x0, y0, x1, y1, smoothing);
    source.renderAsRoot(target, state);
    return;
  }
  // Overlapping parts of the object must be transformed and blended once,
  // as one picture: draw it into a layer the size of the box first.
  auto layer = gx::make<BitmapData>(x1 - x0, y1 - y0, true, 0u);
  // Moves the box's corner to the layer's (0, 0): with a box at (10, 20), a point meant for (15,
  // 25) is drawn at (5, 5), and the matrix below puts it back.
  state.matrix.translate(-x0, -y0);
  {
    Rasterizer target(*layer, 0, 0, x1 - x0, y1 - y0, smoothing);
    source.renderAsRoot(target, state);
  }
  const Matrix at(1, 0, 0, 1, x0, y0);
  // The layer is exactly as large as the box, so no clip rectangle is needed. It moves by whole
  // pixels, so it is not smoothed either.
  draw(*layer, &at, colorTransform, blendMode, nullptr, false);
}

// Recolours the connected area that has exactly the start pixel's value, alpha included. Pixels
// connect through their sides, not their corners.
void BitmapData::floodFill(std::int32_t x, std::int32_t y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  color = fix(color);
  const std::uint32_t target = pixels_[static_cast<size_t>(y) * width_ + x];
  // Filled pixels are recognised by no longer matching the target. If both colours were equal the
  // loop would never finish.
  if (target == color) return;
  // Scanline fill with an explicit stack: no recursion depth to overflow.
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    std::uint32_t* row = &pixels_[static_cast<size_t>(sy) * width_];
    // The same run can be pushed from more than one neighbour, so it may have been filled since.
    if (row[sx] != target) continue;
    int l = sx, r = sx;
    while (l > 0 && row[l - 1] == target) --l;
    while (r + 1 < width_ && row[r + 1] == target) ++r;
    for (int i = l; i <= r; ++i) row[i] = color;
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      const std::uint32_t* nrow = &pixels_[static_cast<size_t>(ny) * width_];
      // Only the first pixel of each matching run is pushed, since the run is widened both ways
      // when popped. If columns 0, 1 and 3 match but 2 does not, just 0 and 3 go on the stack.
      for (int i = l; i <= r; ++i)
        if (nrow[i] == target && (i == l || nrow[i - 1] != target)) stack.push_back({i, ny});
    }
  }
  changed();
}

std::uint32_t BitmapData::getPixel(std::int32_t x, std::int32_t y) const {
  return getPixel32(x, y) & 0x00FFFFFFu;
}

std::uint32_t BitmapData::getPixel32(std::int32_t x, std::int32_t y) const {
  // Outside the bitmap the result is 0, the same as a fully clear pixel, so callers cannot tell
  // the two apart.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void BitmapData::setPixel(std::int32_t x, std::int32_t y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint32_t& p = pixels_[static_cast<size_t>(y) * width_ + x];
  // Keeps the pixel's alpha and ignores the one in color; setPixel32 replaces alpha as well.
  p = (p & 0xFF000000u) | (color & 0x00FFFFFFu);
  changed();
}

void BitmapData::setPixel32(std::int32_t x, std::int32_t y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = fix(color);
  changed();
}

// Returns four bytes a pixel in the order alpha, red, green, blue, row by row. Shifting makes the
// order the same on any processor: 0x80FF0010 becomes 80 FF 00 10. Parts of the rectangle outside
// the bitmap are left out, so the result can be shorter than the rectangle suggests, or empty.
std::vector<std::uint8_t> BitmapData::getPixels(const Rectangle& rect) const {
  std::vector<std::uint8_t> out;
  int x0, y0, x1, y1;
  if (!clip(rect, x0, y0, x1, y1)) return out;
  out.reserve(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
      out.push_back(static_cast<std::uint8_t>(p >> 24));
      out.push_back(static_cast<std::uint8_t>(p >> 16));
      out.push_back(static_cast<std::uint8_t>(p >> 8));
      out.push_back(static_cast<std::uint8_t>(p));
    }
  }
  return out;
}

// Locks are counted, so nested pairs work and only the last unlock brings the count back to 0.
void BitmapData::lock() {
  ++locks_;
}

void BitmapData::unlock() {
  // An unlock without a matching lock is ignored, which keeps the count from going negative.
  if (locks_ > 0) --locks_;
}

}  // namespace platform
