/*
 * Gives tiles their ids and records them so the sheet can be recreated. tileIDs finds a tile by
 * key while tileOrder keeps the order of adding, and the two must hold the same keys.
 */
#include "gx/system/layer/TileSheetExt.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::layer {

void TileSheetExt::construct(const Ref<platform::BitmapData>& bitmap) {
  numTiles = 0;
  platform::Tilesheet::construct(bitmap);
}

std::string TileSheetExt::getKey(const platform::Rectangle& rect,
                                 const std::optional<platform::Point>& point) {
  std::string key = formatFloat(rect.x) + "_" + formatFloat(rect.y) + "_" +
                    formatFloat(rect.width) + "_" + formatFloat(rect.height) + "_";
  if (point) key += formatFloat(point->x) + "_" + formatFloat(point->y);
  return key;
}

// The id comes from the local counter, not from addTileRect, so tiles have to be added through
// this method for the two numberings to agree.
std::int32_t TileSheetExt::addTileRectID(const platform::Rectangle& rect,
                                         const std::optional<platform::Point>& point) {
  std::string key = getKey(rect, point);
  auto found = tileIDs.find(key);
  if (found != tileIDs.end()) return found->second->id;
  addTileRect(rect, point);
  const std::int32_t id = numTiles++;
  tileOrder.push_back(key);
  tileIDs.emplace(std::move(key), make<RectPointTileID>(id, rect, point));
  return id;
}

// Replaying in tileOrder is what preserves the ids; the unordered map has no dependable order.
void TileSheetExt::rebuildFromOld(TileSheetExt& old) {
  for (const std::string& key : old.tileOrder) {
    const RectPointTileID& record = *old.tileIDs.at(key);
    addTileRect(record.rect.value_or(platform::Rectangle()), record.point);
  }
  tileIDs = std::move(old.tileIDs);
  tileOrder = std::move(old.tileOrder);
  numTiles = old.numTiles;
  old.tileIDs.clear();
  old.tileOrder.clear();
  // The records now belong to this sheet, so old must not destroy them and wipe their rectangles.
  old.hasRecords = false;
  old.destroy();
}

void TileSheetExt::destroy() {
  tileOrder.clear();
  if (hasRecords)
    for (auto& [key, record] : tileIDs) record->destroy();
  tileIDs.clear();
  hasRecords = false;
}

}  // namespace gx::system::layer
