#pragma once

#include <cstddef>
#include <string>

namespace platform {

// UTF-8 text and the code points it holds.
class Utf8 {
 public:
  Utf8() = delete;

  // The code points of the text; malformed bytes read as U+FFFD, one per
  // byte.
  static std::u32string decode(const std::string& s);
  // The UTF-8 form of n code points.
  static std::string encode(const char32_t* p, std::size_t n);
};

}  // namespace platform
