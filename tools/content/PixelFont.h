#pragma once

#include <string>

#include "Canvas.h"

namespace content {

// A 5 x 7 capital-letter pixel font for logos and contact-sheet labels.
class PixelFont {
 public:
  static constexpr int W = 5, H = 7;
  // Width in pixels of the text at the given scale (1 px between letters).
  static int width(const std::string& text, int scale = 1);
  // Draws the text with its top-left corner at (x, y); lower case prints as
  // upper case and unknown characters as blanks.
  static void draw(Canvas& c, int x, int y, const std::string& text, int colour, int scale = 1);
};

}  // namespace content
