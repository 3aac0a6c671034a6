/*
 * Registers the bitmap font's glyph record with the runtime under its class name, so that its four
 * numbers can be reached by name.
 */
#include "gx/text/pxText/PxFontSymbol.h"
#include "runtime/ClassBuilder.h"

namespace gx::text::pxText {

void PxFontSymbol::registerClass() {
  ClassBuilder<PxFontSymbol>("gx.text.pxText.PxFontSymbol")
      .constructor<>()
      .field("xoffset", &PxFontSymbol::xoffset)
      .field("yoffset", &PxFontSymbol::yoffset)
      .field("xadvance", &PxFontSymbol::xadvance)
      .field("tileID", &PxFontSymbol::tileID);
}

}  // namespace gx::text::pxText
