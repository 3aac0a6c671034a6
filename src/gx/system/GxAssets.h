#pragma once

#include <string>

#include "platform/Graphics.h"

namespace gx::system {

// The engine's own assets: font names and the logo drawing.
class GxAssets {
 public:
  GxAssets() = delete;

  // Draws the engine's logo, five filled polygons filling a 100 x 100
  // square whose top-left corner is the origin; the graphics is not cleared.
  static void drawLogo(platform::Graphics& graphics);

  static inline const std::string FONT_DEFAULT = "Nokia Cellphone FC Small";
  static inline const std::string FONT_DEBUGGER = "Arial";
};

}  // namespace gx::system
