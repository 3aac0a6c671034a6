/*
 * Keeps shared graphics entries under string keys, so that asking again for the same image gives
 * the entry already made. addWithSpaces is the main path: it finds out what kind of source it was
 * given, derives a key, returns the entry under that key if there is one, and otherwise obtains
 * the bitmap, spaces or clones it and stores the result. add is the same path without frames, and
 * create makes filled bitmaps under a key built from their size and color. The methods that walk
 * the whole cache to clear, dump or restore entries go over a copy of its keys, because their
 * calls can change the map.
 */
#include "gx/system/frontEnds/BitmapFrontEnd.h"

#include <vector>

#include "gx/util/loaders/CachedGraphics.h"
#include "gx/util/loaders/TextureRegion.h"
#include "platform/Assets.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

using platform::BitmapData;
using util::loaders::CachedGraphics;
using util::loaders::TextureRegion;

// A frame size of 0 by 0 counts as unframed, so the spacing of 1 passed here has no effect and the
// key gets no suffix.
Ref<CachedGraphics> BitmapFrontEnd::add(const Dynamic& graphic, bool unique,
                                        const std::string& key) {
  return addWithSpaces(graphic, 0, 0, 1, 1, unique, key);
}

namespace {

// Each frame copied into a bitmap with room for the spacing right of and
// below it; pixels past the last whole frame are dropped.
Ref<BitmapData> respaced(const BitmapData& source, std::int32_t frameWidth,
                         std::int32_t frameHeight, std::int32_t spacingX, std::int32_t spacingY) {
  // A frame dimension of 0 means one frame over the whole side. A 64 by 32 source with 16 by 16
  // frames has 4 columns and 2 rows, and spacing 1 makes the result 68 by 34, with the second
  // frame moved from x 16 to 17.
  const std::int32_t cols = frameWidth == 0 ? 1 : toInt(source.width() / double(frameWidth));
  const std::int32_t rows = frameHeight == 0 ? 1 : toInt(source.height() / double(frameHeight));
  // Replaced only after the counts are taken, because the 0 is what marks a single frame.
  if (frameWidth == 0) frameWidth = source.width();
  if (frameHeight == 0) frameHeight = source.height();
  auto result = make<BitmapData>(source.width() + cols * spacingX,
                                 source.height() + rows * spacingY, true, 0u);
  result->lock();
  for (std::int32_t i = 0; i < cols; ++i)
    for (std::int32_t j = 0; j < rows; ++j)
      result->copyPixels(
          source, platform::Rectangle(i * frameWidth, j * frameHeight, frameWidth, frameHeight),
          platform::Point(i * (frameWidth + spacingX), j * (frameHeight + spacingY)));
  result->unlock();
  return result;
}

}  // namespace

Ref<CachedGraphics> BitmapFrontEnd::addWithSpaces(const Dynamic& graphic, std::int32_t frameWidth,
                                                  std::int32_t frameHeight, std::int32_t spacingX,
                                                  std::int32_t spacingY, bool unique,
                                                  const std::string& key) {
  if (graphic.isNull()) return nullptr;
  // One positive dimension is enough; respaced treats a 0 in the other as the full side.
  const bool framed = frameWidth > 0 || frameHeight > 0;

  CachedGraphics* cached = nullptr;
  const Class* bitmapClass = nullptr;
  BitmapData* bitmapData = nullptr;
  TextureRegion* textureRegion = nullptr;
  const std::string* path = nullptr;
  Object* object = graphic.isObject() ? graphic.asObject() : nullptr;
  // An existing entry is handed back as it is, and a key argument is ignored, unless a unique or
  // framed copy is wanted. In that case its bitmap becomes the source of a new entry.
  if ((cached = dynamic_cast<CachedGraphics*>(object))) {
    if (!unique && !framed) return Ref<CachedGraphics>(cached);
  } else if (graphic.isClass()) {
    bitmapClass = graphic.asClass();
  } else if ((bitmapData = dynamic_cast<BitmapData*>(object))) {
  } else if ((textureRegion = dynamic_cast<TextureRegion*>(object))) {
    // A region without its graphics entry has neither a key nor a bitmap to offer.
    if (!textureRegion->data) return nullptr;
  } else if (graphic.isString()) {
    path = &graphic.asString();
  } else {
    return nullptr;
  }

  // Keeps differently framed copies of one image apart: "hero.png" with 16 by 16 frames and
  // spacing 1 gets the key "hero.pngFrameSize:16_16_Spacing:1_1".
  std::string suffix;
  if (framed)
    suffix = "FrameSize:" + formatInt(frameWidth) + "_" + formatInt(frameHeight) +
             "_Spacing:" + formatInt(spacingX) + "_" + formatInt(spacingY);
  std::string k = key;
  // A given key is used as it stands, without suffix or number, so an entry already under it is
  // returned whatever the graphic and the unique flag say.
  if (k.empty()) {
    if (cached)
      k = cached->key;
    else if (bitmapClass)
      k = bitmapClass->name();
    else if (bitmapData)
      k = unique ? "pixels" : getCacheKeyFor(bitmapData);
    else if (textureRegion)
      k = textureRegion->data->key;
    else
      k = *path;
    // Reached, for one, by a bitmap the cache does not hold yet, for which getCacheKeyFor gives an
    // empty key.
    if (k.empty()) k = getUniqueKey();
    k += suffix;
    // Done after the suffix is added, so that the complete key is the one tested: with "hero.png"
    // taken, the copy becomes "hero.png0".
    if (unique) k = getUniqueKey(k);
  }
  if (checkCache(k)) return _cache.at(k);

  Ref<BitmapData> bitmap;
  if (cached)
    bitmap = cached->bitmap;
  else if (bitmapClass)
    bitmap = Ref<BitmapData>(dynamic_cast<BitmapData*>(bitmapClass->create().get()));
  else if (bitmapData)
    bitmap = Ref<BitmapData>(bitmapData);
  else if (textureRegion)
    bitmap = textureRegion->data->bitmap;
  else
    bitmap = loadAsset(*path);
  // Nothing to show (a missing file, a class that makes no bitmap): nothing
  // is cached, and the caller keeps what it had.
  if (!bitmap) return nullptr;
  // The spaced copy is stored in place of the source, which is left unchanged.
  if (framed) bitmap = respaced(*bitmap, frameWidth, frameHeight, spacingX, spacingY);
  // A clone, so that drawing on the unique entry does not alter the bitmap it came from.
  if (unique) bitmap = bitmap->clone();

  auto entry = make<CachedGraphics>(k, bitmap);
  // Only a shared entry records the class or path it was made from.
  if (!unique) {
    if (bitmapClass) entry->assetsClass = bitmapClass;
    if (path) entry->assetsKey = *path;
  }
  _cache[k] = entry;
  return entry;
}

Ref<CachedGraphics> BitmapFrontEnd::create(std::int32_t width, std::int32_t height,
                                           std::int32_t color, bool unique,
                                           const std::string& key) {
  std::string k = key;
  if (k.empty()) {
    // The color is written as a signed number: a 100 by 50 bitmap in 0xFFFF0000 gets the key
    // "100x50:-65536".
    k = formatInt(width) + "x" + formatInt(height) + ":" + formatInt(color);
    // The unique flag counts only when no key is given.
    if (unique && checkCache(k)) k = getUniqueKey(k);
  }
  // Under a taken key the existing entry is returned, and the size and color asked for are not
  // compared with it.
  if (!checkCache(k))
    _cache[k] = make<CachedGraphics>(
        k, make<BitmapData>(width, height, true, static_cast<std::uint32_t>(color)));
  return _cache.at(k);
}

Ref<CachedGraphics> BitmapFrontEnd::get(const std::string& key) const {
  auto found = _cache.find(key);
  return found != _cache.end() ? found->second : nullptr;
}

bool BitmapFrontEnd::checkCache(const std::string& key) const {
  auto found = _cache.find(key);
  // A key stored with a null entry counts as free, so it can be filled again.
  return found != _cache.end() && found->second;
}

// Compares the bitmap's identity, not its pixels, and walks the cache until it finds a match.
std::string BitmapFrontEnd::getCacheKeyFor(const BitmapData* bitmap) const {
  for (const auto& [key, entry] : _cache)
    if (entry && entry->bitmap.get() == bitmap) return key;
  return "";
}

std::string BitmapFrontEnd::getUniqueKey(const std::string& baseKey) const {
  const std::string base = baseKey.empty() ? "pixels" : baseKey;
  // The bare base comes first whenever it is free, even if numbered keys were handed out before.
  if (!checkCache(base)) return base;
  // The search goes on from the last number found taken, so a run of unique
  // keys costs constant time each, not one more lookup per key made before.
  std::int32_t& next = _uniqueNext[base];
  // A new base starts at 0, so the keys run "pixels", "pixels0", "pixels1". Nothing is reserved:
  // the counter stays on the key it returns, and a second call before that key is stored gives the
  // same one.
  for (;; ++next) {
    std::string k = base + formatInt(next);
    if (!checkCache(k)) return k;
  }
}

void BitmapFrontEnd::remove(const std::string& key) {
  if (key.empty()) return;
  auto found = _cache.find(key);
  if (found == _cache.end()) return;
  // This reference keeps the entry alive past the erase. destroy runs last, when the cache no
  // longer offers the entry to anyone.
  Ref<CachedGraphics> entry = found->second;
  removeFromPlatformCache(key);
  _cache.erase(found);
  if (entry) entry->destroy();
}

// Images are read straight from their files, so the platform holds no copy
// of its own to drop.
void BitmapFrontEnd::removeFromPlatformCache(const std::string&) {}

namespace {
// Erasing from or adding to an unordered map can invalidate the iterators of a loop over it, so
// callers loop over this copy and look each key up again.
std::vector<std::string> keysOf(const std::unordered_map<std::string, Ref<CachedGraphics>>& m) {
  std::vector<std::string> keys;
  keys.reserve(m.size());
  for (const auto& [key, entry] : m) keys.push_back(key);
  return keys;
}
}  // namespace

void BitmapFrontEnd::clearCache() {
  // Numbering starts over at 0; keys of entries that persist are still skipped, because the search
  // tests each one.
  _uniqueNext.clear();
  for (const std::string& key : keysOf(_cache)) {
    // Looked up afresh, since destroying an earlier entry may have changed the cache.
    auto found = _cache.find(key);
    if (found == _cache.end() || !found->second || found->second->persist) continue;
    Ref<CachedGraphics> entry = found->second;
    removeFromPlatformCache(key);
    _cache.erase(found);
    entry->destroy();
  }
}

void BitmapFrontEnd::clearUnused() {
  for (const std::string& key : keysOf(_cache)) {
    Ref<CachedGraphics> entry = get(key);
    // An entry goes only if it has no users left, is not persistent and is marked to be destroyed
    // when unused. Entries are stored under their own key, so entry->key names the same slot.
    if (entry && entry->useCount <= 0 && !entry->persist && entry->destroyOnNoUse)
      remove(entry->key);
  }
}

void BitmapFrontEnd::dumpCache() {
  for (const std::string& key : keysOf(_cache))
    if (Ref<CachedGraphics> entry = get(key); entry && entry->get_canBeDumped()) entry->dump();
}

void BitmapFrontEnd::onContext() {
  for (const std::string& key : keysOf(_cache))
    if (Ref<CachedGraphics> entry = get(key); entry && entry->isDumped) entry->onContext();
}

// Made on the first request and kept outside _cache, so clearCache and clearUnused do not reach
// it. The pointer is borrowed: this object stays the owner.
CachedGraphics* BitmapFrontEnd::get_whitePixel() {
  if (!_whitePixel) {
    _whitePixel =
        make<CachedGraphics>("whitePixel", make<BitmapData>(2, 2, true, 0xFFFFFFFFu), true);
    _whitePixel->get_tilesheet()->tileSheet->addTileRectID(platform::Rectangle(0, 0, 1, 1),
                                                           platform::Point(0, 0));
  }
  return _whitePixel.get();
}

Ref<BitmapData> BitmapFrontEnd::loadAsset(const std::string& path) {
  return platform::Assets::getBitmapData(path);
}

// The values in braces are the defaults of the trailing parameters and repeat those in the header,
// so the two have to be changed together.
void BitmapFrontEnd::registerClass() {
  ClassBuilder<BitmapFrontEnd>("gx.system.frontEnds.BitmapFrontEnd")
      .constructor<>()
      .method("add", &BitmapFrontEnd::add, {false, ""})
      .method("addWithSpaces", &BitmapFrontEnd::addWithSpaces, {1, 1, false, ""})
      .method("create", &BitmapFrontEnd::create, {false, ""})
      .method("get", &BitmapFrontEnd::get)
      .method("checkCache", &BitmapFrontEnd::checkCache)
      .method("getUniqueKey", &BitmapFrontEnd::getUniqueKey, {"pixels"})
      .method("remove", &BitmapFrontEnd::remove)
      .method("clearCache", &BitmapFrontEnd::clearCache)
      .method("clearUnused", &BitmapFrontEnd::clearUnused)
      .method("dumpCache", &BitmapFrontEnd::dumpCache)
      .method("onContext", &BitmapFrontEnd::onContext)
      .accessor("whitePixel", &BitmapFrontEnd::get_whitePixel, nullptr);
}

}  // namespace gx::system::frontEnds
