#pragma once

#include <cstdint>

namespace bench {

// Counts the heap allocations made through operator new while counting is
// on, and the bytes held through it at any time. The replacement operators
// live in AllocationCounter.cpp, apart from the benchmarks, so no optimiser
// pairs an inlined free with a new expression.
class AllocationCounter {
 public:
  // Starts counting from 0.
  static void start();
  // Stops counting; the allocations made since start.
  static std::int64_t stop();
  // Allocations so far, counting or not.
  static std::int64_t count();

  // Bytes held through operator new now (as the allocator sizes them).
  static std::int64_t bytesInUse();
  // The most bytes held since the last resetPeak.
  static std::int64_t peakBytes();
  static void resetPeak();
};

}  // namespace bench
