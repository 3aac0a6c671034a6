/*
 * Replaces the program's global new and delete so that heap use can be measured. The operators all
 * go through allocate and release, which keep the byte totals current at all times, while the
 * allocation tally moves only between start and stop.
 */
#include "support/AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
std::int64_t allocations = 0;
bool counting = false;
std::int64_t inUse = 0;
std::int64_t peak = 0;

void* allocate(std::size_t size) {
  // A request for 0 bytes asks for 1, since malloc(0) may return null and would then be taken for
  // exhaustion.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (counting) ++allocations;
  inUse += static_cast<std::int64_t>(malloc_usable_size(p));
  if (inUse > peak) peak = inUse;
  return p;
}

void release(void* p) noexcept {
  if (!p) return;
  // The size must be read before free, while the block is still valid.
  inUse -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

namespace bench {

void AllocationCounter::start() {
  allocations = 0;
  counting = true;
}

std::int64_t AllocationCounter::stop() {
  counting = false;
  return allocations;
}

std::int64_t AllocationCounter::count() {
  return allocations;
}

std::int64_t AllocationCounter::bytesInUse() {
  return inUse;
}

std::int64_t AllocationCounter::peakBytes() {
  return peak;
}

void AllocationCounter::resetPeak() {
  peak = inUse;
}

}  // namespace bench

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}
