/*
 * Emits motes from a box that follows its owner. attach creates the emitter, adds it to the play
 * state's group and warms it up; detach undoes this. The emitter holds a reference to its owner,
 * which destroy drops.
 */
#include "game/ent/PortalEmitter.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/util/ParticleSquares.h"
#include "gx/GxG.h"
#include "gx/util/GxRandom.h"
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
  // With the 5 by 12 box, motes start 6 to 11 pixels right of the owner's corner and 6 to 18 below
  // it.
  if (owner) setPosition(owner->x + 6, owner->y + 6);
  start(false, 1.5, 0.6, 0, 0.5);
}

gx::Ref<PortalEmitter> PortalEmitter::attach(gx::GxObject* owner) {
  auto motes = gx::make<PortalEmitter>(owner);
  if (Reg::s && Reg::s->emitters) Reg::s->emitters->add(motes);
  motes->warmUp();
  return motes;
}

void PortalEmitter::detach(gx::Ref<gx::GxBasic>& emitter) {
  if (!emitter) return;
  // Removed from the group first, so the group does not keep a destroyed emitter; the caller's
  // reference keeps it alive in between.
  if (Reg::s && Reg::s->emitters) Reg::s->emitters->remove(emitter);
  emitter->destroy();
  emitter = nullptr;
}

void PortalEmitter::warmUp() {
  const std::int32_t framerate = gx::GxG::get_updateFramerate();
  const std::int32_t rate = framerate > 0 ? framerate : 62;
  // At a rate of 62 the lower bound 15.5 is cut to 15, giving 60 to 248 updates in steps of four.
  const std::int32_t n =
      4 * gx::util::GxRandom::intRanged(static_cast<std::int32_t>(rate * 0.25), rate);
  for (std::int32_t i = 0; i < n; ++i) update();
}

void PortalEmitter::update() {
  // Moved before the base update, so motes emitted in this update start from the owner's current
  // position.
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
