/*
 * Empties a frame record on destroy() and registers the class and its members by name; the rotated
 * and trimmed flags and the angle keep their values after destroy().
 */
#include "gx/util/loaders/TextureAtlasFrame.h"
#include "runtime/ClassBuilder.h"

namespace gx::util::loaders {

void TextureAtlasFrame::destroy() {
  name.clear();
  frame.reset();
  // Only this record's reference goes; the point itself is not destroyed here.
  sourceSize = nullptr;
  offset = nullptr;
}

void TextureAtlasFrame::registerClass() {
  ClassBuilder<TextureAtlasFrame>("gx.util.loaders.TextureAtlasFrame")
      .constructor<>()
      .field("name", &TextureAtlasFrame::name)
      .field("rotated", &TextureAtlasFrame::rotated)
      .field("trimmed", &TextureAtlasFrame::trimmed)
      .field("sourceSize", &TextureAtlasFrame::sourceSize)
      .field("offset", &TextureAtlasFrame::offset)
      .field("additionalAngle", &TextureAtlasFrame::additionalAngle)
      .method("destroy", &TextureAtlasFrame::destroy);
}

}  // namespace gx::util::loaders
