#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Golden.h"
#include "gx/text/GxText.h"
#include "gx/text/TextRenderFixture.h"
#include "platform/BitmapData.h"

namespace {

const std::string GOLDEN = std::string(KESTRANE_SOURCE_DIR) + "/tests/gx/text/golden_text.png";

// The shipped pixel font drawn without anti-aliasing must give these very
// pixels on every machine, so the comparison is exact. A deliberate change
// of the fonts or of the rasteriser is taken in by running this test once
// with KESTRANE_UPDATE_GOLDEN=1 and looking at the new picture.
TEST_F(TextRenderFixture, TextGoldenTest) {
  auto t = gx::make<gx::text::GxText>(0, 0, 0, "Quelbrand ¡Añadir! Ёжик");
  t->setBorderStyle(gx::text::GxText::BORDER_OUTLINE, 0x802020, 1, 1);
  t->set_color(0xFFE080);
  state().add(t);
  shoot();
  gametest::expectGolden(t->get_pixels(), GOLDEN);
}

}  // namespace
