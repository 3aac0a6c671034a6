#pragma once

#include "gx/effects/particles/GxParticle.h"
#include "gx/effects/particles/GxTypedEmitter.h"

namespace gx::effects::particles {

// The emitter of the engine's particle class.
class GxEmitter : public GxTypedEmitter<GxParticle> {
  GX_CLASS(GxEmitter, GxTypedEmitter<GxParticle>)
 public:
  // Registers Bounds, the particle, the particle group and both emitters.
  static void registerClass();
};

}  // namespace gx::effects::particles
