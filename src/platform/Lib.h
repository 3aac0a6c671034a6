#pragma once

#include <cstdint>

namespace platform {

// Process-wide services of the display platform.
class Lib {
 public:
  // Milliseconds since the program started, as an integer.
  static std::int32_t getTimer();
};

}  // namespace platform
