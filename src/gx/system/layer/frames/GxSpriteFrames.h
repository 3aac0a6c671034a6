#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/frames/GxFrame.h"

namespace gx::system::layer::frames {

// The ordered frames of one sheet grid or atlas, also by name. It only
// references the frames; the tile sheet owns them.
class GxSpriteFrames : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxSpriteFrames, Object)
 public:
  void construct(std::string name = "") { this->name = std::move(name); }

  // A second frame of the same name replaces the map entry; both stay listed.
  void addFrame(const Ref<GxFrame>& frame);
  void destroy() override;

  static void registerClass();

  std::vector<Ref<GxFrame>> frames;
  std::unordered_map<std::string, Ref<GxFrame>> framesHash;
  std::string name;
};

}  // namespace gx::system::layer::frames
