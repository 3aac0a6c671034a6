#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::int64_t allocations = 0;
bool counting = false;

void* allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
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

}  // namespace bench

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
