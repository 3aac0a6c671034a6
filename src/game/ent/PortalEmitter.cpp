#include "game/ent/PortalEmitter.h"

#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using util::ParticleSquares;

void PortalEmitter::construct(gx::GxObject* owner) {
  parent = owner;
  GxEmitter::construct();
  ParticleSquares::build(*this, {.count = 12,
                                 .size = 2,
                                 .color = ParticleSquares::plain(0xFFDEEED6),
                                 .ySpeed = {-10, -5},
                                 .spin = {{0, 0}},
                                 .scale = {{1, 1, 1, 1}},
                                 .gravity = -100,
                                 .boxWidth = 5,
                                 .boxHeight = 12});
  if (owner) setPosition(owner->x + 6, owner->y + 6);
  start(false, 1.5, 0.6, 0, 0.5);
}

void PortalEmitter::update() {
  if (parent) {
    set_x(parent->x + 6);
    set_y(parent->y + 6);
  }
  GxEmitter::update();
}

void PortalEmitter::destroy() {
  parent = nullptr;
  GxEmitter::destroy();
}

void PortalEmitter::registerClass() {
  gx::ClassBuilder<PortalEmitter>("ent.PortalEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<gx::GxObject*>()
      .field("parent", &PortalEmitter::parent)
      .method("update", &PortalEmitter::update)
      .method("teleport", &PortalEmitter::teleport);
}

}  // namespace game::ent
