#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/Region.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/system/layer/frames/GxFrame.h"
#include "gx/system/layer/frames/GxSpriteFrames.h"

namespace gx::util::loaders {
class TextureAtlasFrame;
class TexturePackerData;
}  // namespace gx::util::loaders

namespace gx::system::layer {

// The tile sheet of one cached bitmap: it owns the platform sheet, and the
// frames and frame collections cut from the bitmap, cached by key so that
// every user of the same layout shares them. Made and destroyed by its cache
// entry; the bitmap belongs to the entry.
class TileSheetData : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(TileSheetData, Object)
 public:
  void construct(const Ref<platform::BitmapData>& bitmap);

  std::int32_t addTileRect(const platform::Rectangle& rect,
                           const std::optional<platform::Point>& point);
  static std::string getSpriteSheetFrameKey(const platform::Rectangle& rect,
                                            const platform::Point& point);
  Ref<frames::GxFrame> addSpriteSheetFrame(const platform::Rectangle& rect,
                                           const platform::Point& point);
  static std::string getKeyForSpriteSheetFrames(std::int32_t tileWidth, std::int32_t tileHeight,
                                                std::int32_t startX, std::int32_t startY,
                                                std::int32_t endX, std::int32_t endY,
                                                std::int32_t spacingX, std::int32_t spacingY,
                                                double centerX, double centerY);
  bool containsSpriteSheetFrames(std::int32_t tileWidth, std::int32_t tileHeight,
                                 std::int32_t startX, std::int32_t startY, std::int32_t endX,
                                 std::int32_t endY, std::int32_t spacingX, std::int32_t spacingY,
                                 double centerX, double centerY) const;
  // The region's tiles in row-major order, centred on point (each tile's
  // middle without one).
  Ref<frames::GxSpriteFrames> getSpriteSheetFrames(
      const Region& region, const std::optional<platform::Point>& point = std::nullopt);
  // The frame of an atlas record, made once per picture name: a frame
  // turned back upright when the record is rotated, centred on the middle
  // of its stored area.
  Ref<frames::GxFrame> addTexturePackerFrame(const util::loaders::TextureAtlasFrame& record);
  // Every picture of the atlas in description order, registered under the
  // atlas image's path; the description is read first when needed.
  Ref<frames::GxSpriteFrames> getTexturePackerFrames(util::loaders::TexturePackerData& data);
  bool containsFrame(const std::string& name) const;
  Ref<frames::GxFrame> getFrame(const std::string& name) const;
  // Drops every frame's pixel copies after the bitmap's pixels changed.
  void destroyFrameBitmapDatas();
  // Rebuilds the platform sheet on a new bitmap; frames keep their ids.
  void onContext(const Ref<platform::BitmapData>& bitmap);
  void destroy() override;

  static void registerClass();

  Ref<TileSheetExt> tileSheet;
  std::unordered_map<std::string, Ref<frames::GxSpriteFrames>> gxSpriteFrames;
  std::unordered_map<std::string, Ref<frames::GxFrame>> gxFrames;
  std::vector<std::string> frameNames;
  std::vector<Ref<frames::GxFrame>> framesArr;
  Ref<platform::BitmapData> bitmap;
};

}  // namespace gx::system::layer
