#pragma once

#include <cstdint>

namespace bench {

// Counts the heap allocations made through operator new while counting is
// on. The replacement operators live in AllocationCounter.cpp, apart from the
// benchmarks, so no optimiser pairs an inlined free with a new expression.
class AllocationCounter {
 public:
  // Starts counting from 0.
  static void start();
  // Stops counting; the allocations made since start.
  static std::int64_t stop();
  // Allocations so far, counting or not.
  static std::int64_t count();
};

}  // namespace bench
