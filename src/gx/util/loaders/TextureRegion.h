#pragma once

#include <cstdint>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/Region.h"
#include "gx/util/loaders/CachedGraphics.h"

namespace gx::util::loaders {

// A cache entry paired with a region of its bitmap, usable as a graphic.
class TextureRegion : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(TextureRegion, Object)
 public:
  // A width or height of 0 or less covers the entry's bitmap.
  void construct(Ref<CachedGraphics> data, std::int32_t startX = 0, std::int32_t startY = 0,
                 std::int32_t tileWidth = 0, std::int32_t tileHeight = 0, std::int32_t spacingX = 0,
                 std::int32_t spacingY = 0, std::int32_t width = 0, std::int32_t height = 0);
  Ref<TextureRegion> clone() const;
  // Drops both references without destroying them.
  void destroy() override;

  static void registerClass();

  Ref<CachedGraphics> data;
  Ref<system::layer::Region> region;
};

}  // namespace gx::util::loaders
