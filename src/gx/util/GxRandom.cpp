/*
 * Turns draws from one global generator state into ranged numbers, weighted choices and packed
 * colours. The ranged functions call generate and the others build on them, so the number and
 * order of draws decide what later calls return. Results also pass through shared static helpers,
 * which the next call overwrites.
 */
#include "gx/util/GxRandom.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "runtime/Num.h"

namespace gx::util {

std::int32_t GxRandom::intRanged(std::int32_t min, std::int32_t max,
                                 const std::vector<std::int32_t>& excludes) {
  // Equal bounds use no draw and skip the exclusions.
  if (min == max) return _intHelper = min;
  if (min > max) std::swap(min, max);
  // In double precision: the width of the whole Int range does not fit an Int.
  const double width = static_cast<double>(max) - min + 1;
  do {
    // For 1 to 6 the width is 6, and a state halfway through its range gives 0.5 * 6 + 1 = 4.
    // Flooring before toInt keeps negative ranges even. An excluded result costs another draw, and
    // the loop would not end if the whole range were excluded.
    _intHelper = toInt(std::floor(generate() / 2147483647.0 * width + min));
  } while (std::find(excludes.begin(), excludes.end(), _intHelper) != excludes.end());
  return _intHelper;
}

double GxRandom::floatRanged(double min, double max, const std::vector<double>& excludes) {
  if (min == max) return _floatHelper = min;
  if (min > max) std::swap(min, max);
  do {
    _floatHelper = generate() / 2147483647.0 * (max - min) + min;
  } while (std::find(excludes.begin(), excludes.end(), _floatHelper) != excludes.end());
  return _floatHelper;
}

bool GxRandom::chanceRoll(double chance) {
  // The roll lies in [0, 100), so a chance of 100 succeeds each time and 0 fails each time.
  return chance > floatRanged(0, 100);
}

std::int32_t GxRandom::sign(double chance) {
  return chanceRoll(chance) ? 1 : -1;
}

std::int32_t GxRandom::weightedPick(const std::vector<double>& weights) {
  double sum = 0;
  for (double w : weights) sum += w;
  _floatHelper = floatRanged(0, sum);
  const auto n = static_cast<std::int32_t>(weights.size());
  for (std::int32_t i = 0; i < n; ++i) {
    // Walks the weights, taking each off the roll. With 1, 3 and 6 and a roll of 3.5, the first
    // leaves 2.5, which is below 3, so index 1 is picked.
    if (weights[static_cast<std::size_t>(i)] > _floatHelper) return _intHelper = i;
    _floatHelper -= weights[static_cast<std::size_t>(i)];
  }
  // Nothing picked: stay inside the list rather than hand back a stale index.
  std::int32_t fallback = n - 1;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    if (weights[static_cast<std::size_t>(i)] > 0) {
      fallback = i;
      break;
    }
  }
  return _intHelper = fallback;
}

namespace {
std::int32_t clampByte(std::int32_t v) {
  return std::clamp(v, 0, 255);
}
}  // namespace

std::int32_t GxRandom::composeColor(std::int32_t alpha) {
  // An alpha of 1 is read as a fraction of 255 (opaque), as is 0.
  const auto a = static_cast<std::uint32_t>(alpha == 0 || alpha == 1 ? alpha * 255 : alpha);
  // Unsigned shifts let an alpha of 128 or more reach the top bit. Components must already be
  // within 0 to 255 or they would spill into their neighbours.
  return static_cast<std::int32_t>(a << 24 | static_cast<std::uint32_t>(_red) << 16 |
                                   static_cast<std::uint32_t>(_green) << 8 |
                                   static_cast<std::uint32_t>(_blue));
}

std::int32_t GxRandom::color(std::int32_t min, std::int32_t max, std::int32_t alpha,
                             bool greyScale) {
  min = clampByte(min);
  max = clampByte(max);
  alpha = clampByte(alpha);
  if (max < min) std::swap(min, max);
  _red = intRanged(min, max);
  _green = greyScale ? _red : intRanged(min, max);
  _blue = greyScale ? _red : intRanged(min, max);
  return composeColor(alpha);
}

std::int32_t GxRandom::colorExt(std::int32_t minR, std::int32_t maxR, std::int32_t minG,
                                std::int32_t maxG, std::int32_t minB, std::int32_t maxB,
                                std::int32_t minA, std::int32_t maxA) {
  // Tested before clamping, which would turn -1 into 0.
  if (minA == -1) minA = 255;
  if (maxA == -1) maxA = 255;
  _red = intRanged(clampByte(minR), clampByte(maxR));
  _green = intRanged(clampByte(minG), clampByte(maxG));
  _blue = intRanged(clampByte(minB), clampByte(maxB));
  _alpha = intRanged(clampByte(minA), clampByte(maxA));
  return composeColor(_alpha);
}

std::int32_t GxRandom::resetGlobalSeed() {
  if (_seedSource) return set_globalSeed(_seedSource());
  std::random_device source;
  const double unit = source() / 4294967296.0;  // [0, 1)
  // A result of 0 is possible and is raised to 1 by set_globalSeed.
  return set_globalSeed(toInt(unit * 2147483647));
}

void GxRandom::set_seedSource(std::function<std::int32_t()> source) {
  _seedSource = std::move(source);
}

void GxRandom::resetStatics() {
  _seedSource = nullptr;
  globalSeed = _internalSeed = 1;
  _intHelper = _intHelper2 = _intHelper3 = 0;
  _floatHelper = 0;
  _red = _green = _blue = _alpha = 0;
}

std::int32_t GxRandom::set_globalSeed(std::int32_t value) {
  // A state of 0 would multiply to 0 at every step and never leave it.
  if (value <= 0) value = 1;
  globalSeed = value;
  _internalSeed = value;
  return value;
}

}  // namespace gx::util
