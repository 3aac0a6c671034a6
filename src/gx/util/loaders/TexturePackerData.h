#pragma once

#include <string>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/loaders/TextureAtlasFrame.h"
#include "platform/BitmapData.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {

// The description of a texture atlas: which rectangle of one image holds each
// packed picture. Read from a file (an outside input, so bounded and checked)
// in one of two forms:
//  - JSON, the packer's array form: {"frames": [{"filename": "a.png",
//    "frame": {"x", "y", "w", "h"}, "rotated": bool, "trimmed": bool,
//    "spriteSourceSize": {"x", "y", ...}, "sourceSize": {"w", "h"}}, ...]};
//    "w" and "h" of "frame" are the picture's size before turning. A number
//    that is missing or null reads as 0, a boolean as false (a number counts
//    as true when not 0), a file name as empty; other members are ignored.
//  - XML: <TextureAtlas><SubTexture name="a.png" x y width height frameX
//    frameY frameWidth frameHeight rotated="true"/>...</TextureAtlas>, with
//    width and height before turning, the picture's offset at (-frameX,
//    -frameY) and its untrimmed size frameWidth × frameHeight (width ×
//    height without them; trimmed when any is given).
// A description that cannot be used (missing, too large, neither form, a
// record without its parts or with an empty or out-of-range area) gives no
// frames: the reason is logged and kept in `error`, and a later parseData
// tries again.
class TexturePackerData : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(TexturePackerData, Object)
 public:
  static constexpr std::size_t MAX_TEXT_BYTES = 8u << 20;
  static constexpr std::size_t MAX_FRAMES = 65536;
  static constexpr int MAX_JSON_DEPTH = 32;

  // Paths of the description and of the atlas image; reads the description.
  void construct(std::string description, std::string assetName);

  // Reads the description once: nothing happens while frames are read or a
  // path is missing.
  void parseData();
  void destroy() override;

  // The records of a description's text, in order; throws gx::Error saying
  // what is wrong with it.
  static std::vector<Ref<TextureAtlasFrame>> parseDescription(const std::string& text);

  static void registerClass();

  std::vector<Ref<TextureAtlasFrame>> frames;
  std::string assetName;
  std::string description;
  // The atlas image, from the graphics cache.
  Ref<platform::BitmapData> asset;
  // Why the last reading failed; empty after a successful one.
  std::string error;
};

}  // namespace gx::util::loaders
