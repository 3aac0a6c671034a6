#pragma once

#include <cstdint>

#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/Ref.h"

namespace gx {
class GxCamera;
class GxSprite;
}  // namespace gx
namespace gx::group {
class GxGroup;
}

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

  // Four invisible wall blocks, left, right, top and bottom, just outside
  // the camera's view (CAMERA_WALL_OUTSIDE) or along its inside edges
  // (CAMERA_WALL_INSIDE), thickness pixels thick; the side walls stop one
  // thickness short of the top and bottom. With adjustWorldBounds the world
  // bounds become the area the walls enclose. Any other placement gives an
  // empty group and leaves the world bounds alone. A wall is at least one
  // pixel in each direction.
  static Ref<group::GxGroup> createCameraWall(GxCamera* camera, std::int32_t placement,
                                              std::int32_t thickness,
                                              bool adjustWorldBounds = false);

  static inline platform::Point pointA, pointB;
  static inline platform::Point centerA, centerB;
  static inline platform::Matrix matrixA, matrixB;
  static inline platform::Matrix testMatrix;
  static inline platform::Rectangle boundsA, boundsB;
};

}  // namespace gx::util
