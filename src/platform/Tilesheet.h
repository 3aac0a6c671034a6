#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

class BitmapData;
class Graphics;

// Rectangles of one bitmap, numbered 0, 1, 2, … in the order they are added,
// drawn in batches into a Graphics by drawTiles.
class Tilesheet : public gx::Object {
  GX_CLASS(Tilesheet, gx::Object)
 public:
  // What each record of drawTiles holds after x, y and the tile id, in this
  // order: a scale, a rotation (radians, clockwise), a 2 × 2 matrix a, b, c, d
  // (which replaces scale and rotation), red, green, blue multipliers (0..1),
  // an alpha (0..1). The blend values pick how the tiles meet what is below.
  static constexpr std::int32_t TILE_SCALE = 1;
  static constexpr std::int32_t TILE_ROTATION = 2;
  static constexpr std::int32_t TILE_RGB = 4;
  static constexpr std::int32_t TILE_ALPHA = 8;
  static constexpr std::int32_t TILE_TRANS_2x2 = 16;
  static constexpr std::int32_t TILE_RECT = 32;
  static constexpr std::int32_t TILE_ORIGIN = 64;
  static constexpr std::int32_t TILE_BLEND_NORMAL = 0x00000000;
  static constexpr std::int32_t TILE_BLEND_ADD = 0x00010000;
  static constexpr std::int32_t TILE_BLEND_MULTIPLY = 0x00020000;
  static constexpr std::int32_t TILE_BLEND_SCREEN = 0x00040000;
  static constexpr std::int32_t TILE_BLEND_SUBTRACT = 0x00080000;

  // Throws gx::Error for a null bitmap.
  void construct(const gx::Ref<BitmapData>& bitmap);

  // Adds a tile: a rectangle of the bitmap and the point in it (relative to
  // its top-left corner) that lands on a record's x, y; the rectangle's
  // centre when absent. Returns the tile's id.
  std::int32_t addTileRect(const Rectangle& rectangle,
                           const std::optional<Point>& centerPoint = std::nullopt);
  std::int32_t numTiles() const { return static_cast<std::int32_t>(tiles_.size()); }
  BitmapData* bitmap() const { return bitmap_.get(); }

  // Appends the tiles of tileData to graphics: records of x, y, tile id and
  // the values flags selects (see above), back to back; count is the number
  // of values to use, -1 for all. Every record is checked before anything is
  // drawn: a count that is not a whole number of records, or is larger than
  // the data, an unknown tile id or an unsupported flag (TILE_RECT,
  // TILE_ORIGIN) throws gx::Error and draws nothing.
  void drawTiles(Graphics& graphics, const std::vector<double>& tileData, bool smooth = false,
                 std::int32_t flags = 0, std::int32_t count = -1);

  // Values per record for the flags.
  static int recordLength(std::int32_t flags);

  // Turns records into quads for one layout of record (see drawTiles).
  template <bool Scale, bool Rotation, bool Matrix, bool Rgb, bool Alpha>
  void writeQuads(Graphics& graphics, const double* data, size_t records, int len, bool smooth,
                  std::int32_t blend);

 private:
  // Throws gx::Error unless id names a tile of this sheet.
  void checkTile(double id, size_t record) const;

  struct Tile {
    Rectangle rect;
    double centerX, centerY;
  };
  gx::Ref<BitmapData> bitmap_;
  std::vector<Tile> tiles_;
};

}  // namespace platform
