#pragma once

#include <cstdint>

#include "platform/BitmapData.h"

namespace gx::input::mouse {

// The engine's built-in cursor: a 24 x 32 arrow with a dark outline and a
// lighter shaded fill, its tip at the top-left pixel (the hot spot is the
// bitmap's origin). Whatever size is asked, the result is that image.
class GraphicCursor : public platform::BitmapData {
  GX_CLASS(GraphicCursor, platform::BitmapData)
 public:
  static constexpr std::int32_t WIDTH = 24;
  static constexpr std::int32_t HEIGHT = 32;

  void construct(std::int32_t width = 0, std::int32_t height = 0, bool transparent = true,
                 std::uint32_t fillColor = 0xFFFFFFFFu);

  static void registerClass();
};

}  // namespace gx::input::mouse
