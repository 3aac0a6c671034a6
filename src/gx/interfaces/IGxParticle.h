#pragma once

namespace gx::interfaces {

// What an emitter needs of a particle beyond the sprite: a hook called once
// each time it launches the particle. The life fields ("lifespan",
// "maxLifespan", "startAlpha", ...) are reached by name.
class IGxParticle {
 public:
  virtual ~IGxParticle() = default;
  virtual void onEmit() = 0;
};

}  // namespace gx::interfaces
