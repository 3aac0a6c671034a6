#pragma once

#include <cstdint>
#include <string>

#include "platform/BitmapData.h"

namespace gx::system::debug {

// The debugger window's resize grip: 10 x 10, diagonal lines of a white
// pixel beside a black one at alpha 166 filling the lower right triangle,
// on a transparent ground. Whatever size is asked, the result is that image.
class GraphicWindowHandle : public platform::BitmapData {
  GX_CLASS(GraphicWindowHandle, platform::BitmapData)
 public:
  static constexpr std::int32_t SIZE = 10;
  // The name the image is carried under.
  static inline const std::string resourceName = "gx.system.debug._Window.GraphicWindowHandle";

  void construct(std::int32_t width = 0, std::int32_t height = 0, bool transparent = true,
                 std::uint32_t fillColor = 0xFFFFFFFFu);

  static void registerClass();
};

}  // namespace gx::system::debug
