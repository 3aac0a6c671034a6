/*
 * Keeps the same frame references in an ordered list and a name map; addFrame fills both, and
 * destroy empties both without destroying the frames.
 */
#include "gx/system/layer/frames/GxSpriteFrames.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::layer::frames {

void GxSpriteFrames::addFrame(const Ref<GxFrame>& frame) {
  frames.push_back(frame);
  // Unnamed frames share the empty key, so the map holds just the last one added.
  framesHash[frame->name] = frame;
}

void GxSpriteFrames::destroy() {
  frames.clear();
  framesHash.clear();
  name.clear();
}

void GxSpriteFrames::registerClass() {
  ClassBuilder<GxSpriteFrames>("gx.system.layer.frames.GxSpriteFrames")
      .constructor<std::string>({""})
      .field("frames", &GxSpriteFrames::frames)
      .field("name", &GxSpriteFrames::name)
      .method("addFrame", &GxSpriteFrames::addFrame)
      .method("destroy", &GxSpriteFrames::destroy);
}

}  // namespace gx::system::layer::frames
