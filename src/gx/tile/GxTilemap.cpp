/*
 * Holds a grid of tile values and draws, collides and searches it. A load fills _data, makes one
 * GxTile per value and turns each cell into a tile id in _rectIDs. Drawing takes its tiles from
 * those ids, while collision, rays and path finding read _data through the tile objects, so a
 * changed cell collides at once but looks different only after updateTile. Positions come from the
 * scaled cell size, which the scale callbacks keep in step with scale. A load from an array needs
 * widthInTiles and heightInTiles set beforehand, as only CSV text supplies them.
 */
#include "gx/tile/GxTilemap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxRandom.h"
#include "gx/util/loaders/TextureRegion.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::tile {

using util::GxPoint;
using util::loaders::CachedGraphics;

namespace {

using ResizeListener = Delegate<void(std::int32_t, std::int32_t)>;

util::GxSignal2<std::int32_t, std::int32_t>* resizeSignal() {
  return GxG::signals ? GxG::signals->gameResized.get() : nullptr;
}

// Serves to trim the end of a CSV text, so that a final line break does not count as a further
// row.
bool isCsvBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// floor(v) as a cell number, clamped to [0, limit]; NaN gives 0.
std::int32_t clampedCell(double v, std::int32_t limit) {
  v = std::floor(v);
  // Written as a negation because comparisons with NaN are false: NaN leaves here with zero and
  // the negative values, before the cast, which is undefined for a value that does not fit.
  if (!(v > 0)) return 0;
  return v < limit ? static_cast<std::int32_t>(v) : limit;
}

// floor(v) as a signed cell number that cannot overflow; NaN gives -1, which
// lies outside every map.
std::int64_t cellFloor(double v) {
  v = std::floor(v);
  if (std::isnan(v)) return -1;
  return static_cast<std::int64_t>(std::clamp(v, -4294967296.0, 4294967296.0));
}

const char* mapDataTypeName(const Dynamic& data) {
  if (Object* o = data.isObject() ? data.asObject() : nullptr)
    if (const Class* c = o->getClass()) return c->name().c_str();
  return Dynamic::kindName(data.kind());
}

// The 8 neighbours of cell c in a grid w wide holding n cells, in the order
// up, right, down, left, up-right, down-right, down-left, up-left; -1 where
// there is none.
std::array<std::int32_t, 8> neighbourCells(std::int32_t c, std::int32_t w, std::int32_t n) {
  // The last row may be short, so right and down also check against n. With w 4 and n 10, cell 5
  // gives up 1, right 6, down 9, left 4, up-right 2, none for down-right (10 is past the end),
  // down-left 8 and up-left 0.
  const bool left = c % w > 0;
  const bool right = c % w < w - 1 && c + 1 < n;
  const bool up = c - w >= 0;
  const bool down = c + w < n;
  return {up ? c - w : -1,
          right ? c + 1 : -1,
          down ? c + w : -1,
          left ? c - 1 : -1,
          up && right ? c - w + 1 : -1,
          down && right && c + w + 1 < n ? c + w + 1 : -1,
          down && left ? c + w - 1 : -1,
          up && left ? c - w - 1 : -1};
}

// For a diagonal position of neighbourCells, the two straight positions
// beside the step.
constexpr std::array<std::pair<int, int>, 4> DIAGONAL_SIDES{{{0, 1}, {1, 2}, {2, 3}, {0, 3}}};

}  // namespace

void GxTilemap::construct() {
  GxObject::construct(0, 0, 0, 0);
  collisionType = COLLISION_TILEMAP;
  set_immovable(true);
  set_moves(false);
  // The map owns its scale point, so the callbacks borrow the map.
  using Callback = util::GxCallbackPoint::Callback;
  scale = make<util::GxCallbackPoint>(Callback::bindBorrowed(this, &GxTilemap::setScaleXCallback),
                                      Callback::bindBorrowed(this, &GxTilemap::setScaleYCallback),
                                      Callback::bindBorrowed(this, &GxTilemap::setScaleXYCallback));
  scale->set(1, 1);
  if (auto* signal = resizeSignal())
    signal->add(ResizeListener::bind(this, &GxTilemap::onGameResize));
}

GxTilemap::~GxTilemap() {
  // Anyone still holding a tile or the scale point must not reach a freed map.
  for (const Ref<GxTile>& tile : _tileObjects)
    if (tile) tile->tilemap = nullptr;
  if (scale) scale->destroy();
}

// The object may still be held afterwards, so later calls test the emptied members:
// overlapsWithCallback stops on empty _data, and drawTilemap on a missing graphic.
void GxTilemap::destroy() {
  for (const Ref<GxTile>& tile : _tileObjects)
    if (tile) tile->destroy();
  _tileObjects.clear();
  _buffers.clear();
  _data.clear();
  _helperPoint = platform::Point();
  _rectIDs.clear();
  framesData = nullptr;
  set_cachedGraphics(nullptr);
  region = nullptr;
  scale = util::GxDestroyUtil::destroy(scale);
  if (auto* signal = resizeSignal())
    signal->remove(ResizeListener::bind(this, &GxTilemap::onGameResize));
  GxObject::destroy();
}

// Takes CSV text or an array of numbers; any other kind throws before the old cells are touched.
// Text sets the map's width and height itself, while an array has only cells, so widthInTiles and
// heightInTiles must already hold its shape when finishLoad runs.
GxTilemap* GxTilemap::loadMap(const Dynamic& mapData, const Dynamic& tileGraphic,
                              std::int32_t tileWidth, std::int32_t tileHeight,
                              std::int32_t autoTile, std::int32_t startingIndex,
                              std::int32_t drawIndex, std::int32_t collideIndex) {
  autoMode = autoTile;
  _startingIndex = startingIndex <= 0 ? 0 : startingIndex;
  if (mapData.isString()) {
    readCsv(mapData.asString());
  } else if (Array* array = mapData.isArray() ? mapData.asArray() : nullptr) {
    std::vector<std::int32_t> values;
    values.reserve(array->items.size());
    for (const Dynamic& v : array->items) values.push_back(v.toInt());
    _data = std::move(values);
  } else {
    throw Error(std::string("Unexpected MapData format '") + mapDataTypeName(mapData) +
                "' passed into loadMap. Map data must be CSV string or Array<Int>.");
  }
  finishLoad(tileGraphic, tileWidth, tileHeight, drawIndex, collideIndex);
  return this;
}

GxTilemap* GxTilemap::loadMap(const std::vector<std::int32_t>& mapData, const Dynamic& tileGraphic,
                              std::int32_t tileWidth, std::int32_t tileHeight,
                              std::int32_t autoTile, std::int32_t startingIndex,
                              std::int32_t drawIndex, std::int32_t collideIndex) {
  autoMode = autoTile;
  _startingIndex = startingIndex <= 0 ? 0 : startingIndex;
  _data = mapData;
  finishLoad(tileGraphic, tileWidth, tileHeight, drawIndex, collideIndex);
  return this;
}

// Lines split at "\n" (a "\r" stays in its last cell and reads as nothing);
// the first line fixes the width and every line gives exactly that many
// values, missing cells reading 0.
void GxTilemap::readCsv(const std::string& csv) {
  // Trailing blanks go first, so "1,2\n3,4\n" has two rows and not three. A wholly blank text
  // still gives one row of one cell.
  std::size_t end = csv.size();
  while (end > 0 && isCsvBlank(csv[end - 1])) --end;
  const std::string_view text(csv.data(), end);
  const std::int64_t height = std::count(text.begin(), text.end(), '\n') + 1;
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  const std::int64_t width = std::count(firstLine.begin(), firstLine.end(), ',') + 1;
  // Checked before memory is reserved, because a short text can ask for a huge grid: 100,000
  // commas in the first line and 100,000 line breaks would need about ten billion cells.
  if (width * height > MAX_CSV_CELLS)
    throw Error("Map data of " + std::to_string(width) + " x " + std::to_string(height) +
                " cells passed into loadMap is larger than " + std::to_string(MAX_CSV_CELLS) +
                " cells.");
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(width * height));
  std::size_t lineStart = 0;
  for (std::int64_t row = 0; row < height; ++row) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    std::size_t cellStart = 0;
    for (std::int64_t k = 0; k < width; ++k) {
      // The previous cell ended at the line's end, so this row is short. For a width of 3, the
      // line "4,5" leaves cellStart at 4 after its second cell, past the size of 3, and the row
      // becomes 4, 5, 0.
      if (cellStart > line.size()) {
        values.push_back(0);
        continue;
      }
      std::size_t cellEnd = line.find(',', cellStart);
      if (cellEnd == std::string_view::npos) cellEnd = line.size();
      values.push_back(parseIntSaturating(line.substr(cellStart, cellEnd - cellStart)));
      cellStart = cellEnd + 1;
    }
    lineStart = lineEnd + 1;
  }
  // Shape and cells change together, only after the whole text was read, so an error above leaves
  // the old ones as they were.
  widthInTiles = static_cast<std::int32_t>(width);
  heightInTiles = static_cast<std::int32_t>(height);
  _data = std::move(values);
}

// Applies the remap table first and the random choices second, so the choices match remapped
// values. Both act only during a load; a value written later by setTile is not mapped.
void GxTilemap::applyRemapAndRandom() {
  if (customTileRemap) {
    const std::vector<std::int32_t>& table = *customTileRemap;
    const auto length = static_cast<std::int64_t>(table.size());
    // Each cell is looked up once. With the table {0, 5}, value 1 becomes 5, value 7 has no entry
    // and stays 7, and a negative value becomes 0.
    for (std::int32_t& v : _data)
      if (v < length) v = v >= 0 ? table[static_cast<std::size_t>(v)] : 0;
  }
  if (!_randomIndices) return;
  const std::vector<std::int32_t>& indices = *_randomIndices;
  for (std::int32_t& v : _data) {
    // Matching goes by the value before the draw, so a replacement is not itself replaced; if the
    // value is listed more than once, the last position with a choice list decides.
    const std::int32_t old = v;
    std::int32_t replacement = old;
    for (std::size_t j = 0; j < indices.size(); ++j) {
      if (indices[j] != old) continue;
      // Every matching position draws, even one without choices.
      const double r = _randomLambda ? _randomLambda() : util::GxRandom::nextFloat();
      if (!_randomChoices || j >= _randomChoices->size()) continue;
      const std::vector<std::int32_t>& choices = (*_randomChoices)[j];
      // With 3 choices a draw of 0.5 gives 1.5 and so choice 1. A custom draw of 1 gives position
      // 3, outside the list, and the cell becomes 0, as it does for an empty list.
      const std::int32_t k = toInt(r * static_cast<double>(choices.size()));
      replacement = k >= 0 && static_cast<std::size_t>(k) < choices.size()
                        ? choices[static_cast<std::size_t>(k)]
                        : 0;
    }
    v = replacement;
  }
}

// Turns the freshly stored cells into a working map. The order matters: autoTile needs totalTiles,
// the remap works on the numbers autoTile chose, the tile objects need the region's tile count,
// and updateFrameData comes last because updateTile asks each tile object whether it is visible.
void GxTilemap::finishLoad(const Dynamic& tileGraphic, std::int32_t tileWidth,
                           std::int32_t tileHeight, std::int32_t drawIndex,
                           std::int32_t collideIndex) {
  totalTiles = static_cast<std::int32_t>(_data.size());
  if (autoMode > 0) {
    // autoTile stores 1 to 16 for filled cells and leaves 0 for empty ones, so with all three at 1
    // the value 1 shows the first frame, and 0 neither draws nor collides.
    _startingIndex = drawIndex = collideIndex = 1;
    for (std::int32_t i = 0; i < totalTiles; ++i) autoTile(i);
  }
  applyRemapAndRandom();

  set_cachedGraphics(GxG::bitmap ? GxG::bitmap->add(tileGraphic).get() : nullptr);
  const platform::BitmapData* bitmap = cachedGraphics ? cachedGraphics->bitmap.get() : nullptr;
  const std::int32_t bitmapWidth = bitmap ? bitmap->width() : 0;
  const std::int32_t bitmapHeight = bitmap ? bitmap->height() : 0;
  // With no width given, the graphic is taken as a strip of square tiles as high as the bitmap: 64
  // x 16 pixels give four tiles of 16 x 16.
  _tileWidth = tileWidth > 0 ? tileWidth : bitmapHeight;
  _tileHeight = tileHeight > 0 ? tileHeight : _tileWidth;

  auto* textureRegion = tileGraphic.isObject()
                            ? dynamic_cast<util::loaders::TextureRegion*>(tileGraphic.asObject())
                            : nullptr;
  if (textureRegion && textureRegion->region) {
    // Cloned because the tile size may be filled in below, and the caller's region must keep its
    // own values. A tile size already in the region wins over the arguments.
    region = textureRegion->region->clone();
    if (region->tileWidth > 0)
      _tileWidth = region->tileWidth;
    else
      region->tileWidth = _tileWidth;
    if (region->tileHeight > 0)
      _tileHeight = region->tileHeight;
    else
      region->tileHeight = _tileHeight;
  } else {
    region = make<system::layer::Region>(0, 0, _tileWidth, _tileHeight);
    region->width = _tileWidth > 0 ? _tileWidth * (bitmapWidth / _tileWidth) : 0;
    region->height = _tileHeight > 0 ? _tileHeight * (bitmapHeight / _tileHeight) : 0;
  }

  // Without a tile size there are no tiles (a missing graphic): nothing is
  // drawn and nothing collides, but the map stays usable.
  const std::int32_t numTiles = _tileWidth > 0 && _tileHeight > 0 ? region->get_numTiles() : 0;
  for (const Ref<GxTile>& old : _tileObjects)
    if (old) old->tilemap = nullptr;
  _tileObjects.clear();
  // Values below _startingIndex get an object too but have no frame. With 4 frames and a starting
  // index of 1, objects exist for 0 to 4, so _tileObjects can be indexed by the tile value itself.
  const std::int32_t count = std::max(numTiles, 0) + _startingIndex;
  _tileObjects.reserve(static_cast<std::size_t>(count));
  for (std::int32_t v = 0; v < count; ++v)
    _tileObjects.push_back(make<GxTile>(this, v, _tileWidth, _tileHeight, v >= drawIndex,
                                        v >= collideIndex ? allowCollisions : NONE));

  const double sx = scale ? scale->x : 1, sy = scale ? scale->y : 1;
  _scaledTileWidth = _tileWidth * sx;
  _scaledTileHeight = _tileHeight * sy;
  set_width(widthInTiles * _scaledTileWidth);
  set_height(heightInTiles * _scaledTileHeight);
  updateFrameData();
}

// Only stores the tables; applyRemapAndRandom reads them during a load, so a call after loadMap
// changes nothing until the next one. Without a randomLambda the draws come from GxRandom. A
// randomChoices list shorter than randomIndices is accepted, and values at the positions without
// choices stay as they are.
void GxTilemap::setCustomTileMappings(
    std::optional<std::vector<std::int32_t>> mappings,
    std::optional<std::vector<std::int32_t>> randomIndices,
    std::optional<std::vector<std::vector<std::int32_t>>> randomChoices,
    std::function<double()> randomLambda) {
  customTileRemap = std::move(mappings);
  _randomIndices = std::move(randomIndices);
  _randomChoices = std::move(randomChoices);
  _randomLambda = std::move(randomLambda);
  if (_randomIndices && (!_randomChoices || _randomChoices->empty()))
    throw Error(
        "You must provide valid 'randomChoices' if you wish to randomize tilemap indicies, please "
        "read documentation of 'setCustomTileMappings' function.");
}

// ---- cells ----

std::int32_t GxTilemap::valueAt(std::int64_t index) const {
  // Everything outside the data reads as 0, so callers can pass a computed index unchecked. The
  // index has 64 bits because a row times the width may not fit in 32.
  return index >= 0 && index < static_cast<std::int64_t>(_data.size())
             ? _data[static_cast<std::size_t>(index)]
             : 0;
}

// Null for a value without a tile object; isSolid and getTileCollisions then report no collision.
// The pointer is borrowed and the next load or destroy may free the tile, which is why visitCell
// takes a Ref before it runs callbacks.
GxTile* GxTilemap::tileObjectOf(std::int32_t value) const {
  return value >= 0 && static_cast<std::size_t>(value) < _tileObjects.size()
             ? _tileObjects[static_cast<std::size_t>(value)].get()
             : nullptr;
}

bool GxTilemap::isSolid(std::int32_t value) const {
  const GxTile* tile = tileObjectOf(value);
  return tile && tile->allowCollisions != 0;
}

// Counts the cells that lie both in the grid and in the data, so each index below the result may
// be read from _data even when the given array was shorter or longer than width times height.
std::int32_t GxTilemap::gridCells() const {
  if (widthInTiles <= 0 || heightInTiles <= 0) return 0;
  const std::int64_t cells = std::int64_t{widthInTiles} * heightInTiles;
  return static_cast<std::int32_t>(std::min<std::int64_t>(cells, std::ssize(_data)));
}

std::int32_t GxTilemap::getTile(std::int32_t column, std::int32_t row) const {
  return valueAt(std::int64_t{row} * widthInTiles + column);
}

std::int32_t GxTilemap::getTileByIndex(std::int32_t index) const {
  return valueAt(index);
}

// The parameter called index is a tile value here and not the number of a cell.
std::int32_t GxTilemap::getTileCollisions(std::int32_t index) const {
  const GxTile* tile = tileObjectOf(index);
  return tile ? tile->allowCollisions : NONE;
}

// Here too index is a tile value. Finding none gives no value instead of an empty list, so a list
// that comes back holds at least one cell.
std::optional<std::vector<std::int32_t>> GxTilemap::getTileInstances(std::int32_t index) const {
  std::vector<std::int32_t> cells;
  const std::int32_t n = gridCells();
  for (std::int32_t i = 0; i < n; ++i)
    if (_data[static_cast<std::size_t>(i)] == index) cells.push_back(i);
  if (cells.empty()) return std::nullopt;
  return cells;
}

std::optional<std::vector<Ref<GxPoint>>> GxTilemap::getTileCoords(std::int32_t index,
                                                                  bool midpoint) const {
  const std::optional<std::vector<std::int32_t>> cells = getTileInstances(index);
  if (!cells) return std::nullopt;
  const double half = midpoint ? 0.5 : 0;
  std::vector<Ref<GxPoint>> points;
  points.reserve(cells->size());
  // Cell 13 of a map 5 wide is column 3, row 2; with cells of 16 its midpoint lies 56 right of and
  // 40 below the map's corner.
  for (const std::int32_t i : *cells)
    points.push_back(GxPoint::get(x + (i % widthInTiles + half) * _scaledTileWidth,
                                  y + (i / widthInTiles + half) * _scaledTileHeight));
  return points;
}

std::vector<std::int32_t> GxTilemap::getData(bool simple) const {
  if (!simple) return _data;
  std::vector<std::int32_t> solid;
  solid.reserve(_data.size());
  for (const std::int32_t v : _data) solid.push_back(getTileCollisions(v) > 0 ? 1 : 0);
  return solid;
}

bool GxTilemap::setTile(std::int32_t column, std::int32_t row, std::int32_t tile,
                        bool updateGraphics) {
  // A negative column or row would write into another row, or before the
  // data.
  if (column < 0 || row < 0 || column >= widthInTiles || row >= heightInTiles) return false;
  const std::int64_t index = std::int64_t{row} * widthInTiles + column;
  if (index > std::numeric_limits<std::int32_t>::max()) return false;
  return setTileByIndex(static_cast<std::int32_t>(index), tile, updateGraphics);
}

// With updateGraphics off only _data changes: collision and path finding see the new value at
// once, while drawing keeps the old tile id until updateTile or updateFrameData runs.
bool GxTilemap::setTileByIndex(std::int32_t index, std::int32_t tile, bool updateGraphics) {
  if (index < 0 || index >= std::ssize(_data)) return false;
  _data[static_cast<std::size_t>(index)] = tile;
  if (!updateGraphics) return true;
  setDirty();
  if (autoMode == OFF) {
    updateTile(index);
    return true;
  }
  if (widthInTiles <= 0) return true;
  const std::int32_t row = index / widthInTiles, column = index % widthInTiles;
  // A cell's picture depends on its neighbours, so the whole 3 x 3 block is worked out again.
  // autoTile only asks whether a neighbour is above 0, and it keeps positive values positive and 0
  // at 0, so rewriting the block in place does not upset the cells that follow. A nonzero value
  // passed in is replaced by the picked one.
  for (std::int32_t r = row - 1; r <= row + 1; ++r) {
    for (std::int32_t c = column - 1; c <= column + 1; ++c) {
      if (r < 0 || r >= heightInTiles || c < 0 || c >= widthInTiles) continue;
      const std::int32_t cell = r * widthInTiles + c;
      autoTile(cell);
      updateTile(cell);
    }
  }
  return true;
}

// Changes the tile objects, so the settings hold for all cells of these values and are lost at the
// next load, which builds new objects. Values without an object are skipped.
void GxTilemap::setTileProperties(std::int32_t tile, std::int32_t allowCollisions,
                                  GxTile::TileCallback callback, const Class* filter,
                                  std::int32_t range) {
  if (range <= 0) range = 1;
  for (std::int64_t v = tile; v < std::int64_t{tile} + range; ++v) {
    if (v > std::numeric_limits<std::int32_t>::max()) break;
    GxTile* t = tileObjectOf(static_cast<std::int32_t>(v));
    if (!t) continue;
    t->allowCollisions = allowCollisions;
    t->callbackFunction = callback;
    t->filter = filter;
  }
}

void GxTilemap::follow(GxCamera* camera, std::int32_t border, bool updateWorld) {
  if (!camera) camera = GxG::camera.get();
  if (!camera) return;
  // The border is taken off both sides: 1 cell of 16 moves the bounds 16 inwards and makes them 32
  // narrower and 32 shorter.
  camera->setBounds(x + border * _scaledTileWidth, y + border * _scaledTileHeight,
                    width - border * _scaledTileWidth * 2, height - border * _scaledTileHeight * 2,
                    updateWorld);
}

Ref<util::GxRect> GxTilemap::getBounds(Ref<util::GxRect> bounds) const {
  if (!bounds) bounds = util::GxRect::get();
  bounds->set(x, y, width, height);
  return bounds;
}

// Replaces a filled cell by a picture number built from its four sides: above adds 1, right 2,
// below 4, left 8, and the sum plus 1 is stored. With only the cells above and left filled, 1 + 8
// = 9 gives 10. The added 1 keeps a filled cell without filled neighbours apart from an empty one,
// which stays 0.
void GxTilemap::autoTile(std::int32_t index) {
  if (index < 0 || index >= std::ssize(_data) || _data[static_cast<std::size_t>(index)] == 0)
    return;
  const std::int32_t w = widthInTiles;
  if (w <= 0) return;
  const std::int32_t column = index % w;
  const bool firstColumn = column <= 0, lastColumn = column >= w - 1;
  const bool aboveInside = index - w >= 0, belowInside = index + w < totalTiles;
  // The map's edges count as filled.
  std::int32_t v = 0;
  if (!aboveInside || valueAt(index - w) > 0) v += 1;
  if (lastColumn || valueAt(index + 1) > 0) v += 2;
  if (!belowInside || valueAt(index + w) > 0) v += 4;
  if (firstColumn || valueAt(index - 1) > 0) v += 8;
  // At 15 all four sides are filled, so only the diagonals can tell an inner corner. If just the
  // lower left one is empty, v becomes 1 and the cell stores 2. The column tests keep a diagonal
  // index from reaching into the wrong row.
  if (autoMode == ALT && v == 15) {
    // An empty diagonal picks an inner-corner tile; the last one found wins.
    if (!firstColumn && belowInside && valueAt(index + w - 1) <= 0) v = 1;
    if (!firstColumn && aboveInside && valueAt(index - w - 1) <= 0) v = 2;
    if (!lastColumn && aboveInside && valueAt(index - w + 1) <= 0) v = 4;
    if (!lastColumn && belowInside && valueAt(index + w + 1) <= 0) v = 8;
  }
  _data[static_cast<std::size_t>(index)] = v + 1;
}

// Works out what drawTilemap shows for one cell, with -1 for nothing. The value _startingIndex
// shows frame 0; values below it or beyond the last frame show nothing. Since visible is read here
// and not while drawing, a change of it on a tile object shows only after this has run for its
// cells.
void GxTilemap::updateTile(std::int32_t index) {
  if (index < 0 || index >= std::ssize(_rectIDs)) return;
  const std::int32_t v = valueAt(index);
  const GxTile* tile = tileObjectOf(v);
  std::int32_t id = -1;
  if (tile && tile->visible && framesData) {
    const std::int64_t frame = std::int64_t{v} - _startingIndex;
    if (frame >= 0 && frame < std::ssize(framesData->frames))
      id = framesData->frames[static_cast<std::size_t>(frame)]->tileID;
  }
  _rectIDs[static_cast<std::size_t>(index)] = id;
}

void GxTilemap::updateFrameData() {
  if (!cachedGraphics || !region || _tileWidth < 1 || _tileHeight < 1) return;
  system::layer::TileSheetData* sheet = cachedGraphics->get_tilesheet();
  if (!sheet) return;
  // Origin (0, 0): a record's position is the cell's top-left corner.
  framesData = sheet->getSpriteSheetFrames(*region, platform::Point(0, 0));
  _rectIDs.assign(_data.size(), -1);
  for (std::int32_t i = 0; i < totalTiles; ++i) updateTile(i);
}

// Makes a sprite showing the cell's present tile and, when newTile is 0 or more, replaces the
// cell; a negative newTile leaves the map as it is. A cell without a visible tile gives a
// transparent sprite.
Ref<GxSprite> GxTilemap::tileToGxSprite(std::int32_t column, std::int32_t row,
                                        std::int32_t newTile) {
  const std::int32_t v = valueAt(std::int64_t{row} * widthInTiles + column);
  const GxTile* tile = tileObjectOf(v);
  std::optional<platform::Rectangle> rect;
  if (tile && tile->visible && region) {
    // Places the tile as if all rows were one long strip, then folds the strip at the region's
    // width. Without spacing, with tiles of 16 and a region 64 wide, value 6 at starting index 1
    // gives k = 5 and rx = 80, which becomes ry = 16 and rx = 16.
    const double k = static_cast<double>(v) - _startingIndex;
    double rx = k * (_tileWidth + region->spacingX), ry = 0;
    if (region->width > 0 && rx >= region->width) {
      ry = std::floor(rx / region->width) * (_tileHeight + region->spacingY);
      rx = std::fmod(rx, region->width);
    }
    rect = platform::Rectangle(rx + region->startX, ry + region->startY, _tileWidth, _tileHeight);
  }
  auto sprite = make<GxSprite>();
  sprite->makeGraphic(_tileWidth, _tileHeight, 0, true);
  sprite->set_x(x + column * _tileWidth);
  sprite->set_y(y + row * _tileHeight);
  sprite->scale->set(scale ? scale->x : 1, scale ? scale->y : 1);
  Ref<platform::BitmapData> pixels = sprite->get_pixels();
  if (rect && pixels && cachedGraphics && cachedGraphics->bitmap)
    pixels->copyPixels(*cachedGraphics->bitmap, *rect, platform::Point(0, 0), nullptr, nullptr,
                       true);
  sprite->dirty = true;
  sprite->updateFrameData();
  if (newTile >= 0) setTile(column, row, newTile);
  return sprite;
}

CachedGraphics* GxTilemap::set_cachedGraphics(CachedGraphics* value) {
  return CachedGraphics::exchangeUse(cachedGraphics, value);
}

// ---- drawing ----

void GxTilemap::draw() {
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras) return;
  // Buffer i belongs to camera i; onGameResize and the scale callbacks rely on the same pairing.
  // The count is taken once, so a camera added while drawing waits for the next draw, and the
  // second test covers a list that has shrunk.
  const std::size_t n = cameras->size();
  for (std::size_t i = 0; i < n && i < cameras->size(); ++i) {
    GxCamera* camera = (*cameras)[i].get();
    if (!camera || !camera->visible || !camera->exists) continue;
    if (_buffers.size() <= i) _buffers.resize(i + 1);
    if (!_buffers[i]) _buffers[i] = createBuffer(camera);
    _buffers[i]->dirty = true;
    drawTilemap(_buffers[i].get(), camera);
  }
}

void GxTilemap::drawTilemap(GxTilemapBuffer* buffer, GxCamera* camera) {
  if (!buffer || !camera || !cachedGraphics || _rectIDs.empty() || !scale) return;
  const std::int32_t w = widthInTiles, h = heightInTiles;
  const double cellW = _scaledTileWidth, cellH = _scaledTileHeight;
  if (w <= 0 || h <= 0 || !(cellW > 0) || !(cellH > 0)) return;
  _helperPoint.x = x - camera->scroll->x * scrollFactor->x;
  _helperPoint.y = y - camera->scroll->y * scrollFactor->y;
  // tileScaleHack changes only the drawn size of a tile; the spacing of the cells stays cellW by
  // cellH.
  const double a = scale->x * tileScaleHack, d = scale->y * tileScaleHack;
  system::layer::DrawStackItem* item =
      camera->getDrawStackItem(cachedGraphics.get(), false, 0, false);
  _point->set(camera->scroll->x * scrollFactor->x - x, camera->scroll->y * scrollFactor->y - y);

  // A buffer made for an earlier, larger map must not reach past this one.
  const std::int32_t columns = std::min(buffer->columns, w), rows = std::min(buffer->rows, h);
  // The first cell in view: with _point at 100 and cells of 16, floor(100 / 16) = 6.
  std::int64_t firstColumn = cellFloor(_point->x / cellW);
  std::int64_t firstRow = cellFloor(_point->y / cellH);
  // As columns is at most w, the upper bound is not negative and the window ends within the map;
  // near the right or lower edge it shifts back instead of shrinking.
  firstColumn = std::min<std::int64_t>(std::max<std::int64_t>(firstColumn, 0), w - columns);
  firstRow = std::min<std::int64_t>(std::max<std::int64_t>(firstRow, 0), h - rows);

  const double shakeX = camera->_fxShakeOffset->x, shakeY = camera->_fxShakeOffset->y;
  const bool anyAlpha = !tileInstanceAlphas.empty();
  const std::int64_t ids = std::ssize(_rectIDs);
  for (std::int64_t row = firstRow; row < firstRow + rows; ++row) {
    double screenY = _helperPoint.y + row * cellH + shakeY;
    if (pixelPerfectRender) screenY = std::floor(screenY);
    for (std::int64_t column = firstColumn; column < firstColumn + columns; ++column) {
      const std::int64_t cell = row * w + column;
      // The data may be shorter than the grid; the rest of this row then has no ids either.
      if (cell >= ids) break;
      const std::int32_t id = _rectIDs[static_cast<std::size_t>(cell)];
      if (id < 0) continue;
      double screenX = _helperPoint.x + column * cellW + shakeX;
      if (pixelPerfectRender) screenX = std::floor(screenX);
      double alpha = 1.0;
      if (anyAlpha) {
        auto found = tileInstanceAlphas.find(static_cast<std::int32_t>(cell));
        if (found != tileInstanceAlphas.end()) alpha = found->second;
      }
      // Eight numbers per tile in a fixed order: position, tile id, horizontal scale, two zeros,
      // vertical scale, alpha. Leaving one out would shift all that follow.
      item->push(screenX);
      item->push(screenY);
      item->push(id);
      item->push(a);
      item->push(0);
      item->push(0);
      item->push(d);
      item->push(alpha);
    }
  }
  buffer->x = static_cast<double>(firstColumn) * cellW;
  buffer->y = static_cast<double>(firstRow) * cellH;
}

Ref<GxTilemapBuffer> GxTilemap::createBuffer(GxCamera* camera) {
  auto buffer = make<GxTilemapBuffer>(_tileWidth, _tileHeight, widthInTiles, heightInTiles, camera,
                                      scale ? scale->x : 1, scale ? scale->y : 1);
  buffer->pixelPerfectRender = pixelPerfectRender;
  return buffer;
}

// The next draw makes the buffers anew from the current tile and map size.
void GxTilemap::updateBuffers() {
  for (const Ref<GxTilemapBuffer>& buffer : _buffers)
    if (buffer) buffer->destroy();
  _buffers.clear();
}

void GxTilemap::setDirty(bool) {
  for (const Ref<GxTilemapBuffer>& buffer : _buffers)
    if (buffer) buffer->dirty = true;
}

// A buffer copies this setting when it is made, so a change must be handed to the existing ones
// too.
bool GxTilemap::set_pixelPerfectRender(bool value) {
  for (const Ref<GxTilemapBuffer>& buffer : _buffers)
    if (buffer) buffer->pixelPerfectRender = value;
  return GxObject::set_pixelPerfectRender(value);
}

// The helper buffer works out how many columns and rows each camera needs now. A buffer that
// already has these counts stays; another is destroyed and replaced. The arguments are not read,
// since the sizes come from the cameras.
void GxTilemap::onGameResize(std::int32_t, std::int32_t) {
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras || !scale) return;
  if (!_helperBuffer) _helperBuffer = Ref<GxTilemapBuffer>(new GxTilemapBuffer());
  GxTilemapBuffer& helper = *_helperBuffer;
  for (std::size_t i = 0; i < cameras->size(); ++i) {
    GxCamera* camera = (*cameras)[i].get();
    helper.updateColumns(_tileWidth, widthInTiles, scale->x, camera);
    helper.updateRows(_tileHeight, heightInTiles, scale->y, camera);
    if (_buffers.size() <= i) _buffers.resize(i + 1);
    Ref<GxTilemapBuffer>& buffer = _buffers[i];
    if (buffer && buffer->columns == helper.columns && buffer->rows == helper.rows) continue;
    if (buffer) buffer->destroy();
    buffer = createBuffer(camera);
  }
}

// The cell width must be set before the map's width, which is derived from it; the buffers then
// count their columns anew, because another cell width changes how many fit the view. scale is
// null while construct is still making the point, and after destroy.
void GxTilemap::setScaleXCallback(GxPoint*) {
  if (!scale) return;
  _scaledTileWidth = _tileWidth * scale->x;
  set_width(widthInTiles * _scaledTileWidth);
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras) return;
  for (std::size_t i = 0; i < _buffers.size() && i < cameras->size(); ++i)
    if (_buffers[i])
      _buffers[i]->updateColumns(_tileWidth, widthInTiles, scale->x, (*cameras)[i].get());
}

// The vertical twin of setScaleXCallback: cell height first, then the map's height, then the rows
// of each buffer.
void GxTilemap::setScaleYCallback(GxPoint*) {
  if (!scale) return;
  _scaledTileHeight = _tileHeight * scale->y;
  set_height(heightInTiles * _scaledTileHeight);
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras) return;
  for (std::size_t i = 0; i < _buffers.size() && i < cameras->size(); ++i)
    if (_buffers[i])
      _buffers[i]->updateRows(_tileHeight, heightInTiles, scale->y, (*cameras)[i].get());
}

void GxTilemap::setScaleXYCallback(GxPoint* point) {
  setScaleXCallback(point);
  setScaleYCallback(point);
}

// ---- collision ----

namespace {

// The cells a walk visits for an object whose rectangle, relative to the
// map's corner, starts at (left, top): columns firstColumn <= c < endColumn
// and rows firstRow <= r < endRow, every cell the rectangle can touch.
struct CellWindow {
  std::int32_t firstColumn, endColumn, firstRow, endRow;
};

// Starts at the cell under the corner and adds one cell more than the size needs, since an
// unaligned object reaches into a further one. For left 20, width 16 and cells of 16 the first
// column is 1 and the end 1 + 1 + 1 = 3, so columns 1 and 2. Far to one side of the map both ends
// clamp to the same value and the window is empty.
CellWindow windowUnder(double left, double top, double width, double height, double cellW,
                       double cellH, std::int32_t columns, std::int32_t rows) {
  const double firstColumn = std::floor(left / cellW), firstRow = std::floor(top / cellH);
  return {clampedCell(firstColumn, columns),
          clampedCell(firstColumn + std::ceil(width / cellW) + 1, columns),
          clampedCell(firstRow, rows), clampedCell(firstRow + std::ceil(height / cellH) + 1, rows)};
}

// The map's corner for a walk, and the map's motion of this frame, which
// the tiles seem to share.
struct WalkPlace {
  double x, y, dx, dy;
};

// One cell of a walk: its tile object, when it collides or calls back, is
// moved onto the cell and tested, and its tile callback runs on an overlap;
// hit becomes true when a colliding tile overlapped. False once the object
// is destroyed.
bool visitCell(GxTilemap& map, GxObject* object, const GxObject::PairCallback& callback, bool flip,
               std::int32_t row, std::int32_t column, const WalkPlace& place, bool& hit) {
  const std::int64_t cell = std::int64_t{row} * map.widthInTiles + column;
  // Read again at each cell: a callback may have reloaded the map.
  if (cell >= std::ssize(map._data)) return true;
  GxTile* tile = map.tileObjectOf(map._data[static_cast<std::size_t>(cell)]);
  if (!tile || !tile->last) return true;
  // A tile that neither collides nor calls back has nothing to do here,
  // so it is not even placed (most of a map's cells are open floor).
  const bool colliding = tile->allowCollisions != 0;
  if (!colliding && !tile->callbackFunction) return true;
  // Tiles only store their size; most already have the cell's.
  if (tile->width != map._scaledTileWidth) tile->set_width(map._scaledTileWidth);
  if (tile->height != map._scaledTileHeight) tile->set_height(map._scaledTileHeight);
  // The size is set first, as the position is counted in tile widths and heights.
  tile->set_x(place.x + column * tile->get_width());
  tile->set_y(place.y + row * tile->get_height());
  // Makes the tile seem to have moved with the map: when the map went 2 to the right, a tile
  // placed at 32 gets a last x of 30.
  tile->last->writeX(tile->x - place.dx);
  tile->last->writeY(tile->y - place.dy);
  // Held while callbacks run: one may reload or destroy the map.
  const Ref<GxTile> keepTile(tile);
  bool overlap;
  // flip only swaps the order of the callback's arguments. Tiles that do not collide, and walks
  // without a callback, use the plain rectangle test, where edges that merely touch do not count.
  if (colliding && callback) {
    overlap = flip ? callback(object, tile) : callback(tile, object);
  } else {
    overlap =
        object->x + object->get_width() > tile->x && tile->x + tile->get_width() > object->x &&
        object->y + object->get_height() > tile->y && tile->y + tile->get_height() > object->y;
  }
  if (overlap) {
    if (tile->callbackFunction && (!tile->filter || tile->filter->isInstance(object))) {
      // Set before the call, so the callback can read from the tile which cell it is about.
      tile->mapIndex = static_cast<std::int32_t>(cell);
      // Called through a copy: the callback may give the tile another callbackFunction, which
      // would destroy the function object while it is running.
      const GxTile::TileCallback tileCallback = tile->callbackFunction;
      tileCallback(tile, object);
    }
    // Read again, as the tile callback may have changed the collision sides.
    if (tile->allowCollisions != 0) hit = true;
  }
  // Only a callback destroys the object; its walk ends there.
  return object->last != nullptr;
}

// The axis that a walk's callback separates on: separation hands the map
// GxObject::separateX or GxObject::separateY itself. None for any other
// callback.
std::optional<bool> separationAxis(const GxObject::PairCallback& callback) {
  using Separate = bool (*)(GxObject*, GxObject*);
  // target gives a pointer only when the std::function holds exactly this kind of function
  // pointer; for a lambda, even one that calls separateX, it is null and no look at passed cells
  // takes place. The result tells whether the axis is vertical.
  const Separate* f = callback.target<Separate>();
  if (!f) return std::nullopt;
  if (*f == &GxObject::separateX) return false;
  if (*f == &GxObject::separateY) return true;
  return std::nullopt;
}

// Whether the object moved along the axis by its own motion: what its
// velocity, acceleration and drag can give over the step (the motion update
// moves it by the mean of its old and new velocity). A move set outright
// (a teleport) is no path.
bool movedByItself(const GxObject& object, double motion, bool vertical) {
  // The mean of old and new velocity differs from the new one by at most half of change * e. With
  // velocity 600, change 1000 and e 0.02 the limit is (600 + 10) * 0.02 = 12.2. The product test
  // also demands motion in the direction of the velocity, and 1e-6 allows for rounding.
  const double e = GxG::elapsed;
  const double v = vertical ? object.velocity->y : object.velocity->x;
  const double change = vertical ? std::abs(object.acceleration->y) + std::abs(object.drag->y)
                                 : std::abs(object.acceleration->x) + std::abs(object.drag->x);
  return motion * v > 0 && std::abs(motion) <= (std::abs(v) + change * e * 0.5) * e + 1e-6;
}

// Whether the object's own motion of this step on the axis reached further
// than its size and a cell. Only such a move leaves cells behind that the
// separation would take and the walk does not visit: such a cell lies
// wholly behind the object's near side, at least its size and a cell from
// its far side, and the separation takes no overlap deeper than the two
// motions and SEPARATE_BIAS (a pixel of margin for rounding).
bool longMove(const GxTilemap& map, const GxObject& object, bool vertical) {
  const double size = vertical ? object.get_height() : object.get_width();
  const double cell = vertical ? map._scaledTileHeight : map._scaledTileWidth;
  const double motion = vertical ? object.y - object.last->y : object.x - object.last->x;
  const double mapMotion = vertical ? map.y - map.last->y : map.x - map.last->x;
  return std::abs(motion) + std::abs(mapMotion) + GxObject::SEPARATE_BIAS + 1 >= size + cell &&
         movedByItself(object, motion, vertical);
}

// The walk reaches only the cells under the object where it ended the step.
// A long step can carry it past solid cells that its path crossed: along the
// axis, and on the x pass (which sweeps at the start's y) also across, after
// a long fall or rise. Left there, the object ends inside the ground or
// beyond a wall. Those cells are handed to the separation of the axis in the
// order the object met them, and the first that stops it ends the look;
// true when one did. After shorter moves nothing here runs.
bool passedCellStops(GxTilemap& map, GxObject* object, const GxObject::PairCallback& separate,
                     bool flip, bool vertical) {
  if (!object->velocity || !object->acceleration || !object->drag) return false;
  const bool along = longMove(map, *object, vertical);
  const bool across = !vertical && longMove(map, *object, true);
  if (!along && !across) return false;

  const double cellW = map._scaledTileWidth, cellH = map._scaledTileHeight;
  const double w = object->get_width(), h = object->get_height();
  // For example, an object 16 high falls from 0 to 100 over cells of 16. Its walk covers rows 6
  // and 7 and it started in row 0, so rows 0 to 5 are the ones handed to the separation here.
  const CellWindow walked = windowUnder(object->x - map.x, object->y - map.y, w, h, cellW, cellH,
                                        map.widthInTiles, map.heightInTiles);
  // Across the axis, the cells of the separation's swept rectangle: the x
  // pass sweeps at the start's y, the y pass at the current x.
  const CellWindow started =
      windowUnder(object->last->x - map.last->x, object->last->y - map.last->y, w, h, cellW, cellH,
                  map.widthInTiles, map.heightInTiles);
  const std::int32_t crossFirst = vertical ? walked.firstColumn : started.firstRow;
  const std::int32_t crossEnd = vertical ? walked.endColumn : started.endRow;
  const std::int32_t walkedFirst = vertical ? walked.firstRow : walked.firstColumn;
  const std::int32_t walkedEnd = vertical ? walked.endRow : walked.endColumn;
  const std::int32_t crossWalkedFirst = vertical ? walked.firstColumn : walked.firstRow;
  const std::int32_t crossWalkedEnd = vertical ? walked.endColumn : walked.endRow;
  // Along the axis, the lines from the start's on (when the move along was
  // long) through the walk's, in the order the object went.
  const std::int32_t lines = vertical ? map.heightInTiles : map.widthInTiles;
  const double cell = vertical ? cellH : cellW;
  const double size = vertical ? h : w;
  const double start = vertical ? object->last->y - map.last->y : object->last->x - map.last->x;
  const double relative = vertical ? (object->y - object->last->y) - (map.y - map.last->y)
                                   : (object->x - object->last->x) - (map.x - map.last->x);
  std::int32_t line, end, step;
  if (relative > 0) {
    line = along ? clampedCell(start / cell, lines) : walkedFirst;
    end = walkedEnd;
    step = 1;
  } else if (relative < 0) {
    const double farLine = std::ceil((start + size) / cell) - 1;
    // The object started wholly before the first line, and moving further away crosses nothing.
    if (!(farLine >= 0)) return false;
    line =
        along ? (farLine < lines ? static_cast<std::int32_t>(farLine) : lines - 1) : walkedEnd - 1;
    end = walkedFirst - 1;
    step = -1;
  } else {
    return false;
  }
  const WalkPlace place{map.x, map.y, map.x - map.last->x, map.y - map.last->y};
  for (; step > 0 ? line < end : line > end; line += step) {
    const bool lineWalked = line >= walkedFirst && line < walkedEnd;
    for (std::int32_t cross = crossFirst; cross < crossEnd; ++cross) {
      // The walk's own cells are the walk's; the others are looked at after
      // a long move their way only.
      const bool crossWalked = cross >= crossWalkedFirst && cross < crossWalkedEnd;
      // On a walked line only the cells beside the walk are of interest, and these only after a
      // long move across; on the other lines cells count only after a long move along.
      if (lineWalked ? crossWalked || !across : !along) continue;
      const std::int32_t row = vertical ? line : cross, column = vertical ? cross : line;
      bool hit = false;
      // visitCell gives false once the object is destroyed, and hit is set once a tile stopped it;
      // either ends the look, with hit as the answer.
      if (!visitCell(map, object, separate, flip, row, column, place, hit) || hit) return hit;
    }
  }
  return false;
}

}  // namespace

// The walk behind overlaps, overlapsAt and separation. With a callback, colliding tiles are judged
// by it; without one, by their rectangles. With a position, the map is tested as if its corner lay
// there, and the look at passed cells is left out.
bool GxTilemap::overlapsWithCallback(GxObject* object, const PairCallback& callback, bool flip,
                                     const Ref<GxPoint>& position) {
  const double cellW = _scaledTileWidth, cellH = _scaledTileHeight;
  if (!object || _data.empty() || !last || widthInTiles <= 0 || !(cellW > 0) || !(cellH > 0))
    return false;
  // Callbacks may destroy the map, the object or the tiles: all are held,
  // and every read below is checked again.
  Ref<GxTilemap> keepMap(this);
  Ref<GxObject> keepObject(object);
  if (!object->last) return false;  // destroyed
  // Separation first stops an object that a long step carried past solid
  // cells, then walks the cells where it is.
  bool results = false;
  if (!position)
    if (const std::optional<bool> vertical = separationAxis(callback))
      results = passedCellStops(*this, object, callback, flip, *vertical);
  // The separation above may have run callbacks that destroyed either side, and the code below
  // reads last of both.
  if (!object->last || !last) return results;
  const double mapX = position ? position->x : x, mapY = position ? position->y : y;
  const CellWindow window =
      windowUnder(object->x - mapX, object->y - mapY, object->get_width(), object->get_height(),
                  cellW, cellH, widthInTiles, heightInTiles);
  const WalkPlace place{mapX, mapY, mapX - last->x, mapY - last->y};
  // visitCell sets results to true but does not reset it, so one hit anywhere counts and the
  // answer found above is kept. The walk goes on after a hit, so that the remaining tiles also
  // separate and call back.
  for (std::int32_t row = window.firstRow; row < window.endRow; ++row)
    for (std::int32_t column = window.firstColumn; column < window.endColumn; ++column)
      if (!visitCell(*this, object, callback, flip, row, column, place, results)) return results;
  return results;
}

bool GxTilemap::overlapsWithGroupOrObject(GxBasic* objectOrGroup, bool inScreenSpace,
                                          GxCamera* camera, const Ref<GxPoint>& position) {
  if (!objectOrGroup) return false;
  // Groups go to GxGroup::overlaps, whose callback leads through overlaps or overlapsAt back to
  // this method for a member, so a group inside a group is taken apart in the same way. Kinds
  // other than groups, objects and tilemaps give false.
  const std::int32_t kind = objectOrGroup->collisionType;
  if (kind == COLLISION_GROUP || kind == COLLISION_SPRITEGROUP) {
    const double px = position ? position->x : 0, py = position ? position->y : 0;
    return group::GxGroup::overlaps(
        [this, &position](GxBasic* member, double mx, double my, bool screen, GxCamera* c) {
          Ref<GxBasic> keep(member);
          return position ? tilemapOverlapsAtCallback(member, mx, my, screen, c)
                          : tilemapOverlapsCallback(member, mx, my, screen, c);
        },
        group::GxGroup::resolveGroup(objectOrGroup), px, py, inScreenSpace, camera);
  }
  if (kind != COLLISION_OBJECT && kind != COLLISION_TILEMAP) return false;
  return overlapsWithCallback(dynamic_cast<GxObject*>(objectOrGroup), nullptr, false, position);
}

bool GxTilemap::overlaps(GxBasic* objectOrGroup, bool inScreenSpace, GxCamera* camera) {
  return overlapsWithGroupOrObject(objectOrGroup, inScreenSpace, camera, nullptr);
}

bool GxTilemap::tilemapOverlapsCallback(GxBasic* objectOrGroup, double, double, bool inScreenSpace,
                                        GxCamera* camera) {
  return overlaps(objectOrGroup, inScreenSpace, camera);
}

bool GxTilemap::overlapsAt(double atX, double atY, GxBasic* objectOrGroup, bool inScreenSpace,
                           GxCamera* camera) {
  if (!_point) return false;
  // The position handed on is _point itself, a scratch point that drawing and path simplifying
  // also write. This works because overlapsWithCallback copies its numbers to mapX and mapY before
  // it runs callbacks.
  _point->set(atX, atY);
  Ref<GxPoint> position = _point;
  return overlapsWithGroupOrObject(objectOrGroup, inScreenSpace, camera, position);
}

bool GxTilemap::tilemapOverlapsAtCallback(GxBasic* objectOrGroup, double atX, double atY,
                                          bool inScreenSpace, GxCamera* camera) {
  return overlapsAt(atX, atY, objectOrGroup, inScreenSpace, camera);
}

bool GxTilemap::overlapsPoint(const Ref<GxPoint>& point, bool inScreenSpace, GxCamera* camera) {
  if (!point || !(_scaledTileWidth > 0) || !(_scaledTileHeight > 0) || widthInTiles <= 0)
    return false;
  if (!inScreenSpace) {
    const std::int64_t cell = cellFloor((point->x - x) / _scaledTileWidth) +
                              cellFloor((point->y - y) / _scaledTileHeight) * widthInTiles;
    return getTileCollisions(valueAt(cell)) > 0;
  }
  if (!camera) camera = GxG::camera.get();
  if (camera) {
    point->set_x(point->x - camera->scroll->x);
    point->set_y(point->y - camera->scroll->y);
  }
  getScreenXY(_point, camera);
  // Whole rows are cut off first, then the column is added and the sum cut off in turn. A point 40
  // right of and 20 below the corner, with cells of 16 in a map 10 wide, gives row 1 and 2.5 + 10
  // = 12.5, so cell 12.
  const double rowPart = std::trunc((point->y - _point->y) / _scaledTileHeight);
  const double cellD =
      std::trunc((point->x - _point->x) / _scaledTileWidth + rowPart * widthInTiles);
  const std::int64_t cell =
      std::isnan(cellD) ? -1
                        : static_cast<std::int64_t>(std::clamp(cellD, -4294967296.0, 4294967296.0));
  point->putWeak();
  return getTileCollisions(valueAt(cell)) > 0;
}

// ---- rays and paths ----

bool GxTilemap::ray(const Ref<GxPoint>& start, const Ref<GxPoint>& end, const Ref<GxPoint>& result,
                    double resolution) {
  const double cellW = _scaledTileWidth, cellH = _scaledTileHeight;
  // The greatest distance between samples: with cells of 16, a resolution of 1 allows 16 and a
  // resolution of 2 allows 8, at the cost of more steps.
  const double step = std::min(cellW, cellH) / resolution;
  const double dx = end->x - start->x, dy = end->y - start->y;
  const double stepsD = std::ceil(std::sqrt(dx * dx + dy * dy) / step);
  // No tile size, a resolution of 0 or a segment of length 0 make no step.
  const std::int64_t steps =
      stepsD > 0 ? static_cast<std::int64_t>(std::min(stepsD, 2147483647.0)) : 0;
  const double sx = steps > 0 ? dx / static_cast<double>(steps) : 0;
  const double sy = steps > 0 ? dy / static_cast<double>(steps) : 0;
  // Begins one step early because the loop steps before it samples, so the first sample is the
  // start itself, taken relative to the map's corner.
  double cx = start->x - sx - x, cy = start->y - sy - y;
  start->putWeak();
  end->putWeak();
  for (std::int64_t i = 0; i < steps; ++i) {
    cx += sx;
    cy += sy;
    // Samples outside the map are passed over and do not end the ray, which may start outside and
    // still enter.
    if (cx < 0 || cx > width || cy < 0 || cy > height) continue;
    const std::int64_t column = cellFloor(cx / cellW), row = cellFloor(cy / cellH);
    if (!isSolid(valueAt(row * widthInTiles + column))) continue;
    const double tx = static_cast<double>(column) * std::trunc(cellW);
    const double ty = static_cast<double>(row) * std::trunc(cellH);
    // The sample before this one. The entry point is sought where the line from there crosses the
    // side facing it: the left side when moving right, the right side when moving left, and
    // likewise the top or bottom.
    const double lx = cx - sx, ly = cy - sy;
    if (sx != 0) {
      const double q = tx + (dx < 0 ? cellW : 0);
      const double ry = ly + sy * ((q - lx) / sx);
      if (ty < ry && ry < ty + cellH) {
        if (result) result->set(q, ry);
        return false;
      }
    }
    if (sy != 0) {
      const double q = ty + (dy < 0 ? cellH : 0);
      const double rx = lx + sx * ((q - ly) / sy);
      if (tx < rx && rx < tx + cellW) {
        if (result) result->set(rx, q);
        return false;
      }
    }
    return true;
  }
  return true;
}

Ref<GxPoint> GxTilemap::cellCentre(std::int32_t cell) const {
  return GxPoint::get(x + (cell % widthInTiles) * _scaledTileWidth + _scaledTileWidth * 0.5,
                      y + (cell / widthInTiles) * _scaledTileHeight + _scaledTileHeight * 0.5);
}

std::optional<std::vector<Ref<GxPoint>>> GxTilemap::findPath(const Ref<GxPoint>& start,
                                                             const Ref<GxPoint>& end, bool simplify,
                                                             bool raySimplify, bool wideDiagonal) {
  if (!start || !end || !(_scaledTileWidth > 0) || !(_scaledTileHeight > 0)) return std::nullopt;
  const std::int32_t n = gridCells();
  // A point outside the map has no cell: no route starts or ends there.
  auto cellOf = [&](const GxPoint& p) -> std::int32_t {
    const double column = (p.x - x) / _scaledTileWidth, row = (p.y - y) / _scaledTileHeight;
    // Compared as doubles before the casts, so a point far away cannot overflow them; the negated
    // tests also turn away NaN.
    if (!(column >= 0) || !(row >= 0) || column >= widthInTiles || row >= heightInTiles) return -1;
    const std::int64_t cell =
        static_cast<std::int64_t>(row) * widthInTiles + static_cast<std::int64_t>(column);
    return cell < n ? static_cast<std::int32_t>(cell) : -1;
  };
  const std::int32_t startCell = cellOf(*start), endCell = cellOf(*end);
  if (startCell < 0 || endCell < 0) return std::nullopt;
  if (getTileCollisions(valueAt(startCell)) > 0 || getTileCollisions(valueAt(endCell)) > 0)
    return std::nullopt;
  const std::optional<std::vector<std::int32_t>> distances =
      computePathDistance(startCell, endCell, wideDiagonal, true);
  if (!distances) return std::nullopt;
  std::vector<Ref<GxPoint>> points;
  // Walks back from the end, because the distances fall towards the start; points therefore run
  // from end to start. There is at least one, so back and front below exist.
  walkPath(*distances, endCell, points);
  // The route should meet the exact points asked for and not the centres of their cells. If both
  // lie in one cell there is a single point, and end, written last, wins.
  points.back()->set(start->x, start->y);
  points.front()->set(end->x, end->y);
  if (simplify) simplifyPath(points);
  if (raySimplify) raySimplifyPath(points);
  std::vector<Ref<GxPoint>> route;
  // Turns the list round to run from start to end and leaves out the null entries by which the two
  // simplifying passes mark dropped points.
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (*it) route.push_back(*it);
  return route;
}

// Spreads from the start in rings, a diagonal step counting the same as a straight one. In the
// result -2 marks solid cells, -1 cells not reached, and other numbers the steps from the start:
// in an open 3 x 3 grid from cell 0, cells 1, 3 and 4 get 1 and the rest 2. No value comes back
// when the start is outside the grid or the end was not reached.
std::optional<std::vector<std::int32_t>> GxTilemap::computePathDistance(std::int32_t startIndex,
                                                                        std::int32_t endIndex,
                                                                        bool wideDiagonal,
                                                                        bool stopOnEnd) const {
  const std::int32_t n = gridCells(), w = widthInTiles;
  if (startIndex < 0 || startIndex >= n) return std::nullopt;
  std::vector<std::int32_t> distances(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i)
    distances[static_cast<std::size_t>(i)] = isSolid(_data[static_cast<std::size_t>(i)]) ? -2 : -1;
  distances[static_cast<std::size_t>(startIndex)] = 0;
  auto at = [&](std::int32_t i) -> std::int32_t& { return distances[static_cast<std::size_t>(i)]; };

  std::int32_t distance = 1;
  std::vector<std::int32_t> current{startIndex}, next;
  bool found = false;
  while (!current.empty()) {
    next.clear();
    for (const std::int32_t c : current) {
      // The end is noticed when its own ring is worked through. Clearing next leaves no further
      // ring, so the outer loop ends after the swap. Cells already marked from this ring keep
      // numbers larger than the end's, and walkPath only goes to smaller ones.
      if (c == endIndex) {
        found = true;
        if (stopOnEnd) {
          next.clear();
          break;
        }
      }
      const std::array<std::int32_t, 8> around = neighbourCells(c, w, n);
      for (int k = 0; k < 8; ++k) {
        const std::int32_t cell = around[static_cast<std::size_t>(k)];
        if (cell < 0 || at(cell) != -1) continue;
        // With wideDiagonal a diagonal step is refused when a cell beside it is solid; for
        // up-right those are the cells above and to the right.
        if (k >= 4 && wideDiagonal) {
          const auto [side1, side2] = DIAGONAL_SIDES[static_cast<std::size_t>(k - 4)];
          const std::int32_t a = around[static_cast<std::size_t>(side1)];
          const std::int32_t b = around[static_cast<std::size_t>(side2)];
          if ((a >= 0 && at(a) == -2) || (b >= 0 && at(b) == -2)) continue;
        }
        // Marked as soon as it is queued, so no cell enters a ring twice.
        at(cell) = distance;
        next.push_back(cell);
      }
    }
    ++distance;
    current.swap(next);
  }
  if (!found) return std::nullopt;
  return distances;
}

void GxTilemap::walkPath(const std::vector<std::int32_t>& distances, std::int32_t cell,
                         std::vector<Ref<GxPoint>>& points) const {
  const auto n = static_cast<std::int32_t>(distances.size());
  if (widthInTiles <= 0) return;
  // Each step goes to a strictly smaller distance, so the walk ends.
  for (;;) {
    points.push_back(cellCentre(cell));
    if (cell < 0 || cell >= n) return;
    const std::int32_t own = distances[static_cast<std::size_t>(cell)];
    if (own == 0) return;
    std::int32_t nextCell = -1;
    // The first nearer neighbour is taken, and neighbourCells lists the straight ones before the
    // diagonal ones. Solid and unreached cells are negative and are passed over.
    for (const std::int32_t neighbour : neighbourCells(cell, widthInTiles, n)) {
      if (neighbour < 0) continue;
      const std::int32_t d = distances[static_cast<std::size_t>(neighbour)];
      if (d >= 0 && d < own) {
        nextCell = neighbour;
        break;
      }
    }
    if (nextCell < 0) return;
    cell = nextCell;
  }
}

// A point is dropped only when it lies on the segment between the last kept
// point and the next one: dropping a corner would cut through a wall.
void GxTilemap::simplifyPath(std::vector<Ref<GxPoint>>& points) const {
  if (points.size() < 3) return;
  const GxPoint* last = points[0].get();
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const GxPoint* node = points[i].get();
    const GxPoint* next = points[i + 1].get();
    if (!node) continue;
    if (!last || !next) {
      last = node;
      continue;
    }
    const double ax = node->x - last->x, ay = node->y - last->y;
    const double bx = next->x - node->x, by = next->y - node->y;
    // A zero cross product means both pieces lie on one line, and a dot product of at least 0 that
    // they do not turn back. For (8, 8), (24, 8), (40, 8) these are 0 and 256, so the middle point
    // goes.
    if (ax * by - ay * bx == 0 && ax * bx + ay * by >= 0)
      points[i] = nullptr;
    else
      last = node;
  }
}

// Drops points the route can pass by in a straight line. Take A, B, C, D where A sees C but not D:
// the clear ray to C drops B, the blocked ray to D makes C the new source, and A, C, D remain.
// lastIndex is the latest point still kept after the first.
void GxTilemap::raySimplifyPath(std::vector<Ref<GxPoint>>& points) {
  if (points.empty()) return;
  Ref<GxPoint> source = points[0];
  std::int64_t lastIndex = -1;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Ref<GxPoint> node = points[i];
    if (!node) continue;
    if (source && ray(source, node, _point)) {
      if (lastIndex >= 0) points[static_cast<std::size_t>(lastIndex)] = nullptr;
    } else if (lastIndex >= 0) {
      // Blocked: go on from the last point kept. Before any point was kept
      // the source stays the first point.
      source = points[static_cast<std::size_t>(lastIndex)];
    }
    lastIndex = static_cast<std::int64_t>(i);
  }
}

void GxTilemap::registerClass() {
  using Self = GxTilemap;
  // autoMode appears as "auto", a name that C++ reserves. loadMap is overloaded, so the cast picks
  // the form that takes Dynamic values.
  ClassBuilder<Self>("gx.tile.GxTilemap")
      .extends<GxObject>()
      .constructor<>()
      .field("auto", &Self::autoMode)
      .field("widthInTiles", &Self::widthInTiles)
      .field("heightInTiles", &Self::heightInTiles)
      .field("totalTiles", &Self::totalTiles)
      .field("tileScaleHack", &Self::tileScaleHack)
      .field("scale", &Self::scale)
      .field("region", &Self::region)
      .field("framesData", &Self::framesData)
      .property("cachedGraphics", &Self::cachedGraphics, &Self::set_cachedGraphics)
      .field("_buffers", &Self::_buffers)
      .field("_data", &Self::_data)
      .field("_tileWidth", &Self::_tileWidth)
      .field("_tileHeight", &Self::_tileHeight)
      .field("_scaledTileWidth", &Self::_scaledTileWidth)
      .field("_scaledTileHeight", &Self::_scaledTileHeight)
      .field("_tileObjects", &Self::_tileObjects)
      .field("_startingIndex", &Self::_startingIndex)
      .field("_rectIDs", &Self::_rectIDs)
      .method(
          "loadMap",
          static_cast<Self* (Self::*)(const Dynamic&, const Dynamic&, std::int32_t, std::int32_t,
                                      std::int32_t, std::int32_t, std::int32_t, std::int32_t)>(
              &Self::loadMap),
          {0, 0, OFF, 0, 1, 1})
      .method("getData", &Self::getData, {false})
      .method("setDirty", &Self::setDirty, {true})
      .method("tilemapOverlapsCallback", &Self::tilemapOverlapsCallback)
      .method("tilemapOverlapsAtCallback", &Self::tilemapOverlapsAtCallback)
      .method("getTile", &Self::getTile)
      .method("getTileByIndex", &Self::getTileByIndex)
      .method("getTileCollisions", &Self::getTileCollisions)
      .method("setTile", &Self::setTile, {true})
      .method("setTileByIndex", &Self::setTileByIndex, {true})
      .method("follow", &Self::follow, {nullptr, 0, false})
      .method("getBounds", &Self::getBounds, {nullptr})
      .method("ray", &Self::ray, {nullptr, 1.0})
      .method("updateFrameData", &Self::updateFrameData)
      .method("tileToGxSprite", &Self::tileToGxSprite, {0})
      .method("updateBuffers", &Self::updateBuffers)
      .method("updateTile", &Self::updateTile)
      .method("autoTile", &Self::autoTile)
      .method("createBuffer", &Self::createBuffer)
      .method("onGameResize", &Self::onGameResize)
      .method("set_cachedGraphics", &Self::set_cachedGraphics);
}

}  // namespace gx::tile
