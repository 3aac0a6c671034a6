// Feeds arbitrary bytes to the bitmap font readers, as a damaged or crafted
// font would: text starting with '<' as an AngelCode description, anything
// else as a small image grid (two bytes of size, then ARGB pixels). Loading
// and measuring must never crash, and the font must give its bitmap back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gx/EngineRegistration.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/text/pxText/PxBitmapFont.h"
#include "gx/util/loaders/CachedGraphics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gx::registerEngineClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using gx::text::pxText::PxBitmapFont;
  auto font = gx::make<PxBitmapFont>();
  if (size > 0 && data[0] == '<') {
    font->loadAngelCode(gx::make<platform::BitmapData>(64, 64),
                        std::string(reinterpret_cast<const char*>(data), size));
  } else if (size >= 2) {
    const int w = data[0] % 32 + 1, h = data[1] % 32 + 1;
    auto bmp = gx::make<platform::BitmapData>(w, h, true, 0u);
    for (std::size_t i = 2; i + 3 < size && (i - 2) / 4 < static_cast<std::size_t>(w * h); i += 4) {
      const std::size_t p = (i - 2) / 4;
      bmp->setPixel32(static_cast<int>(p % w), static_cast<int>(p / w),
                      std::uint32_t{data[i]} << 24 | std::uint32_t{data[i + 1]} << 16 |
                          std::uint32_t{data[i + 2]} << 8 | data[i + 3]);
    }
    font->loadPixelizer(bmp, "ABCDEFGHIJ");
  }
  std::vector<double> glyphs;
  font->render(glyphs, "ABC xyz", 0xFFFFFF, 0xFFFFFF, 1, 0, 0, 1, 1);
  font->getTextWidth("ABC xyz", 1, 1);
  font->dispose();
  if (gx::GxG::bitmap->checkCache("font")) __builtin_trap();
  return 0;
}
