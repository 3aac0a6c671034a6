#pragma once

#include <cstdint>

namespace platform {

// The sample layout the audio output was opened with: what the mixer's
// stereo float frames are converted to before they reach the device.
struct SampleFormat {
  // 8, 16 or 32.
  int bits = 32;
  bool isFloat = true;
  bool isSigned = true;
  bool bigEndian = false;
  int channels = 2;

  int frameBytes() const { return bits / 8 * channels; }
  // Writes stereo float frames in this layout, values clipped to -1..1. One
  // channel takes the mean of both sides; channels past the second stay
  // silent.
  void write(const float* stereo, int frames, std::uint8_t* out) const;
};

}  // namespace platform
