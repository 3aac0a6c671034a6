#pragma once

#include <cstdint>

#include "gx/runtime/Runtime.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

namespace gx {
class GxCamera;
class GxSprite;
}  // namespace gx

namespace gx::util {

// Collision questions that bounding boxes cannot answer: whether two sprites
// touch where both are opaque enough (turned sprites included), and whether
// a point hits an opaque pixel of a sprite. Game thread only: the scratch
// objects are class-wide.
class GxCollision {
 public:
  GxCollision() = delete;

  static constexpr std::int32_t CAMERA_WALL_OUTSIDE = 0;
  static constexpr std::int32_t CAMERA_WALL_INSIDE = 1;

  // True when some pixel where the two frames overlap on screen (for the
  // camera, GxG::camera when null) has alpha of at least alphaTolerance in
  // both, each frame as its sprite shows it. When either sprite is turned,
  // each frame is first drawn turned about its origin into a scratch bitmap
  // covering the square it can sweep. Places outside a frame read as
  // transparent.
  static bool pixelPerfectCheck(GxSprite* contact, GxSprite* target,
                                std::int32_t alphaTolerance = 1, GxCamera* camera = nullptr);
  // Whether (x, y) lies in the target's box (edges included) on a pixel
  // whose alpha, with the sprite's alpha, is at least alphaTolerance. Angle,
  // scale, offset and scroll play no part.
  static bool pixelPerfectPointCheck(std::int32_t pointX, std::int32_t pointY, GxSprite* target,
                                     std::int32_t alphaTolerance = 1);

  static inline platform::Point pointA, pointB;
  static inline platform::Point centerA, centerB;
  static inline platform::Matrix matrixA, matrixB;
  static inline platform::Matrix testMatrix;
  static inline platform::Rectangle boundsA, boundsB;
};

}  // namespace gx::util
