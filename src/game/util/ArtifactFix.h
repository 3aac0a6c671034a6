#pragma once

#include <cstdint>
#include <string>

#include "gx/util/loaders/TextureRegion.h"
#include "platform/BitmapData.h"
#include "runtime/Dynamic.h"
#include "runtime/Ref.h"

namespace gx {
class GxSprite;
}

namespace game::util {

// Padded copies of sprite sheets. Scaled drawing samples a frame's border
// pixels together with the neighbouring frame's, which shows as thin lines;
// drawing from a copy in which every frame sits in its own cell, ringed by a
// one-pixel repeat of its own edge, keeps every sample inside the frame's
// colours. The copy is made once per sheet and cached under "fixed_" + the
// sheet's cache key.
class ArtifactFix {
 public:
  ArtifactFix() = delete;

  // The frames of the padded copy of graphic (anything the graphics cache
  // accepts) for w x h frames, numbered as in the source sheet. Null when the
  // graphic gives no bitmap.
  static gx::Ref<gx::util::loaders::TextureRegion> artifactFix(const gx::Dynamic& graphic,
                                                               std::int32_t w, std::int32_t h);
  // Writes the one-pixel ring around every frame of the target.
  static void placeSafePixelColumn(const platform::BitmapData& source, platform::BitmapData& target,
                                   std::int32_t w, std::int32_t h);
  // Copies every whole frame into its cell of the target.
  static void placeTiles(const platform::BitmapData& source, platform::BitmapData& target,
                         std::int32_t w, std::int32_t h);
  // The empty, transparent padded bitmap for a source of that size.
  static gx::Ref<platform::BitmapData> returnContainer(std::int32_t width, std::int32_t height,
                                                       std::int32_t w, std::int32_t h);
  static std::int32_t toNewCoord(std::int32_t index, std::int32_t frameSize, std::int32_t border);
  // Loads the sprite's graphic from the padded copy, animated, w x h frames.
  static void loadAnim(gx::GxSprite* sprite, const gx::Dynamic& graphic, std::int32_t w,
                       std::int32_t h, bool unique = false);
};

}  // namespace game::util
