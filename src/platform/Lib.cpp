#include "platform/Lib.h"

#include <chrono>

namespace platform {

std::int32_t Lib::getTimer() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return static_cast<std::int32_t>(
      duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace platform
