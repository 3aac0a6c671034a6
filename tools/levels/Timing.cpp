/*
 * Turns a repeating cycle of step lengths into the clock of a play, and re-times a plan of 16 ms
 * frames to the steps of that clock. A timing is built from one fixed length or parsed from its
 * name. The start time of a step is the base for the rest: frame lookup, step counts and the
 * conversion of a plan derive from it.
 */
#include "levels/Timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <utility>

#include "runtime/Num.h"

namespace levels {

namespace {

// Longer steps than the engine's cap on a step's time are cut to it anyway.
constexpr int LONGEST_STEP_MS = 100;

std::optional<int> lengthOf(const std::string& piece) {
  if (piece.empty() || piece.size() > 3) return std::nullopt;
  if (!std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int ms = gx::parseDecimalIntPrefix(piece);
  if (ms < 1 || ms > LONGEST_STEP_MS) return std::nullopt;
  return ms;
}

}  // namespace

// The sum reads the member lengths_, so lengths_ must stay declared before period_.
Timing::Timing(std::string name, std::vector<int> lengths, bool fixed)
    : name_(std::move(name)),
      lengths_(std::move(lengths)),
      period_(std::accumulate(lengths_.begin(), lengths_.end(), 0)),
      fixed_(fixed) {}

Timing Timing::fixed() {
  return Timing("16", {FRAME_MS}, true);
}

Timing Timing::display60() {
  return *named("16/17/17");
}

Timing Timing::display144() {
  return *named("7/7/6");
}

Timing Timing::display30() {
  return *named("33/33/34");
}

std::vector<Timing> Timing::proven() {
  return {fixed(), display60()};
}

std::optional<Timing> Timing::named(const std::string& name) {
  if (name == "16") return fixed();
  std::vector<int> lengths;
  std::istringstream in(name);
  for (std::string piece; std::getline(in, piece, '/');) {
    const std::optional<int> ms = lengthOf(piece);
    if (!ms) return std::nullopt;
    lengths.push_back(*ms);
  }
  // A trailing "/" leaves no empty piece to refuse.
  if (lengths.empty() || name.back() == '/') return std::nullopt;
  return Timing(name, std::move(lengths), false);
}

int Timing::stepMs(long n) const {
  const long size = static_cast<long>(lengths_.size());
  // The second modulo keeps the index in range for a negative n: -1 in a cycle of three gives 2.
  return lengths_[static_cast<std::size_t>(((n % size) + size) % size)];
}

long Timing::startMs(long n) const {
  if (n <= 0) return 0;
  const long size = static_cast<long>(lengths_.size());
  long ms = (n / size) * period_;
  for (long i = 0; i < n % size; ++i) ms += lengths_[static_cast<std::size_t>(i)];
  return ms;
}

int Timing::stepsFor(double seconds) const {
  // A day of play is more than any level asks; it keeps the count in range.
  constexpr double LONGEST_SECONDS = 86400;
  const double ms = std::ceil((seconds > 0 ? std::min(seconds, LONGEST_SECONDS) : 0) * 1000);
  const long size = static_cast<long>(lengths_.size());
  // Jumps over the whole cycles, then walks: 0.125 s under 16/17/17 starts at step 6 (100 ms) and
  // passes 116 to reach 133, so 8 steps.
  long n = static_cast<long>(ms / period_) * size;
  while (startMs(n) < ms) ++n;
  return static_cast<int>(n);
}

InputPlan Timing::stepsOf(const InputPlan& plan) const {
  InputPlan steps;
  for (long n = 0;; ++n) {
    const int first = n == 0 ? 0 : frameAt(n - 1) + 1;
    const int last = frameAt(n);
    // Both ends are tested because a short step may begin no frame: under 7/7/6, step 1 has first
    // 1 and last 0, and a plan one frame long is still held there.
    if (first >= plan.length() && last >= plan.length()) break;
    std::uint8_t keys = 0;
    for (int f = first; f <= last; ++f) keys |= plan.at(f);
    if (first > last) keys = plan.at(last);
    if (keys) steps.hold(static_cast<int>(n), 1, keys);
  }
  return steps;
}

}  // namespace levels
