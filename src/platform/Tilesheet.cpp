/*
 * Turns flat arrays of numbers into textured, tinted quads in a Graphics, four vertices and six
 * indices for each record. drawTiles checks the flags and count, then picks from kWriters the
 * writeQuads instance built for that mix of flags. The instance checks tile ids while it writes
 * into space reserved for the whole batch, so a bad id gives the batch back before checkTile
 * throws. Tiles are only appended, so an id is an index into tiles_ and stays valid.
 */
#include "platform/Tilesheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "runtime/Error.h"
#include "runtime/Num.h"

namespace platform {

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
  // x, y and the tile id are always present; scale, rotation and alpha together make 6. The sum
  // must match what writeQuads reads for the same flags, as it is the step from one record to the
  // next.
  int n = 3;
  if (flags & TILE_SCALE) n += 1;
  if (flags & TILE_ROTATION) n += 1;
  if (flags & TILE_TRANS_2x2) n += 4;
  if (flags & TILE_RGB) n += 3;
  if (flags & TILE_ALPHA) n += 1;
  return n;
}

namespace {

// What the flags put in each record after x, y and the tile id.
struct RecordLayout {
  bool scale, rotation, matrix, rgb, alpha;
};

// Values are clamped to 0..1 (NaN to 0) and rounded to a byte.
inline std::uint8_t unitByteFast(double v) {
  // The first comparison is false for NaN, which so ends at 0. An input of 0.5 gives 127.5 + 0.5,
  // stored as 128.
  v = v > 0 ? (v < 1 ? v : 1) : 0;
  return static_cast<std::uint8_t>(v * 255 + 0.5);
}

}  // namespace

// One pass over the records: each one is checked as it is turned into a quad,
// and a bad one takes back the quads already written, so nothing is drawn.
// The flags are fixed for the call, so the record layout is a template
// argument and the loop has no per-record tests of it.
template <bool Scale, bool Rotation, bool Matrix, bool Rgb, bool Alpha>
void Tilesheet::writeQuads(Graphics& graphics, const double* data, size_t records, int len,
                           bool smooth, std::int32_t blend) {
  const QuadSpan out = graphics.appendQuads(bitmap_.get(), blend, smooth, records);
  const float invW = 1.0f / static_cast<float>(bitmap_->width());
  const float invH = 1.0f / static_cast<float>(bitmap_->height());
  const double tileCount = static_cast<double>(tiles_.size());
  // Inverted at first, so the first quad sets all four limits. drawTiles returns early when there
  // are no records, so the infinities are not passed on.
  float minX = std::numeric_limits<float>::infinity(), minY = minX;
  float maxX = -minX, maxY = -minX;
  DrawVertex* v = out.vertices;
  int* index = out.indices;
  int base = out.firstVertex;
  const double* rec = data;
  for (size_t r = 0; r < records; ++r, rec += len, v += 4, index += 6, base += 4) {
    const double id = rec[2];
    // NaN fails the range test and 1.5 fails the floor test. checkTile repeats the same test and
    // throws, so dropQuads has to come first, and with the full count that was reserved.
    if (!(id >= 0 && id < tileCount) || id != std::floor(id)) {
      graphics.dropQuads(records);
      checkTile(id, r);
    }
    const Tile& t = tiles_[static_cast<size_t>(id)];
    int i = 3;
    double a = 1, b = 0, c = 0, d = 1;
    if constexpr (Scale) a = d = rec[i++];
    // Builds on the scale just read, or on 1. Scale 2 with a quarter turn gives a = 0, b = 2, c =
    // -2, d = 0, apart from rounding.
    if constexpr (Rotation) {
      const double k = a, angle = rec[i++];
      a = std::cos(angle) * k;
      b = std::sin(angle) * k;
      c = -b;
      d = a;
    }
    // Replaces a to d outright; scale and rotation values in the same record have already moved i
    // past their places.
    if constexpr (Matrix) {
      a = rec[i];
      b = rec[i + 1];
      c = rec[i + 2];
      d = rec[i + 3];
      i += 4;
    }
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    if constexpr (Rgb) {
      red = unitByteFast(rec[i]);
      green = unitByteFast(rec[i + 1]);
      blue = unitByteFast(rec[i + 2]);
      i += 3;
    }
    if constexpr (Alpha) alpha = unitByteFast(rec[i]);

    // Corners relative to the centre point, mapped by the matrix.
    const double u0 = -t.centerX, v0 = -t.centerY;
    const double u1 = t.rect.width - t.centerX, v1 = t.rect.height - t.centerY;
    const double x = rec[0], y = rec[1];
    // A corner (u, v) lands on (x + a*u + c*v, y + b*u + d*v). With no optional values, a 16 by 16
    // tile centred at (8, 8) and drawn at (100, 50) spans (92, 42) to (108, 58).
    const double au0 = a * u0, au1 = a * u1, bu0 = b * u0, bu1 = b * u1;
    const double cv0 = c * v0, cv1 = c * v1, dv0 = d * v0, dv1 = d * v1;
    const float x00 = static_cast<float>(x + au0 + cv0), y00 = static_cast<float>(y + bu0 + dv0);
    const float x10 = static_cast<float>(x + au1 + cv0), y10 = static_cast<float>(y + bu1 + dv0);
    const float x11 = static_cast<float>(x + au1 + cv1), y11 = static_cast<float>(y + bu1 + dv1);
    const float x01 = static_cast<float>(x + au0 + cv1), y01 = static_cast<float>(y + bu0 + dv1);
    // Texture coordinates are fractions of the bitmap: if it is 64 wide, a tile at x 32 with width
    // 16 spans 0.5 to 0.75.
    const float tu0 = static_cast<float>(t.rect.x) * invW;
    const float tv0 = static_cast<float>(t.rect.y) * invH;
    const float tu1 = static_cast<float>(t.rect.x + t.rect.width) * invW;
    const float tv1 = static_cast<float>(t.rect.y + t.rect.height) * invH;
    v[0] = {x00, y00, red, green, blue, alpha, tu0, tv0};
    v[1] = {x10, y10, red, green, blue, alpha, tu1, tv0};
    v[2] = {x11, y11, red, green, blue, alpha, tu1, tv1};
    v[3] = {x01, y01, red, green, blue, alpha, tu0, tv1};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base;
    index[4] = base + 2;
    index[5] = base + 3;
    // Pairwise, so each corner costs one compare the compilers keep in
    // registers.
    minX = std::min(minX, std::min(std::min(x00, x10), std::min(x11, x01)));
    maxX = std::max(maxX, std::max(std::max(x00, x10), std::max(x11, x01)));
    minY = std::min(minY, std::min(std::min(y00, y10), std::min(y11, y01)));
    maxY = std::max(maxY, std::max(std::max(y00, y10), std::max(y11, y01)));
  }
  graphics.addBounds(minX, minY, maxX, maxY);
}

namespace {

// The writer for one combination of flags.
using QuadWriter = void (Tilesheet::*)(Graphics&, const double*, size_t, int, bool, std::int32_t);

// Bits follow the order of the template arguments, not the TILE_ constants: the matrix is 4,
// colour 8 and alpha 16.
template <int Bits>
constexpr QuadWriter writerFor() {
  return &Tilesheet::writeQuads<(Bits & 1) != 0, (Bits & 2) != 0, (Bits & 4) != 0, (Bits & 8) != 0,
                                (Bits & 16) != 0>;
}

template <int... Bits>
constexpr std::array<QuadWriter, sizeof...(Bits)> writers(std::integer_sequence<int, Bits...>) {
  return {writerFor<Bits>()...};
}

// One entry for each of the 32 combinations of five switches, in order, so the Bits value is the
// index.
constexpr auto kWriters = writers(std::make_integer_sequence<int, 32>());

}  // namespace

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
  if (records == 0) return;
  // A disposed bitmap draws nothing, but its records are still checked; the
  // quads written for the check are taken back.
  const bool disposed = bitmap_->disposed();
  const std::int32_t blend =
      flags & (TILE_BLEND_ADD | TILE_BLEND_MULTIPLY | TILE_BLEND_SCREEN | TILE_BLEND_SUBTRACT);
  // Renumbers the flags for kWriters: TILE_SCALE with TILE_ALPHA is 9 as flags but 1 + 16 = 17
  // here.
  const int bits = ((flags & TILE_SCALE) ? 1 : 0) | ((flags & TILE_ROTATION) ? 2 : 0) |
                   ((flags & TILE_TRANS_2x2) ? 4 : 0) | ((flags & TILE_RGB) ? 8 : 0) |
                   ((flags & TILE_ALPHA) ? 16 : 0);
  // Only the tile ids are checked on this path; graphics is not touched.
  if (disposed) {
    for (size_t r = 0; r < records; ++r) checkTile(tileData[r * len + 2], r);
    return;
  }
  (this->*kWriters[static_cast<size_t>(bits)])(graphics, tileData.data(), records, len, smooth,
                                               blend);
}

void Tilesheet::checkTile(double id, size_t record) const {
  if (!(id >= 0 && id < numTiles()) || id != std::floor(id))
    throw gx::Error("drawTiles: record " + gx::formatInt(static_cast<std::int32_t>(record)) +
                    " names tile " + gx::formatFloat(id) + " of a sheet with " +
                    gx::formatInt(numTiles()) + " tiles");
}

}  // namespace platform
