#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/BitmapData.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {
class CachedGraphics;
}

namespace gx::system::frontEnds {

// The shared cache of graphics, reached as GxG::bitmap. A graphic source is a
// Dynamic holding one of: a CachedGraphics, a bitmap class (a Class whose
// instances are BitmapData carrying their own image), a BitmapData, a
// TextureRegion, or an asset path. Keys are never empty: an empty key
// argument means "no key given".
class BitmapFrontEnd : public Object {
  GX_CLASS(BitmapFrontEnd, Object)
 public:
  using CachedGraphics = util::loaders::CachedGraphics;

  void construct() { clearCache(); }

  Ref<CachedGraphics> add(const Dynamic& graphic, bool unique = false, const std::string& key = "");
  // With a frame size, the cached bitmap is a copy with spacingX empty
  // columns right of every frame and spacingY empty rows below it.
  Ref<CachedGraphics> addWithSpaces(const Dynamic& graphic, std::int32_t frameWidth,
                                    std::int32_t frameHeight, std::int32_t spacingX = 1,
                                    std::int32_t spacingY = 1, bool unique = false,
                                    const std::string& key = "");
  // A bitmap filled with color (0xAARRGGBB), keyed "WxH:color" unless a key
  // is given.
  Ref<CachedGraphics> create(std::int32_t width, std::int32_t height, std::int32_t color,
                             bool unique = false, const std::string& key = "");
  Ref<CachedGraphics> get(const std::string& key) const;
  bool checkCache(const std::string& key) const;
  // The key of an entry holding this very bitmap; empty when none does.
  std::string getCacheKeyFor(const platform::BitmapData* bitmap) const;
  // The base itself when free, else base + the first number from where the
  // last search for that base ended whose key is free (numbers freed since
  // are not reused until the cache is cleared).
  std::string getUniqueKey(const std::string& baseKey = "pixels") const;
  // Takes the entry out of the cache and destroys it (disposing its bitmap).
  void remove(const std::string& key);
  void removeFromPlatformCache(const std::string& key);
  // Removes and destroys every entry not marked to persist.
  void clearCache();
  void clearUnused();
  void dumpCache();
  // After the rendering context changed (a resize), reloads dumped bitmaps.
  void onContext();
  // A persistent 2 x 2 white entry outside the cache whose tile 0 is a
  // 1 x 1 white square.
  CachedGraphics* get_whitePixel();

  // Loads an image asset through the platform's asset facade; one that is
  // unknown, missing or unreadable logs the platform's message and gives null.
  static Ref<platform::BitmapData> loadAsset(const std::string& path);

  static void registerClass();

  std::unordered_map<std::string, Ref<CachedGraphics>> _cache;
  Ref<CachedGraphics> _whitePixel;

 private:
  // Per base key, the number its next unique key search starts from.
  mutable std::unordered_map<std::string, std::int32_t> _uniqueNext;
};

}  // namespace gx::system::frontEnds
