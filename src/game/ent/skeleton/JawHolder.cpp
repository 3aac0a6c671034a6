/*
 * Makes a strip 2 pixels wide and 1 high, so that Jaw can set its length in pixels through the
 * vertical scale.
 */
#include "game/ent/skeleton/JawHolder.h"

#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void JawHolder::construct() {
  GxSprite::construct(0, 0);
  makeGraphic(2, 1, static_cast<std::int32_t>(0xFF8595A1));
}

void JawHolder::registerClass() {
  gx::ClassBuilder<JawHolder>("ent.skeleton.JawHolder")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<>()
      .method("resetEnt", &JawHolder::resetEnt);
}

}  // namespace game::ent::skeleton
