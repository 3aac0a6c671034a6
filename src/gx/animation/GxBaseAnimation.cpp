/*
 * Holds an animation's name, frame number and weak link to its controller, and passes frame
 * changes on to that controller.
 */
#include "gx/animation/GxBaseAnimation.h"

#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace gx::animation {

void GxBaseAnimation::construct(GxAnimationController* parent, std::string name) {
  this->parent = parent;
  this->name = std::move(name);
}

std::int32_t GxBaseAnimation::set_curIndex(std::int32_t value) {
  curIndex = value;
  GxAnimationController* controller = parent.get();
  // Only the controller's current animation may change the shown frame; another one just stores
  // its number.
  if (controller && controller->_curAnim.get() == this) controller->set_frameIndex(value);
  return value;
}

void GxBaseAnimation::destroy() {
  parent = nullptr;
  name.clear();
}

// The base has nothing to copy and returns null; a subclass overrides this to build a copy for the
// new parent.
Ref<GxBaseAnimation> GxBaseAnimation::clone(GxAnimationController*) {
  return nullptr;
}

void GxBaseAnimation::registerClass() {
  ClassBuilder<GxBaseAnimation>("gx.animation.GxBaseAnimation")
      .field("name", &GxBaseAnimation::name)
      .property("curIndex", &GxBaseAnimation::curIndex, &GxBaseAnimation::set_curIndex)
      .method("destroy", &GxBaseAnimation::destroy)
      .method("update", &GxBaseAnimation::update);
}

}  // namespace gx::animation
