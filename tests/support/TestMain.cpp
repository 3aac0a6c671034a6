#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
int __sanitizer_get_ownership(const volatile void*);
}

namespace {

// SDL's software renderer makes a surface the size of each blended
// triangle's bounds, and frees it, every draw. The sanitizer's allocator maps
// every large block afresh, so those surfaces made up most of the sanitized
// tests' time. SDL's large blocks (pixels, which hold no pointers) come from
// the C library's own heap; the small ones stay with the sanitizer, which
// still sees what SDL's structures point at and reports what they leak.
constexpr std::size_t PIXELS_FROM = 64 * 1024;

void* sdlMalloc(std::size_t size) {
  return size >= PIXELS_FROM ? __libc_malloc(size) : malloc(size);
}

void* sdlCalloc(std::size_t count, std::size_t size) {
  return count * size >= PIXELS_FROM ? __libc_calloc(count, size) : calloc(count, size);
}

void* sdlRealloc(void* p, std::size_t size) {
  if (p && !__sanitizer_get_ownership(p)) return __libc_realloc(p, size);
  if (!p) return sdlMalloc(size);
  return realloc(p, size);
}

void sdlFree(void* p) {
  if (p && !__sanitizer_get_ownership(p))
    __libc_free(p);
  else
    free(p);
}

}  // namespace
#endif

// Each suite defines what must run before its tests (class registration).
void kestraneTestSetup();

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
  SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  // Tests open their windows without a display on purpose (SDL's dummy
  // driver); the few that check the refusal without this ask turn it off.
  setenv("KESTRANE_HEADLESS", "1", 0);
  kestraneTestSetup();
  return RUN_ALL_TESTS();
}
