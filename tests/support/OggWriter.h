#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Short Ogg Vorbis files made by the tests themselves.
struct OggSpec {
  int rate = 44100;
  int channels = 2;
  // Length in frames; a Vorbis file keeps the exact count.
  std::int64_t frames = 4410;
  // A sine of this frequency at this amplitude on every channel.
  double frequency = 440;
  double amplitude = 0.5;
  std::string title;
  std::string artist;
};

std::vector<std::uint8_t> encodeOgg(const OggSpec& spec);
// Writes the bytes to a file (folders must exist); throws on failure.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testsupport
