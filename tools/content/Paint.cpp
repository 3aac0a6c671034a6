/*
 * Stamps rows of letters onto a canvas, looking up each letter's colour in the role map and
 * skipping those with none.
 */
#include "Paint.h"

namespace content {

void paint(Canvas& c, int x, int y, const std::vector<std::string>& rows, const Roles& roles,
           bool flipX) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const std::string& r = rows[j];
    for (std::size_t i = 0; i < r.size(); ++i) {
      auto it = roles.find(r[i]);
      if (it == roles.end() || it->second == CLEAR) continue;
      // Each row is mirrored within its own length, so in a three-letter row the first letter
      // lands at x + 2. Rows of unequal length would lose their alignment when flipped.
      int px = flipX ? x + static_cast<int>(r.size() - 1 - i) : x + static_cast<int>(i);
      c.set(px, y + static_cast<int>(j), it->second);
    }
  }
}

}  // namespace content
