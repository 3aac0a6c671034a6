#pragma once

#include <cstdint>
#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/TileSheetData.h"
#include "platform/BitmapData.h"
#include "runtime/Class.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {

class TextureRegion;

// One entry of the graphics cache (GxG::bitmap): a bitmap, how to load it
// again, and its tile sheet, built on first use. Users count themselves in
// useCount; an entry whose count falls to 0 removes itself from the cache
// unless it persists. Entries stay valid objects after they leave the cache
// (their key, bitmap and sheet are then gone), so a user still holding one
// can release it safely: that changes nothing.
class CachedGraphics : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(CachedGraphics, Object)
 public:
  void construct(std::string key = "", Ref<platform::BitmapData> bitmap = nullptr,
                 bool persist = false);

  // Moves a holder's counted use to value (the new entry counts up first,
  // then the old one down) and stores value in holder. The old entry stays
  // alive through its drop, which may take it out of the cache.
  static CachedGraphics* exchangeUse(Ref<CachedGraphics>& holder, CachedGraphics* value);

  std::int32_t set_useCount(std::int32_t value);
  bool set_destroyOnNoUse(bool value);
  // An asset path or a bitmap class to load the bitmap from again.
  bool get_canBeDumped() const { return assetsClass != nullptr || !assetsKey.empty(); }
  system::layer::TileSheetData* get_tilesheet();

  void dump();
  void undump();
  void onContext();
  Ref<platform::BitmapData> getBitmapFromSystem() const;
  // The whole bitmap as a region, narrowed to the named frame when the tile
  // sheet has one.
  Ref<TextureRegion> getRegionForFrame(const std::string& frameName);
  void destroy() override;

  static void registerClass();

  // Empty once destroyed.
  std::string key;
  Ref<platform::BitmapData> bitmap;
  std::string assetsKey;
  const Class* assetsClass = nullptr;
  // An atlas description attached by atlas loading; null otherwise.
  Ref<Object> data;
  bool persist = false;
  bool destroyOnNoUse = true;
  bool isDumped = false;
  std::int32_t useCount = 0;
  Ref<system::layer::TileSheetData> _tilesheet;
};

}  // namespace gx::util::loaders
