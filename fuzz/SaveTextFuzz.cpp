// Feeds arbitrary text to the save text reader, as a damaged or crafted save
// file would. Whatever reads must write, and what is written must read back
// and write the same text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SaveTypes.h"
#include "gx/util/GxSaveReader.h"
#include "gx/util/GxSaveWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsave::registerTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using gx::util::GxSaveReader;
  using gx::util::GxSaveWriter;
  gx::Dynamic value;
  try {
    value = GxSaveReader::read(std::string(reinterpret_cast<const char*>(data), size),
                               fuzzsave::allowed());
  } catch (const gx::Error&) {
    return 0;
  }
  // The reader accepts only what the writer can write back.
  const std::string once = GxSaveWriter::write(value);
  const std::string twice = GxSaveWriter::write(GxSaveReader::read(once, fuzzsave::allowed()));
  if (twice != once) __builtin_trap();
  return 0;
}
