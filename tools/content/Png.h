#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Encodes 8-bit RGBA PNG files. The bytes depend only on the pixels (fixed
// filter choice, fixed compression level, no time or text chunks), so the
// same picture always gives the same file.
class Png {
 public:
  static std::string encode(int width, int height, const std::vector<std::uint32_t>& argb);
};

}  // namespace content
