#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPoint.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {

// One picture of a texture atlas as its description gives it.
class TextureAtlasFrame : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(TextureAtlasFrame, Object)
 public:
  // Empties the record; its points are dropped, not put back in the pool.
  void destroy() override;

  static void registerClass();

  // The picture's file name; empty when the description gives none.
  std::string name;
  // The area in the atlas image as stored: as wide as the picture is tall
  // when rotated.
  std::optional<platform::Rectangle> frame;
  // Stored a quarter turn clockwise.
  bool rotated = false;
  // Transparent borders were cut off.
  bool trimmed = false;
  // The picture's size before trimming.
  Ref<GxPoint> sourceSize;
  // Where the stored part sits in the untrimmed picture.
  Ref<GxPoint> offset;
  // -90 when rotated, else 0.
  std::int32_t additionalAngle = 0;
};

}  // namespace gx::util::loaders
