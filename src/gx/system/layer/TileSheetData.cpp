/*
 * Cuts a bitmap into frames and caches them by key, so equal requests share one object. A request
 * for a collection looks up its key first, then builds the missing frames one by one, and each new
 * frame registers its rectangle with the tile sheet and keeps the id it gets back. gxFrames,
 * frameNames and framesArr are filled together and must stay in step. When the bitmap is replaced,
 * the sheet is rebuilt with the same ids, so existing frames remain usable.
 */
#include "gx/system/layer/TileSheetData.h"

#include "gx/system/EngineStart.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/system/layer/frames/GxRotatedFrame.h"
#include "gx/util/loaders/TexturePackerData.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::layer {

using frames::GxFrame;
using frames::GxSpriteFrames;

void TileSheetData::construct(const Ref<platform::BitmapData>& bitmap) {
  this->bitmap = bitmap;
  tileSheet = make<TileSheetExt>(bitmap);
}

std::int32_t TileSheetData::addTileRect(const platform::Rectangle& rect,
                                        const std::optional<platform::Point>& point) {
  return tileSheet->addTileRectID(rect, point);
}

std::string TileSheetData::getSpriteSheetFrameKey(const platform::Rectangle& rect,
                                                  const platform::Point& point) {
  return TileSheetExt::getKey(rect, point);
}

// The point is part of the key and of the tile, so one rectangle with two different points gives
// two frames. The frame's own center is the rectangle's middle whatever the point is.
Ref<GxFrame> TileSheetData::addSpriteSheetFrame(const platform::Rectangle& rect,
                                                const platform::Point& point) {
  std::string key = getSpriteSheetFrameKey(rect, point);
  auto found = gxFrames.find(key);
  if (found != gxFrames.end()) return found->second;
  auto frame = make<GxFrame>(this);
  frame->tileID = tileSheet->addTileRectID(rect, point);
  frame->name = key;
  frame->frame = rect;
  frame->trimmed = false;
  frame->sourceSize->set(rect.width, rect.height);
  frame->offset->set(0, 0);
  frame->center->set(rect.width * 0.5, rect.height * 0.5);
  // The map copies the key before the next line moves it away; in the other order the frame would
  // be stored under a moved-from string.
  gxFrames.emplace(key, frame);
  frameNames.push_back(std::move(key));
  framesArr.push_back(frame);
  return frame;
}

std::string TileSheetData::getKeyForSpriteSheetFrames(std::int32_t tileWidth,
                                                      std::int32_t tileHeight, std::int32_t startX,
                                                      std::int32_t startY, std::int32_t endX,
                                                      std::int32_t endY, std::int32_t spacingX,
                                                      std::int32_t spacingY, double centerX,
                                                      double centerY) {
  // The separators keep neighbouring numbers apart: without them sizes 1 and 12 would read the
  // same as 11 and 2. The fifth and sixth values are end coordinates, not a width and height.
  return formatInt(tileWidth) + "_" + formatInt(tileHeight) + "_" + formatInt(startX) + "_" +
         formatInt(startY) + "_" + formatInt(endX) + "_" + formatInt(endY) + "_" +
         formatInt(spacingX) + "_" + formatInt(spacingY) + "_" + formatFloat(centerX) + "_" +
         formatFloat(centerY);
}

// The arguments must already be resolved the way getSpriteSheetFrames does it: real tile sizes
// instead of 0, and an explicit centre. Otherwise the key does not match the stored one.
bool TileSheetData::containsSpriteSheetFrames(std::int32_t tileWidth, std::int32_t tileHeight,
                                              std::int32_t startX, std::int32_t startY,
                                              std::int32_t endX, std::int32_t endY,
                                              std::int32_t spacingX, std::int32_t spacingY,
                                              double centerX, double centerY) const {
  return gxSpriteFrames.count(getKeyForSpriteSheetFrames(tileWidth, tileHeight, startX, startY,
                                                         endX, endY, spacingX, spacingY, centerX,
                                                         centerY)) > 0;
}

Ref<GxSpriteFrames> TileSheetData::getSpriteSheetFrames(
    const Region& region, const std::optional<platform::Point>& point) {
  // A tile size of 0 becomes the full region size before the key is built, so it shares its
  // collection with a region that spells that size out; both count as one tile in that direction.
  const std::int32_t w = region.tileWidth != 0 ? region.tileWidth : region.width;
  const std::int32_t h = region.tileHeight != 0 ? region.tileHeight : region.height;
  const std::int32_t endX = region.startX + region.width;
  const std::int32_t endY = region.startY + region.height;
  const platform::Point centre = point ? *point : platform::Point(w * 0.5, h * 0.5);
  const std::string key =
      getKeyForSpriteSheetFrames(w, h, region.startX, region.startY, endX, endY, region.spacingX,
                                 region.spacingY, centre.x, centre.y);
  auto found = gxSpriteFrames.find(key);
  if (found != gxSpriteFrames.end()) return found->second;
  const std::int32_t rows = region.get_numRows();
  const std::int32_t cols = region.get_numCols();
  auto collection = make<GxSpriteFrames>(key);
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < cols; ++c) {
      // Each step is a tile plus its gap: from (0, 0) with 16 x 16 tiles and spacing 2, row 1,
      // column 2 starts at (36, 18).
      platform::Rectangle rect(region.startX + c * (w + region.spacingX),
                               region.startY + r * (h + region.spacingY), w, h);
      collection->addFrame(addSpriteSheetFrame(rect, centre));
    }
  }
  gxSpriteFrames.emplace(key, collection);
  return collection;
}

Ref<GxFrame> TileSheetData::addTexturePackerFrame(const util::loaders::TextureAtlasFrame& record) {
  // The picture name alone decides: a later record with the same name gets the first frame, even
  // if its rectangle differs.
  const std::string& key = record.name;
  auto found = gxFrames.find(key);
  if (found != gxFrames.end()) return found->second;
  Ref<GxFrame> frame =
      record.rotated ? Ref<GxFrame>(make<frames::GxRotatedFrame>(this)) : make<GxFrame>(this);
  frame->trimmed = record.trimmed;
  frame->name = key;
  if (record.sourceSize) frame->sourceSize->set(record.sourceSize->x, record.sourceSize->y);
  if (record.offset) frame->offset->set(record.offset->x, record.offset->y);
  frame->center->set(0, 0);
  // A record without a rectangle gets an empty one, so the frame's rectangle can be read below
  // without a check.
  frame->frame = record.frame.value_or(platform::Rectangle());
  const double w = frame->frame->width, h = frame->frame->height;
  // The center is measured in the upright picture, so a rotated record swaps its halves. A stored
  // area of 20 x 30 with offset (4, 6) gives (15 + 4, 10 + 6) = (19, 16) when rotated and (14, 21)
  // when not.
  if (record.rotated)
    frame->center->set(h * 0.5 + frame->offset->x, w * 0.5 + frame->offset->y);
  else
    frame->center->set(w * 0.5 + frame->offset->x, h * 0.5 + frame->offset->y);
  frame->additionalAngle = record.additionalAngle;
  // The tile's point is relative to the stored rectangle, so it is neither swapped nor shifted by
  // the offset.
  frame->tileID = tileSheet->addTileRectID(*frame->frame, platform::Point(w * 0.5, h * 0.5));
  gxFrames.emplace(key, frame);
  frameNames.push_back(key);
  framesArr.push_back(frame);
  return frame;
}

Ref<GxSpriteFrames> TileSheetData::getTexturePackerFrames(util::loaders::TexturePackerData& data) {
  // Looking up before parseData spares an atlas already collected from being parsed again.
  auto found = gxSpriteFrames.find(data.assetName);
  if (found != gxSpriteFrames.end()) return found->second;
  data.parseData();
  auto collection = make<GxSpriteFrames>(data.assetName);
  // Null records are skipped, so a frame's place in the collection can differ from its index in
  // data.frames.
  const std::size_t count = data.frames.size();
  for (std::size_t i = 0; i < count; ++i)
    if (data.frames[i]) collection->addFrame(addTexturePackerFrame(*data.frames[i]));
  gxSpriteFrames.emplace(data.assetName, collection);
  return collection;
}

bool TileSheetData::containsFrame(const std::string& name) const {
  return gxFrames.count(name) > 0;
}

Ref<GxFrame> TileSheetData::getFrame(const std::string& name) const {
  auto found = gxFrames.find(name);
  // An unknown name gives null, so callers have to check the result.
  return found != gxFrames.end() ? found->second : nullptr;
}

void TileSheetData::destroyFrameBitmapDatas() {
  for (const Ref<GxFrame>& frame : framesArr) frame->destroyBitmapDatas();
}

// The old sheet must be replayed into the new one before it is replaced, since its records are the
// source of the ids the frames hold. The frames' pixel copies are not touched here.
void TileSheetData::onContext(const Ref<platform::BitmapData>& newBitmap) {
  bitmap = newBitmap;
  auto rebuilt = make<TileSheetExt>(newBitmap);
  if (tileSheet) rebuilt->rebuildFromOld(*tileSheet);
  tileSheet = rebuilt;
}

// Going through framesArr reaches each cached frame once, because both add methods put a new frame
// there and in gxFrames together. Afterwards tileSheet is null, so no tiles or frames may be
// added.
void TileSheetData::destroy() {
  bitmap = nullptr;
  if (tileSheet) tileSheet->destroy();
  tileSheet = nullptr;
  for (auto& [key, collection] : gxSpriteFrames) collection->destroy();
  gxSpriteFrames.clear();
  for (const Ref<GxFrame>& frame : framesArr) frame->destroy();
  gxFrames.clear();
  frameNames.clear();
  framesArr.clear();
}

void TileSheetData::registerClass() {
  // The sheets' draw-call counter, zeroed at start-up.
  system::EngineStart::addModuleReset([] { TileSheetExt::_DRAWCALLS = 0; });
  ClassBuilder<TileSheetData>("gx.system.layer.TileSheetData")
      .field("frameNames", &TileSheetData::frameNames)
      .field("framesArr", &TileSheetData::framesArr)
      .field("bitmap", &TileSheetData::bitmap)
      .method("containsFrame", &TileSheetData::containsFrame)
      .method("getFrame", &TileSheetData::getFrame)
      .method("destroyFrameBitmapDatas", &TileSheetData::destroyFrameBitmapDatas)
      .method("destroy", &TileSheetData::destroy);
}

}  // namespace gx::system::layer
