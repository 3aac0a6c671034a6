/*
 * Fills an emitter with ready-made square particles and copies a Look's ranges into it. The colour
 * source is called while each particle is made, so fireColor can vary from square to square, while
 * plain repeats one colour.
 */
#include "game/util/ParticleSquares.h"

#include <cmath>

#include "gx/util/GxRandom.h"

namespace game::util {

void ParticleSquares::build(gx::effects::particles::GxEmitter& emitter, const Look& look) {
  emitter.set_maxSize(look.count);
  for (std::int32_t i = 0; i < look.count; ++i) {
    auto particle = gx::make<gx::effects::particles::GxParticle>();
    // An empty std::function throws when called, so a Look without a source gets colour 0 instead.
    particle->makeGraphic(look.size, look.size, look.color ? look.color() : 0);
    particle->set_visible(false);
    if (look.collisions) particle->allowCollisions = *look.collisions;
    emitter.add(particle);
  }
  emitter.setAlpha(look.alpha[0], look.alpha[1], look.alpha[2], look.alpha[3]);
  emitter.setColor(look.tint.first, look.tint.second);
  emitter.setXSpeed(look.xSpeed.first, look.xSpeed.second);
  emitter.setYSpeed(look.ySpeed.first, look.ySpeed.second);
  if (look.spin) emitter.setRotation(look.spin->first, look.spin->second);
  if (look.scale) {
    const auto& s = *look.scale;
    emitter.setScale(s[0], s[1], s[2], s[3]);
  }
  emitter.set_gravity(look.gravity);
  emitter.particleDrag->set(look.drag.first, look.drag.second);
  emitter.setSize(look.boxWidth, look.boxHeight);
}

ParticleSquares::ColorSource ParticleSquares::plain(std::int32_t color) {
  return [color] { return color; };
}

std::int32_t ParticleSquares::fireColor() {
  // A draw of 0.2 gives 0, 0.5 gives 1 and 0.9 gives 2, which falls through to the last return.
  const auto k = static_cast<int>(std::floor(gx::util::GxRandom::nextFloat() * 3));
  // With the top byte set, the literal exceeds the signed maximum, hence the cast.
  if (k == 0) return static_cast<std::int32_t>(0xFFD04648);
  if (k == 1) return static_cast<std::int32_t>(0xFFD27D2C);
  return static_cast<std::int32_t>(0xFFDAD45E);
}

}  // namespace game::util
