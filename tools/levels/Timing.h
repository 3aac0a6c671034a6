#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/InputPlan.h"

namespace levels {

// The lengths of a play's steps: the engine's fixed step of 16 ms, or the
// measured frames of a display, whole milliseconds repeating (16, 17, 17 on
// a 60 Hz display), as the game runs with the fixed step off.
//
// A plan's frames are 16 ms of the player's time each: frame f is held from
// 16 f ms on. A step reads the keys at its own time (the sum of the steps
// before it), holding every frame begun since the step before read them, so
// a short press is seen by one step at least however long the steps are;
// a step that begins no new frame holds the frame under way.
class Timing {
 public:
  // The length of a plan's frame.
  static constexpr int FRAME_MS = 16;

  // The engine's fixed step.
  static Timing fixed();
  // Displays of 60, 144 and 30 Hz.
  static Timing display60();
  static Timing display144();
  static Timing display30();
  // The two timings every level's solution must win under.
  static std::vector<Timing> proven();
  // By name: "16" (the fixed step) or lengths joined by "/" ("16/17/17");
  // none for anything else.
  static std::optional<Timing> named(const std::string& name);

  const std::string& name() const { return name_; }
  bool isFixed() const { return fixed_; }
  // The length of step n (from 0) in ms, and the time at which it reads the
  // keys (the lengths of the steps before it).
  int stepMs(long n) const;
  long startMs(long n) const;
  // The plan's frame under way when step n reads the keys.
  int frameAt(long n) const { return static_cast<int>(startMs(n) / FRAME_MS); }
  // Steps needed to run `seconds`.
  int stepsFor(double seconds) const;
  // The keys of a plan step by step under this timing.
  InputPlan stepsOf(const InputPlan& plan) const;

  bool operator==(const Timing& other) const { return name_ == other.name_; }

 private:
  Timing(std::string name, std::vector<int> lengths, bool fixed);

  std::string name_;
  std::vector<int> lengths_;
  int period_ = 0;
  bool fixed_ = false;
};

}  // namespace levels
