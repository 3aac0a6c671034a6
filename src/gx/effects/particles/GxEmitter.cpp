/*
 * Registers the particle classes with the runtime by name, from the range and particle types up to
 * GxEmitter itself.
 */
#include "gx/effects/particles/GxEmitter.h"
#include "runtime/ClassBuilder.h"

namespace gx::effects::particles {

void GxEmitter::registerClass() {
  Bounds::registerClass();
  GxParticle::registerClass();
  // The group goes before the emitters, so that each extends<> names a class already registered.
  group::GxTypedGroup<GxParticle>::registerAs(
      "gx.group.GxTypedGroup<gx.effects.particles.GxParticle>");
  GxTypedEmitter<GxParticle>::registerAs("gx.effects.particles.GxTypedEmitter");
  ClassBuilder<GxEmitter>("gx.effects.particles.GxEmitter")
      .extends<GxTypedEmitter<GxParticle>>()
      .constructor<double, double, std::int32_t>({0.0, 0.0, 0});
}

}  // namespace gx::effects::particles
