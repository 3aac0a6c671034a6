#pragma once

#include <cstdint>
#include <cstdlib>

namespace testsupport {

// Whether two 0xAARRGGBB colours agree to within tolerance on every channel:
// renderers may round a colour product a little differently.
inline bool near(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((got >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

// near on the colour alone, whatever the alphas.
inline bool nearRgb(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
  return near(got | 0xFF000000u, want | 0xFF000000u, tolerance);
}

}  // namespace testsupport
