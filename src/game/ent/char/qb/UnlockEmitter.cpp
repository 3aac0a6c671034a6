/*
 * Bursts sparks for a crown counter and can confine them to one player's camera.
 */
#include "game/ent/char/qb/UnlockEmitter.h"

#include <memory>

#include "game/ent/char/qb/CrownCounter.h"
#include "game/menu/UnlockEmitter.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

void UnlockEmitter::construct(CrownCounter* counter, double X, double Y, gx::GxCamera* cam) {
  GxEmitter::construct(X, Y);
  cc = counter;
  menu::UnlockEmitter::burst(*this, SPARKS);
  // Without a camera the sparks keep their default ones. Otherwise they share a single list, which
  // lives as long as a spark holds it; it is set after the burst so that the burst's particles are
  // covered.
  if (!cam) return;
  const auto only = std::make_shared<gx::CameraList>(gx::CameraList{gx::Ref<gx::GxCamera>(cam)});
  for (const gx::Ref<gx::effects::particles::GxParticle>& spark : members)
    if (spark) spark->set_cameras(only);
}

void UnlockEmitter::destroy() {
  cc = nullptr;
  GxEmitter::destroy();
}

void UnlockEmitter::registerClass() {
  gx::ClassBuilder<UnlockEmitter>("ent.char.qb.UnlockEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<CrownCounter*, double, double, gx::GxCamera*>()
      .field("cc", &UnlockEmitter::cc);
}

}  // namespace game::ent::chr::qb
