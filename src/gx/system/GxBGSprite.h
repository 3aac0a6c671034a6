#pragma once

#include "gx/GxSprite.h"
#include "platform/BitmapData.h"

namespace gx::system {

// The background of a sub-state: a one-pixel graphic of its own that, when
// drawn, covers the whole view of every camera with that pixel's colour,
// whatever the cameras' scroll. Its owner colours it by writing pixel (0, 0).
class GxBGSprite : public GxSprite {
  GX_CLASS(GxBGSprite, GxSprite)
 public:
  void construct();
  void destroy() override;
  // One record per visible camera: the 1 x 1 tile centred on the view and
  // scaled to its size. The sprite's alpha is not multiplied by the
  // camera's.
  void draw() override;

  static void registerClass();

  // The one-pixel bitmap (the cache entry's, as get_pixels gives it).
  Ref<platform::BitmapData> pixels;
};

}  // namespace gx::system
