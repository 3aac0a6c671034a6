#include "platform/Tilesheet.h"

#include <cmath>
#include <string>

#include "gx/runtime/Error.h"
#include "gx/runtime/Num.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"

namespace platform {

namespace {

std::uint8_t unitByte(double v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<std::uint8_t>(v * 255 + 0.5);
}

}  // namespace

void Tilesheet::construct(const gx::Ref<BitmapData>& bitmap) {
  if (!bitmap) throw gx::Error("Tilesheet: the bitmap is null");
  bitmap_ = bitmap;
}

std::int32_t Tilesheet::addTileRect(const Rectangle& rectangle,
                                    const std::optional<Point>& centerPoint) {
  Tile t{rectangle, rectangle.width / 2, rectangle.height / 2};
  if (centerPoint) {
    t.centerX = centerPoint->x;
    t.centerY = centerPoint->y;
  }
  tiles_.push_back(t);
  return numTiles() - 1;
}

int Tilesheet::recordLength(std::int32_t flags) {
  int n = 3;
  if (flags & TILE_SCALE) n += 1;
  if (flags & TILE_ROTATION) n += 1;
  if (flags & TILE_TRANS_2x2) n += 4;
  if (flags & TILE_RGB) n += 3;
  if (flags & TILE_ALPHA) n += 1;
  return n;
}

void Tilesheet::drawTiles(Graphics& graphics, const std::vector<double>& tileData, bool smooth,
                          std::int32_t flags, std::int32_t count) {
  if (flags & (TILE_RECT | TILE_ORIGIN))
    throw gx::Error("drawTiles: the flags TILE_RECT and TILE_ORIGIN are not supported");
  const int len = recordLength(flags);
  const size_t total = count < 0 ? tileData.size() : static_cast<size_t>(count);
  if (total > tileData.size())
    throw gx::Error("drawTiles: count " + gx::formatInt(static_cast<std::int32_t>(total)) +
                    " is larger than the " +
                    gx::formatInt(static_cast<std::int32_t>(tileData.size())) + " values given");
  if (total % len != 0)
    throw gx::Error("drawTiles: " + gx::formatInt(static_cast<std::int32_t>(total)) +
                    " values are not a whole number of records of " + gx::formatInt(len));
  const size_t records = total / len;
  for (size_t r = 0; r < records; ++r) {
    double id = tileData[r * len + 2];
    if (!(id >= 0 && id < numTiles()) || id != std::floor(id))
      throw gx::Error("drawTiles: record " + gx::formatInt(r) + " names tile " + gx::formatInt(id) +
                      " of a sheet with " + gx::formatInt(numTiles()) + " tiles");
  }
  if (records == 0 || bitmap_->disposed()) return;

  const std::int32_t blend =
      flags & (TILE_BLEND_ADD | TILE_BLEND_MULTIPLY | TILE_BLEND_SCREEN | TILE_BLEND_SUBTRACT);
  DrawBatch& batch = graphics.tileBatch(bitmap_.get(), blend, smooth, records);
  const float invW = 1.0f / static_cast<float>(bitmap_->width());
  const float invH = 1.0f / static_cast<float>(bitmap_->height());
  const bool useScale = flags & TILE_SCALE, useRotation = flags & TILE_ROTATION;
  const bool use2x2 = flags & TILE_TRANS_2x2, useRgb = flags & TILE_RGB;
  const bool useAlpha = flags & TILE_ALPHA;

  const double* rec = tileData.data();
  for (size_t r = 0; r < records; ++r, rec += len) {
    const Tile& t = tiles_[static_cast<size_t>(rec[2])];
    int i = 3;
    double a = 1, b = 0, c = 0, d = 1;
    if (useScale) a = d = rec[i++];
    if (useRotation) {
      double s = a, angle = rec[i++];
      a = std::cos(angle) * s;
      b = std::sin(angle) * s;
      c = -b;
      d = a;
    }
    if (use2x2) {
      a = rec[i];
      b = rec[i + 1];
      c = rec[i + 2];
      d = rec[i + 3];
      i += 4;
    }
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    if (useRgb) {
      red = unitByte(rec[i]);
      green = unitByte(rec[i + 1]);
      blue = unitByte(rec[i + 2]);
      i += 3;
    }
    if (useAlpha) alpha = unitByte(rec[i]);

    // Corners relative to the centre point, mapped by the matrix.
    const double u0 = -t.centerX, v0 = -t.centerY;
    const double u1 = t.rect.width - t.centerX, v1 = t.rect.height - t.centerY;
    const double x = rec[0], y = rec[1];
    const float tu0 = static_cast<float>(t.rect.x) * invW;
    const float tv0 = static_cast<float>(t.rect.y) * invH;
    const float tu1 = static_cast<float>(t.rect.x + t.rect.width) * invW;
    const float tv1 = static_cast<float>(t.rect.y + t.rect.height) * invH;
    const int base = static_cast<int>(batch.vertices.size());
    auto corner = [&](double u, double v, float tu, float tv) {
      float px = static_cast<float>(x + a * u + c * v);
      float py = static_cast<float>(y + b * u + d * v);
      batch.vertices.push_back({px, py, red, green, blue, alpha, tu, tv});
      graphics.addBounds(px, py);
    };
    corner(u0, v0, tu0, tv0);
    corner(u1, v0, tu1, tv0);
    corner(u1, v1, tu1, tv1);
    corner(u0, v1, tu0, tv1);
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

}  // namespace platform
