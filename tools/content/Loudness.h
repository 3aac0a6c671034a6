#pragma once

// How loud a sound is and how far its middle sits off zero: the content tool
// sets both for every sound, and the asset audit measures the committed
// files with the same functions. Header only, so the audit needs nothing of
// the tool but this file.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace content::loudness {

// Themes play for minutes, so their loudness is the RMS level of the whole
// piece; an effect is heard in its loudest moment, so its loudness is the
// RMS level of its loudest 300 ms (the whole sound when shorter). Both in
// dB relative to a full-scale square wave (dBFS).
constexpr double THEME_DB = -18;
constexpr double EFFECT_DB = -16;
// What the audit accepts around each target; encoding moves a sound's level
// by a few tenths of a decibel.
constexpr double TOLERANCE_DB = 1.0;
// The largest mean sample value the audit accepts.
constexpr double MAX_DC = 0.01;
constexpr double EFFECT_WINDOW_SECONDS = 0.3;
// The ceiling for peaks after the level is set.
constexpr double PEAK = 0.97;

inline double dcOffset(const std::vector<float>& s) {
  if (s.empty()) return 0;
  double sum = 0;
  for (float v : s) sum += v;
  return sum / static_cast<double>(s.size());
}

inline double toDb(double rms) {
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

inline double rmsDb(const std::vector<float>& s) {
  if (s.empty()) return -200;
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return toDb(std::sqrt(sum / static_cast<double>(s.size())));
}

// The RMS level of the loudest window of `seconds`, stepped by a tenth of it.
inline double loudestWindowDb(const std::vector<float>& s, int rate, double seconds) {
  const auto window = static_cast<std::size_t>(seconds * rate);
  if (s.size() <= window) return rmsDb(s);
  std::vector<double> squares(s.size() + 1, 0);
  for (std::size_t i = 0; i < s.size(); ++i)
    squares[i + 1] = squares[i] + static_cast<double>(s[i]) * s[i];
  const std::size_t stride = std::max<std::size_t>(1, window / 10);
  double best = 0;
  for (std::size_t at = 0; at + window <= s.size(); at += stride)
    best = std::max(best, squares[at + window] - squares[at]);
  return toDb(std::sqrt(best / static_cast<double>(window)));
}

inline double loudnessDb(const std::vector<float>& s, int rate, bool theme) {
  return theme ? rmsDb(s) : loudestWindowDb(s, rate, EFFECT_WINDOW_SECONDS);
}

inline double targetDb(bool theme) {
  return theme ? THEME_DB : EFFECT_DB;
}

}  // namespace content::loudness
