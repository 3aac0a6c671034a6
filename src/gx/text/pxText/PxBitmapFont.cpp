#include "gx/text/pxText/PxBitmapFont.h"

namespace gx::text::pxText {

// One font at a time leaves the storage, which stays whole meanwhile: a font
// that lets go of its graphic may reach the storage again.
void PxBitmapFont::clearStorage() {
  while (!_storage.empty()) {
    auto node = _storage.extract(_storage.begin());
    node.mapped() = nullptr;
  }
}

void PxBitmapFont::registerClass() {
  ClassBuilder<PxBitmapFont>("gx.text.pxText.PxBitmapFont").constructor<>();
}

}  // namespace gx::text::pxText
