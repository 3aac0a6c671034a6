#pragma once

#include <cstdint>
#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace gx::animation {

class GxAnimationController;

// What an animation controller plays: a name and the sprite frame number the
// animation shows, which it reports to its controller while it is the
// controller's current animation.
class GxBaseAnimation : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxBaseAnimation, Object)
 public:
  // The controller owns the animation; parent is a weak handle, null once
  // the controller is freed.
  void construct(GxAnimationController* parent = nullptr, std::string name = "");

  virtual std::int32_t set_curIndex(std::int32_t value);
  void destroy() override;
  virtual void update() {}
  virtual Ref<GxBaseAnimation> clone(GxAnimationController* newParent);

  static void registerClass();

  Weak<GxAnimationController> parent;
  std::string name;
  std::int32_t curIndex = 0;
};

}  // namespace gx::animation
