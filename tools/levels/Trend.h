#pragma once

#include <optional>
#include <vector>

#include "levels/Solution.h"

namespace levels {

// How the timing a level asks changes along the level order: the tightest
// window of each level's kept solution, and whether it narrows from one
// place to the next.
class Trend {
 public:
  // The narrowest window in frames of the replays the solution keeps for the
  // timings every level is proven under; none when none was measured.
  static std::optional<int> tightest(const Solution& solution);
  // Spearman's rank correlation of two series of the same length, ties
  // sharing their mean rank: +1 when y rises wherever x does, -1 when it
  // falls, 0 for series with no spread.
  static double spearman(const std::vector<double>& x, const std::vector<double>& y);
  // The correlation of the windows against their places (1, 2, ...),
  // skipping places without a window; 0 for fewer than two windows.
  static double alongOrder(const std::vector<std::optional<int>>& windows);
};

}  // namespace levels
