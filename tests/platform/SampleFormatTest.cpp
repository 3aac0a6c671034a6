/*
 * Checks how SampleFormat::write turns the mixer's float frames into device bytes. One helper
 * writes the same two frames in a given format; the tests compare integer layouts byte by byte and
 * decode float ones back to numbers.
 */
#include "platform/SampleFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using platform::SampleFormat;

// Two stereo frames: (0.5, -1) and (2, -0.25). Output samples clip to
// -1..1; one channel takes the mean (-0.25, then 0.875).
const float kFrames[] = {0.5f, -1.0f, 2.0f, -0.25f};

// The 0xAA filling makes a byte that write skips stand out. For 16-bit stereo the buffer is 2 × 4
// = 8 bytes.
std::vector<std::uint8_t> written(const SampleFormat& f) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(2 * f.frameBytes()), 0xAA);
  f.write(kFrames, 2, out.data());
  return out;
}

// The mixer's frames reach whatever layout the device was opened with.
TEST(SampleFormatTest, WritesEveryLayoutTheDeviceMayGive) {
  struct Case {
    const char* name;
    SampleFormat format;
    std::vector<std::uint8_t> bytes;
  };
  // Signed 16-bit scales by 32767 and rounds: 0.5 gives 0x4000, -1 gives 0x8001. Unsigned adds the
  // midpoint, so mono -0.25 gives 0x6000. The mean comes before clipping, since clipping 2 first
  // would give 0.375, not 0.875. Channels past the second are silent.
  const Case cases[] = {
      {"S16LSB stereo",
       {16, false, true, false, 2},
       {0x00, 0x40, 0x01, 0x80, 0xFF, 0x7F, 0x00, 0xE0}},
      {"S16MSB stereo",
       {16, false, true, true, 2},
       {0x40, 0x00, 0x80, 0x01, 0x7F, 0xFF, 0xE0, 0x00}},
      {"U16LSB mono", {16, false, false, false, 1}, {0x00, 0x60, 0xFF, 0xEF}},
      {"U8 stereo", {8, false, false, false, 2}, {0xC0, 0x01, 0xFF, 0x60}},
      {"S8 four channels",
       {8, false, true, false, 4},
       {0x40, 0x81, 0x00, 0x00, 0x7F, 0xE0, 0x00, 0x00}},
      {"S32LSB mono",
       {32, false, true, false, 1},
       {0x00, 0x00, 0x00, 0xE0, 0xFF, 0xFF, 0xFF, 0x6F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(written(c.format), c.bytes);
  }
}

TEST(SampleFormatTest, FloatKeepsValuesAndClips) {
  for (bool bigEndian : {false, true}) {
    SampleFormat f{32, true, true, bigEndian, 2};
    std::vector<std::uint8_t> out = written(f);
    std::vector<float> values(4);
    for (int i = 0; i < 4; ++i) {
      std::uint32_t word = 0;
      for (int b = 0; b < 4; ++b) {
        // Rebuilding the word by shifts keeps the check independent of the host's byte order:
        // big-endian byte 0 moves up by 24 bits.
        const int shift = bigEndian ? 8 * (3 - b) : 8 * b;
        word |= static_cast<std::uint32_t>(out[static_cast<std::size_t>(4 * i + b)]) << shift;
      }
      std::memcpy(&values[static_cast<std::size_t>(i)], &word, 4);
    }
    EXPECT_EQ(values, (std::vector<float>{0.5f, -1.0f, 1.0f, -0.25f})) << bigEndian;
  }
}

}  // namespace
