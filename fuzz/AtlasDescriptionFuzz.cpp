// Feeds arbitrary text to the texture atlas reader, as a damaged or crafted
// atlas description would: it must either give frames that fit the limits or
// refuse with an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gx/EngineRegistration.h"
#include "gx/util/loaders/TexturePackerData.h"
#include "runtime/Error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gx::registerEngineClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using gx::util::loaders::TexturePackerData;
  try {
    auto frames =
        TexturePackerData::parseDescription(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& f : frames) {
      if (!f || !f->frame || f->frame->width < 1 || f->frame->height < 1) __builtin_trap();
      if (f->sourceSize->x < 1 || f->sourceSize->y < 1) __builtin_trap();
    }
  } catch (const gx::Error&) {
  }
  return 0;
}
