#pragma once

#include <cstdint>

namespace gx {

// The engine's global access point: static members only. Front ends and
// inputs join as their classes are built.
class GxG {
 public:
  GxG() = delete;

  static inline bool autoPause = true;
  static inline bool fixedTimestep = true;
  // Factor applied to elapsed.
  static inline double timeScale = 1.0;
  // Depth setting of the quad tree used by overlap.
  static inline std::int32_t worldDivisions = 6;
  static inline std::int32_t drawFramerate = 0;
  // Seconds of game time in the current step.
  static inline double elapsed = 0;
  // Cap (before timeScale) of elapsed with variable steps.
  static inline double maxElapsed = 0.1;
  // Logical game size in pixels.
  static inline std::int32_t width = 0;
  static inline std::int32_t height = 0;
  static inline bool fullscreen = false;
};

}  // namespace gx
