#pragma once

#include <vector>

namespace platform {

// Cuts a simple polygon (convex or concave, either winding) into triangles.
class Triangulator {
 public:
  // xy holds the outline's points, x and y interleaved; the result holds
  // three point indices per triangle. Fewer than 3 points give none; a
  // self-crossing outline still gives triangles, not necessarily the right
  // ones.
  static std::vector<int> triangulate(const std::vector<double>& xy);
};

}  // namespace platform
