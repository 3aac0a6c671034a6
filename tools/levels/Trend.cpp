/*
 * Measures how tight a solution's timing is and whether that tightness follows the level order.
 * Windows are compared by rank instead of size, so one very wide window weighs no more than its
 * place among the others. Levels without a measured window drop out before ranking.
 */
#include "levels/Trend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "levels/Timing.h"

namespace levels {

namespace {

// Ranks from 1, ties sharing their mean rank.
std::vector<double> ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> out(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    // Positions i to j-1 hold equal values and share the mean of ranks i+1 to j: for 5, 3, 5 the
    // two fives get (1 + 3 + 1) / 2 = 2.5.
    for (std::size_t k = i; k < j; ++k) out[order[k]] = (static_cast<double>(i + j) + 1) / 2;
    i = j;
  }
  return out;
}

}  // namespace

std::optional<int> Trend::tightest(const Solution& solution) {
  std::optional<int> out;
  for (const Timing& timing : Timing::proven()) {
    const Solution::Entry* entry = solution.forTiming(timing);
    if (const auto w = entry ? entry->tightest() : std::nullopt)
      out = std::min(out.value_or(w->frames()), w->frames());
  }
  return out;
}

double Trend::spearman(const std::vector<double>& x, const std::vector<double>& y) {
  const std::vector<double> rx = ranks(x), ry = ranks(y);
  // Sharing mean ranks leaves their sum unchanged, so this mean holds for both series even with
  // ties.
  const double mean = (static_cast<double>(x.size()) + 1) / 2;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (rx[i] - mean) * (ry[i] - mean);
    sxx += (rx[i] - mean) * (rx[i] - mean);
    syy += (ry[i] - mean) * (ry[i] - mean);
  }
  // A constant series has zero spread, which would make the division 0 / 0.
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

double Trend::alongOrder(const std::vector<std::optional<int>>& windows) {
  std::vector<double> place, window;
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (windows[i]) {
      // The place keeps its gap when a level is skipped, though ranking then uses only the order.
      place.push_back(static_cast<double>(i + 1));
      window.push_back(*windows[i]);
    }
  return place.size() < 2 ? 0 : spearman(place, window);
}

}  // namespace levels
