#pragma once

namespace platform {

// Options of Graphics::lineStyle. Lines always scale with their transform,
// round caps are drawn square and joints are the overlap of the segments'
// square ends, so only CapsStyle::NONE changes what is drawn.
enum class LineScaleMode { NORMAL, NONE, HORIZONTAL, VERTICAL };
enum class CapsStyle { ROUND, NONE, SQUARE };
enum class JointStyle { ROUND, BEVEL, MITER };

// Options of Graphics::beginGradientFill: linear gradients whose ends are
// padded with the first and last colour, mixed in sRGB (RGB) or in linear
// light (LINEAR_RGB).
enum class GradientType { LINEAR };
enum class SpreadMethod { PAD };
enum class InterpolationMethod { RGB, LINEAR_RGB };

}  // namespace platform
