#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/Timing.h"

namespace levels {

// A level's kept solution as its file holds it: one replay that wins under
// every timing it names, or one replay per timing, each with the windows of
// its inputs once the solver has measured them.
//
//   timing 16 16/17/17          the timings the replay below wins under
//   window jump 90 3 5          an input: its key, first frame, and how many
//   window stop 175 0 2           frames earlier and later it still wins
//   1                           the engine's replay text, seed first
//   90k87:2m
//   ...
//   timing 33/33/34             another replay, for other timings
//   ...
//
// A file that starts with the replay itself (as every file did before
// timings were named) holds one replay for the fixed 16 ms step.
class Solution {
 public:
  // One input of a replay and the frames by which it may move and still win
  // (the other inputs re-timed near their own places).
  struct Window {
    std::string key;
    int frame = 0;
    int early = 0;
    int late = 0;
    // Frames in which the input may fall: early, its own, and late.
    int frames() const { return early + 1 + late; }
    bool operator==(const Window&) const = default;
  };
  struct Entry {
    std::vector<Timing> timings;
    std::vector<Window> windows;
    std::string replay;
    bool winsUnder(const Timing& timing) const;
    // The narrowest of the windows; none when none was measured.
    std::optional<Window> tightest() const;
  };

  static Solution read(const std::string& text);
  std::string text() const;
  // The replay kept for that timing; null when none names it.
  const Entry* forTiming(const Timing& timing) const;
  // The replay to try under a timing no replay may name (another display):
  // the one for that timing, else the one for the 60 Hz display, else the
  // first; null when there is none.
  const Entry* bestFor(const Timing& timing) const;
  // Keeps a replay for its timings; a replay kept before for one of them
  // stops naming it, and goes once it names none.
  void keep(Entry entry);

  std::vector<Entry> entries;
  // What could not be read: header lines that say nothing known, timings
  // that are no timing.
  std::vector<std::string> problems;
};

}  // namespace levels
