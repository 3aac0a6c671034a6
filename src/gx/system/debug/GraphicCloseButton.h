#pragma once

#include <cstdint>
#include <string>

#include "platform/BitmapData.h"

namespace gx::system::debug {

// The debugger window's close icon: an 8 x 8 white X with soft edges on a
// transparent ground. Whatever size is asked, the result is that image.
class GraphicCloseButton : public platform::BitmapData {
  GX_CLASS(GraphicCloseButton, platform::BitmapData)
 public:
  static constexpr std::int32_t SIZE = 8;
  // The name the image is carried under.
  static inline const std::string resourceName = "gx.system.debug._Window.GraphicCloseButton";

  void construct(std::int32_t width = 0, std::int32_t height = 0, bool transparent = true,
                 std::uint32_t fillColor = 0xFFFFFFFFu);

  static void registerClass();
};

}  // namespace gx::system::debug
