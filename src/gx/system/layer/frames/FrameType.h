#pragma once

namespace gx::system::layer::frames {

// How a frame's picture is stored on its sheet: upright, or turned a quarter
// turn clockwise (the rectangle's width is then the picture's height).
enum class FrameType { REGULAR, ROTATED };

}  // namespace gx::system::layer::frames
