/*
 * Pairs a cache entry with a region of its bitmap, settling the region's size when it is built.
 * clone() feeds the settled numbers back through construct(), so the copy shares the entry but has
 * a region of its own.
 */
#include "gx/util/loaders/TextureRegion.h"
#include "runtime/ClassBuilder.h"

namespace gx::util::loaders {

void TextureRegion::construct(Ref<CachedGraphics> data, std::int32_t startX, std::int32_t startY,
                              std::int32_t tileWidth, std::int32_t tileHeight,
                              std::int32_t spacingX, std::int32_t spacingY, std::int32_t width,
                              std::int32_t height) {
  this->data = std::move(data);
  // Read from the member, as the parameter has just been moved from. Without an entry or a bitmap,
  // a size that was not given becomes 0.
  platform::BitmapData* bitmap = this->data ? this->data->bitmap.get() : nullptr;
  if (width <= 0) width = bitmap ? bitmap->width() : 0;
  if (height <= 0) height = bitmap ? bitmap->height() : 0;
  region = make<system::layer::Region>(startX, startY, tileWidth, tileHeight, spacingX, spacingY,
                                       width, height);
}

// Needs a region, so it must not be called after destroy().
Ref<TextureRegion> TextureRegion::clone() const {
  const auto& r = *region;
  return make<TextureRegion>(data, r.startX, r.startY, r.tileWidth, r.tileHeight, r.spacingX,
                             r.spacingY, r.width, r.height);
}

void TextureRegion::destroy() {
  data = nullptr;
  region = nullptr;
}

void TextureRegion::registerClass() {
  ClassBuilder<TextureRegion>("gx.util.loaders.TextureRegion")
      .field("data", &TextureRegion::data)
      .field("region", &TextureRegion::region)
      .method("clone", &TextureRegion::clone)
      .method("destroy", &TextureRegion::destroy);
}

}  // namespace gx::util::loaders
