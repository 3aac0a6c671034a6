/*
 * Clips ears: a list of point indices stands for what is left of the outline, and each pass
 * removes one of them or ends in a fan, so the loop must finish. The sign of the outline's area
 * lets the same ear tests serve both windings, and triangles keep the outline's point order.
 */
#include "platform/Triangulator.h"

#include <cmath>

namespace platform {

namespace {

// Twice the signed area of triangle a, b, c: (0,0), (1,0), (0,1) gives 1, and swapping two points
// gives -1.
double cross(const std::vector<double>& p, int a, int b, int c) {
  return (p[2 * b] - p[2 * a]) * (p[2 * c + 1] - p[2 * a + 1]) -
         (p[2 * b + 1] - p[2 * a + 1]) * (p[2 * c] - p[2 * a]);
}

// A point exactly on an edge gives 0 there and so does not block an ear.
bool strictlyInside(const std::vector<double>& p, int q, int a, int b, int c, double sign) {
  return cross(p, a, b, q) * sign > 0 && cross(p, b, c, q) * sign > 0 &&
         cross(p, c, a, q) * sign > 0;
}

}  // namespace

std::vector<int> Triangulator::triangulate(const std::vector<double>& xy) {
  std::vector<int> out;
  int n = static_cast<int>(xy.size() / 2);
  if (n < 3) return out;
  double area = 0;
  // Shoelace sum with j one point behind i, starting at the last; a unit square gives 2 or -2 by
  // winding.
  for (int i = 0, j = n - 1; i < n; j = i++)
    area += xy[2 * j] * xy[2 * i + 1] - xy[2 * i] * xy[2 * j + 1];
  if (area == 0) return out;
  double sign = area > 0 ? 1 : -1;
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = i;
  out.reserve(static_cast<size_t>(n - 2) * 3);
  while (v.size() > 3) {
    int m = static_cast<int>(v.size());
    bool cut = false;
    for (int i = 0; i < m && !cut; ++i) {
      int a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
      // A reflex or straight corner cannot be an ear.
      if (cross(xy, a, b, c) * sign <= 0) continue;
      bool empty = true;
      for (int k = 0; k < m && empty; ++k) {
        int q = v[k];
        if (q == a || q == b || q == c) continue;
        if (strictlyInside(xy, q, a, b, c, sign)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      v.erase(v.begin() + i);
      cut = true;
    }
    if (cut) continue;
    // No ear: drop a point where the outline runs straight on, or give up
    // on the rest with a fan (only a self-crossing outline gets here).
    for (int i = 0; i < m && !cut; ++i) {
      int a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
      if (std::fabs(cross(xy, a, b, c)) < 1e-12) {
        v.erase(v.begin() + i);
        cut = true;
      }
    }
    if (cut) continue;
    // Four points left give (0,1,2) and (0,2,3), as positions in v.
    for (int i = 1; i + 1 < m; ++i) out.insert(out.end(), {v[0], v[i], v[i + 1]});
    return out;
  }
  if (std::fabs(cross(xy, v[0], v[1], v[2])) > 0) out.insert(out.end(), {v[0], v[1], v[2]});
  return out;
}

}  // namespace platform
