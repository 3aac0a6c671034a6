#include "gx/text/pxText/PxBitmapFont.h"

namespace gx::text::pxText {

void PxBitmapFont::clearStorage() {
  std::map<std::string, Ref<PxBitmapFont>> old;
  old.swap(_storage);
}

void PxBitmapFont::registerClass() {
  ClassBuilder<PxBitmapFont>("gx.text.pxText.PxBitmapFont").constructor<>();
}

}  // namespace gx::text::pxText
