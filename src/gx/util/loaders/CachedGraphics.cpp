/*
 * Manages the life of a cached bitmap through use counting, reloading and teardown. Holders change
 * entries through exchangeUse, whose count updates can trigger removal from the cache in
 * set_useCount. A dumped entry keeps its bitmap until onContext or undump loads a fresh one and
 * passes it to the tile sheet. After destroy the entry has neither bitmap nor source, so it cannot
 * be loaded again.
 */
#include "gx/util/loaders/CachedGraphics.h"

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/TextureRegion.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {

void CachedGraphics::construct(std::string key, Ref<platform::BitmapData> bitmap, bool persist) {
  this->key = std::move(key);
  this->bitmap = std::move(bitmap);
  this->persist = persist;
}

CachedGraphics* CachedGraphics::exchangeUse(Ref<CachedGraphics>& holder, CachedGraphics* value) {
  Ref<CachedGraphics> old = holder;
  // Assigning the entry already held touches neither count; going from 1 to 0 and back would drop
  // it from the cache on the way. A null value only releases the old entry.
  if (old.get() != value && value) value->set_useCount(value->useCount + 1);
  if (old && old.get() != value) old->set_useCount(old->useCount - 1);
  holder = Ref<CachedGraphics>(value);
  return value;
}

// Removal goes by key, and a destroyed entry has none, so releasing an entry
// that already left the cache changes nothing there.
std::int32_t CachedGraphics::set_useCount(std::int32_t value) {
  // The new count is stored after the removal, so code run by remove still sees the old one.
  if (value <= 0 && destroyOnNoUse && !persist && GxG::bitmap) GxG::bitmap->remove(key);
  return useCount = value;
}

bool CachedGraphics::set_destroyOnNoUse(bool value) {
  // Checks at once, because an entry that is already unused may never see another count change.
  // The key test skips destroyed entries.
  if (value && useCount == 0 && !key.empty() && !persist && GxG::bitmap) GxG::bitmap->remove(key);
  return destroyOnNoUse = value;
}

system::layer::TileSheetData* CachedGraphics::get_tilesheet() {
  if (!_tilesheet && bitmap) {
    // Reloads first, so that the sheet is built on the fresh bitmap. Without a bitmap no sheet is
    // made and the result is null.
    if (isDumped) onContext();
    _tilesheet = make<system::layer::TileSheetData>(bitmap);
  }
  return _tilesheet.get();
}

// The platform keeps no separate pixel store to release, so dumping only
// records that the bitmap may be reloaded from its source.
void CachedGraphics::dump() {
  if (get_canBeDumped()) isDumped = true;
}

void CachedGraphics::undump() {
  if (!isDumped) return;
  Ref<platform::BitmapData> fresh = getBitmapFromSystem();
  // If loading fails, the old bitmap stays in use, yet the entry no longer counts as dumped. An
  // existing sheet must be given the new bitmap, or it would go on using the old one.
  if (fresh) {
    bitmap = fresh;
    if (_tilesheet) _tilesheet->onContext(fresh);
  }
  isDumped = false;
}

void CachedGraphics::onContext() {
  if (!isDumped) return;
  undump();
  // Sets the flag that undump cleared, so the next lost context reloads the bitmap again.
  dump();
}

Ref<platform::BitmapData> CachedGraphics::getBitmapFromSystem() const {
  // The class takes precedence over the asset path. If it creates something other than a
  // BitmapData, the cast gives null and undump treats that as a failed load.
  if (assetsClass) {
    Ref<Object> made = assetsClass->create();
    return Ref<platform::BitmapData>(dynamic_cast<platform::BitmapData*>(made.get()));
  }
  if (!assetsKey.empty()) return system::frontEnds::BitmapFrontEnd::loadAsset(assetsKey);
  return nullptr;
}

Ref<TextureRegion> CachedGraphics::getRegionForFrame(const std::string& frameName) {
  auto region = make<TextureRegion>(Ref<CachedGraphics>(this));
  system::layer::TileSheetData* sheet = get_tilesheet();
  // Without a sheet or a matching frame, the region goes back just as it was constructed.
  if (!sheet) return region;
  Ref<system::layer::frames::GxFrame> frame = sheet->getFrame(frameName);
  if (frame && frame->frame) {
    region->region->startX = toInt(frame->frame->x);
    region->region->startY = toInt(frame->frame->y);
    region->region->width = toInt(frame->frame->width);
    region->region->height = toInt(frame->frame->height);
  }
  return region;
}

void CachedGraphics::destroy() {
  if (bitmap) bitmap->dispose();
  bitmap = nullptr;
  // The cast gives null both for missing data and for data that is not destroyable, so neither
  // needs a test of its own.
  if (auto* d = dynamic_cast<interfaces::IGxDestroyable*>(data.get())) d->destroy();
  data = nullptr;
  if (_tilesheet) _tilesheet->destroy();
  _tilesheet = nullptr;
  key.clear();
  // Clearing both sources makes get_canBeDumped false.
  assetsKey.clear();
  assetsClass = nullptr;
}

// useCount and destroyOnNoUse are registered with their setters, so that writes by name also run
// the removal checks.
void CachedGraphics::registerClass() {
  ClassBuilder<CachedGraphics>("gx.util.loaders.CachedGraphics")
      .constructor<std::string, Ref<platform::BitmapData>, bool>({"", nullptr, false})
      .field("key", &CachedGraphics::key)
      .field("bitmap", &CachedGraphics::bitmap)
      .field("assetsKey", &CachedGraphics::assetsKey)
      .field("assetsClass", &CachedGraphics::assetsClass)
      .field("data", &CachedGraphics::data)
      .field("persist", &CachedGraphics::persist)
      .property("destroyOnNoUse", &CachedGraphics::destroyOnNoUse,
                &CachedGraphics::set_destroyOnNoUse)
      .field("isDumped", &CachedGraphics::isDumped)
      .accessor("canBeDumped", &CachedGraphics::get_canBeDumped, nullptr)
      .accessor("tilesheet", &CachedGraphics::get_tilesheet, nullptr)
      .property("useCount", &CachedGraphics::useCount, &CachedGraphics::set_useCount)
      .method("dump", &CachedGraphics::dump)
      .method("undump", &CachedGraphics::undump)
      .method("onContext", &CachedGraphics::onContext)
      .method("getRegionForFrame", &CachedGraphics::getRegionForFrame)
      .method("destroy", &CachedGraphics::destroy);
}

}  // namespace gx::util::loaders
