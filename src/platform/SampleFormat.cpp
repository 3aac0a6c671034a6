/*
 * Converts stereo float frames to the device's sample layout. Matching layouts are only clipped
 * and copied; otherwise each sample becomes a 32-bit word whose bytes are written in the wanted
 * order.
 */
#include "platform/SampleFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

bool hostIsBigEndian() {
  const std::uint16_t probe = 1;
  std::uint8_t first = 0;
  std::memcpy(&first, &probe, 1);
  return first == 0;
}

}  // namespace

void SampleFormat::write(const float* stereo, int frames, std::uint8_t* out) const {
  if (isFloat && bits == 32 && channels == 2 && bigEndian == hostIsBigEndian()) {
    for (int i = 0; i < 2 * frames; ++i) {
      const float v = std::clamp(stereo[i], -1.0f, 1.0f);
      std::memcpy(out + 4 * i, &v, 4);
    }
    return;
  }
  const int bytes = bits / 8;
  const double full = std::ldexp(1.0, bits - 1);
  for (int f = 0; f < frames; ++f) {
    const float l = stereo[2 * f];
    const float r = stereo[2 * f + 1];
    for (int c = 0; c < channels; ++c) {
      const float v = std::clamp(channels == 1 ? (l + r) * 0.5f
                                 : c == 0      ? l
                                 : c == 1      ? r
                                               : 0.0f,
                                 -1.0f, 1.0f);
      std::uint32_t word = 0;
      if (isFloat) {
        std::memcpy(&word, &v, sizeof word);
      } else {
        // Scaling by full - 1 keeps 1.0 in range: at 16 bits, 1 gives 32767 and -1 gives -32767.
        auto s = static_cast<std::int64_t>(std::lround(v * (full - 1)));
        // Unsigned formats put silence in the middle: at 8 bits, 0 becomes 128.
        if (!isSigned) s += static_cast<std::int64_t>(full);
        word = static_cast<std::uint32_t>(s);
      }
      for (int i = 0; i < bytes; ++i) {
        // For 16 bits the shifts are 8, 0 big-endian and 0, 8 little-endian.
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out[i] = static_cast<std::uint8_t>(word >> shift);
      }
      out += bytes;
    }
  }
}

}  // namespace platform
