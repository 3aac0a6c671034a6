#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "gx/GxObject.h"
#include "gx/system/layer/Region.h"
#include "gx/system/layer/frames/GxSpriteFrames.h"
#include "gx/tile/GxTile.h"
#include "gx/tile/GxTilemapBuffer.h"
#include "gx/util/GxCallbackPoint.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Point.h"

namespace gx {
class GxSprite;
}

namespace gx::tile {

// The engine's level grid: one tile value per cell, cell index = row *
// widthInTiles + column. Value v is drawn with frame v - _startingIndex of
// the tile graphic and collides as its tile object _tileObjects[v] says.
// Values without a tile object (negative ones, or beyond the graphic's
// tiles) are never drawn and never collide. The map draws only the cells
// each camera can see, appending one quad record per cell to the camera's
// draw stack, and separation meets it cell by cell through
// overlapsWithCallback.
class GxTilemap : public GxObject {
  GX_CLASS(GxTilemap, GxObject)
 public:
  // Auto-tiling modes.
  static constexpr std::int32_t OFF = 0;
  static constexpr std::int32_t AUTO = 1;
  static constexpr std::int32_t ALT = 2;
  // CSV text larger than this many cells is refused: a few bytes of text can
  // ask for a huge grid (a long first line and many empty lines).
  static constexpr std::int64_t MAX_CSV_CELLS = std::int64_t{1} << 22;

  // Scratch of onGameResize, shared by all maps; overwritten before each use.
  static inline Ref<GxTilemapBuffer> _helperBuffer;

  void construct();
  // Clears the tiles' back-pointer to the map and the scale point's
  // callbacks, for a map released without destroy.
  ~GxTilemap() override;
  void destroy() override;

  // Map data is CSV text (a String) or an Array of Ints; anything else throws
  // gx::Error. The tile graphic is any graphic source of the cache; a
  // TextureRegion brings its own tile grid. A tile width of 0 or less takes
  // the bitmap's height (a strip of square tiles), a tile height of 0 or
  // less the tile width. With auto-tiling the three indices become 1.
  GxTilemap* loadMap(const Dynamic& mapData, const Dynamic& tileGraphic, std::int32_t tileWidth = 0,
                     std::int32_t tileHeight = 0, std::int32_t autoTile = OFF,
                     std::int32_t startingIndex = 0, std::int32_t drawIndex = 1,
                     std::int32_t collideIndex = 1);
  // The same from an array; widthInTiles and heightInTiles are the caller's.
  GxTilemap* loadMap(const std::vector<std::int32_t>& mapData, const Dynamic& tileGraphic,
                     std::int32_t tileWidth = 0, std::int32_t tileHeight = 0,
                     std::int32_t autoTile = OFF, std::int32_t startingIndex = 0,
                     std::int32_t drawIndex = 1, std::int32_t collideIndex = 1);
  // Prepares the next loadMap: value v becomes mappings[v], then values found
  // in randomIndices are replaced by a random pick of the matching choices.
  // The random source returns a number in [0, 1); null means GxRandom.
  void setCustomTileMappings(
      std::optional<std::vector<std::int32_t>> mappings,
      std::optional<std::vector<std::int32_t>> randomIndices = std::nullopt,
      std::optional<std::vector<std::vector<std::int32_t>>> randomChoices = std::nullopt,
      std::function<double()> randomLambda = nullptr);

  // Appends the visible cells to every visible camera of the map's list.
  void draw() override;
  // The cell values; with simple, 1 for a colliding value and 0 otherwise.
  std::vector<std::int32_t> getData(bool simple = false) const;
  // Every buffer redraws; the argument plays no part.
  void setDirty(bool dirty = true);

  // The cell centres of a shortest route from start to end (start and end
  // themselves at the ends), or nothing when either end lies outside the map
  // or in a solid cell, or no route exists. With wideDiagonal a diagonal step
  // needs both cells beside it open.
  std::optional<std::vector<Ref<util::GxPoint>>> findPath(const Ref<util::GxPoint>& start,
                                                          const Ref<util::GxPoint>& end,
                                                          bool simplify = true,
                                                          bool raySimplify = false,
                                                          bool wideDiagonal = true);

  bool overlaps(GxBasic* objectOrGroup, bool inScreenSpace = false,
                GxCamera* camera = nullptr) override;
  bool tilemapOverlapsCallback(GxBasic* objectOrGroup, double x, double y, bool inScreenSpace,
                               GxCamera* camera);
  // As overlaps with the map's corner at (x, y).
  bool overlapsAt(double x, double y, GxBasic* objectOrGroup, bool inScreenSpace = false,
                  GxCamera* camera = nullptr) override;
  bool tilemapOverlapsAtCallback(GxBasic* objectOrGroup, double x, double y, bool inScreenSpace,
                                 GxCamera* camera);
  // Walks the cells under the object, row by row, moving each cell's tile
  // object onto it; for a colliding tile the callback decides (called as
  // (tile, object), or (object, tile) with flip), otherwise the rectangles
  // must overlap; an overlapped cell runs its tile's callback. True when a
  // colliding cell overlapped.
  bool overlapsWithCallback(GxObject* object, const PairCallback& callback = nullptr,
                            bool flip = false,
                            const Ref<util::GxPoint>& position = nullptr) override;
  // Whether the cell under the point collides. In screen space the caller's
  // point is moved by minus the camera's scroll.
  bool overlapsPoint(const Ref<util::GxPoint>& point, bool inScreenSpace = false,
                     GxCamera* camera = nullptr) override;

  // Cell reads give 0 outside the data; a column past the last reads on in
  // the next row.
  std::int32_t getTile(std::int32_t column, std::int32_t row) const;
  std::int32_t getTileByIndex(std::int32_t index) const;
  // 0 for a value without a tile object.
  std::int32_t getTileCollisions(std::int32_t index) const;
  // Ascending cell indices holding the value, or nothing.
  std::optional<std::vector<std::int32_t>> getTileInstances(std::int32_t index) const;
  // Pooled points (the caller's) at the cells holding the value, or nothing.
  std::optional<std::vector<Ref<util::GxPoint>>> getTileCoords(std::int32_t index,
                                                               bool midpoint = true) const;
  // False, writing nothing, for a column or row outside the grid.
  bool setTile(std::int32_t column, std::int32_t row, std::int32_t tile,
               bool updateGraphics = true);
  // False, writing nothing, for an index outside the data.
  bool setTileByIndex(std::int32_t index, std::int32_t tile, bool updateGraphics = true);
  // For values tile .. tile + range - 1 (a range below 1 counts as 1); values
  // without a tile object are passed over.
  void setTileProperties(std::int32_t tile, std::int32_t allowCollisions = ANY,
                         GxTile::TileCallback callback = nullptr, const Class* filter = nullptr,
                         std::int32_t range = 1);
  // Keeps the camera (GxG::camera when null) on the map, border cells in
  // from each edge.
  void follow(GxCamera* camera = nullptr, std::int32_t border = 0, bool updateWorld = false);
  Ref<util::GxRect> getBounds(Ref<util::GxRect> bounds = nullptr) const;

  // True when no solid cell lies on the segment; otherwise false with result
  // set to the first hit, relative to the map's corner. Weak start and end
  // points go back to their pool.
  bool ray(const Ref<util::GxPoint>& start, const Ref<util::GxPoint>& end,
           const Ref<util::GxPoint>& result = nullptr, double resolution = 1.0);

  void updateFrameData();
  // A new sprite showing the cell's tile where the cell lies; the cell then
  // becomes newTile unless that is negative.
  Ref<GxSprite> tileToGxSprite(std::int32_t column, std::int32_t row, std::int32_t newTile = 0);
  // Drops every buffer; the next draw makes them again.
  void updateBuffers();
  void drawTilemap(GxTilemapBuffer* buffer, GxCamera* camera);

  // Steps from the start over open cells (-2 solid, -1 unvisited), or
  // nothing when the end was not reached.
  std::optional<std::vector<std::int32_t>> computePathDistance(std::int32_t startIndex,
                                                               std::int32_t endIndex,
                                                               bool wideDiagonal,
                                                               bool stopOnEnd = true) const;
  // Appends the cell centres from cell back to the start.
  void walkPath(const std::vector<std::int32_t>& distances, std::int32_t cell,
                std::vector<Ref<util::GxPoint>>& points) const;
  // Nulls each point that lies on the straight line between the points kept
  // on either side of it.
  void simplifyPath(std::vector<Ref<util::GxPoint>>& points) const;
  // Nulls each point that the last kept point can see past.
  void raySimplifyPath(std::vector<Ref<util::GxPoint>>& points);

  void updateTile(std::int32_t index);
  void autoTile(std::int32_t index);
  Ref<GxTilemapBuffer> createBuffer(GxCamera* camera);
  void onGameResize(std::int32_t width, std::int32_t height);
  util::loaders::CachedGraphics* set_cachedGraphics(util::loaders::CachedGraphics* value);
  bool set_pixelPerfectRender(bool value) override;
  void setScaleXYCallback(util::GxPoint* point);
  void setScaleXCallback(util::GxPoint* point);
  void setScaleYCallback(util::GxPoint* point);

  // The tile object of a value, null when it has none.
  GxTile* tileObjectOf(std::int32_t value) const;

  static void registerClass();

  // Per-cell opacity by cell index (1 when absent); written by users, read
  // at every draw.
  std::unordered_map<std::int32_t, double> tileInstanceAlphas;
  // The auto-tiling mode (the name "auto" is a C++ keyword).
  std::int32_t autoMode = OFF;
  std::int32_t widthInTiles = 0;
  std::int32_t heightInTiles = 0;
  std::int32_t totalTiles = 0;
  // Factor on every tile quad's scale: at 1.01 tiles overlap their
  // neighbours slightly.
  double tileScaleHack = 1.01;
  std::optional<std::vector<std::int32_t>> customTileRemap;
  Ref<util::GxCallbackPoint> scale;
  Ref<system::layer::Region> region;
  Ref<system::layer::frames::GxSpriteFrames> framesData;
  // Written only through set_cachedGraphics, which counts the use.
  Ref<util::loaders::CachedGraphics> cachedGraphics;
  std::optional<std::vector<std::int32_t>> _randomIndices;
  std::optional<std::vector<std::vector<std::int32_t>>> _randomChoices;
  std::function<double()> _randomLambda;
  // One per position of the camera list; entries may be null.
  std::vector<Ref<GxTilemapBuffer>> _buffers;
  std::vector<std::int32_t> _data;
  std::int32_t _tileWidth = 0;
  std::int32_t _tileHeight = 0;
  double _scaledTileWidth = 0;
  double _scaledTileHeight = 0;
  std::vector<Ref<GxTile>> _tileObjects;
  std::int32_t _startingIndex = 0;
  platform::Point _helperPoint;
  // Per cell, the tile id that draws it, -1 for none.
  std::vector<std::int32_t> _rectIDs;

 private:
  // The value of a cell, 0 outside the data.
  std::int32_t valueAt(std::int64_t index) const;
  // Whether a value has a tile object that collides.
  bool isSolid(std::int32_t value) const;
  // Cells the grid walks: widthInTiles * heightInTiles, never more than the
  // data holds.
  std::int32_t gridCells() const;
  void readCsv(const std::string& csv);
  void applyRemapAndRandom();
  void finishLoad(const Dynamic& tileGraphic, std::int32_t tileWidth, std::int32_t tileHeight,
                  std::int32_t drawIndex, std::int32_t collideIndex);
  bool overlapsWithGroupOrObject(GxBasic* objectOrGroup, bool inScreenSpace, GxCamera* camera,
                                 const Ref<util::GxPoint>& position);
  Ref<util::GxPoint> cellCentre(std::int32_t cell) const;
};

}  // namespace gx::tile
