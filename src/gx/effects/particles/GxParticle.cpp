/*
 * Ages a launched particle: an update lowers its lifespan and sets alpha, scale and colour from
 * the start and range values written at launch, then adjusts spin and drag from floor contact
 * before the sprite's own update. construct() leaves it dormant, and reset() clears the looks of
 * an earlier life before a new launch.
 */
#include "gx/effects/particles/GxParticle.h"

#include "gx/GxGTime.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace gx::effects::particles {

void GxParticle::construct() {
  GxSprite::construct();
  lifespan = 0;
  friction = 500;
  useFading = useScaling = useColoring = false;
  set_exists(false);
}

void GxParticle::update() {
  // A particle with lifespan 0 skips ageing and contact handling, so it lives until something else
  // kills it.
  if (lifespan > 0) {
    lifespan -= GxG::elapsed;
    // The rest of the block still runs in the dying update, with a ratio of at least 1.
    if (lifespan <= 0) kill();
    // A life set without maxLifespan counts as used up.
    const double ratio = maxLifespan > 0 ? 1 - lifespan / maxLifespan : 1;
    // With 0.5 s left of 2 the ratio is 0.75, so startAlpha 1 and rangeAlpha -1 give 0.25.
    if (useFading) set_alpha(startAlpha + ratio * rangeAlpha);
    if (useScaling) {
      const double s = startScale + ratio * rangeScale;
      scale->set_y(s);
      scale->set_x(s);
    }
    if (useColoring) {
      // Channels are not clamped: one out of 0..1 spills into its neighbour.
      const std::int32_t r = toInt((startRed + ratio * rangeRed) * 255);
      const std::int32_t g = toInt((startGreen + ratio * rangeGreen) * 255);
      const std::int32_t b = toInt((startBlue + ratio * rangeBlue) * 255);
      set_color(static_cast<std::int32_t>((static_cast<std::uint32_t>(r) << 16) |
                                          (static_cast<std::uint32_t>(g) << 8) |
                                          static_cast<std::uint32_t>(b)));
    }
    if (touching != NONE && angularVelocity != 0) angularVelocity = -angularVelocity;
    if (acceleration->y > 0) {
      if (touching & DOWN) {
        drag->set_x(friction);
        // Runs only on the landing update. For elasticity 0.5 the threshold is -5: a faster
        // rebound keeps part of its spin, a slower one settles.
        if (!(wasTouching & DOWN)) {
          if (velocity->y < -elasticity * 10) {
            // With the flip above, a spin of 100 becomes -100, then 50 at elasticity 0.5.
            if (angularVelocity != 0) angularVelocity = -(elasticity * angularVelocity);
          } else {
            velocity->set_y(0);
            angularVelocity = 0;
          }
        }
      } else {
        // In the air under gravity horizontal drag is zeroed, which also replaces a drag set at
        // launch.
        drag->set_x(0);
      }
    }
  }
  if (exists && alive) GxSprite::update();
}

void GxParticle::reset(double x, double y) {
  GxSprite::reset(x, y);
  set_alpha(1);
  scale->set_y(1);
  scale->set_x(1);
  set_color(0xFFFFFF);
}

void GxParticle::registerClass() {
  registerInterface<interfaces::IGxParticle>("gx.interfaces.IGxParticle");
  ClassBuilder<GxParticle>("gx.effects.particles.GxParticle")
      .extends<GxSprite>()
      .implements<interfaces::IGxParticle>()
      .constructor<>()
      .field("lifespan", &GxParticle::lifespan)
      .field("friction", &GxParticle::friction)
      .field("useFading", &GxParticle::useFading)
      .field("useScaling", &GxParticle::useScaling)
      .field("useColoring", &GxParticle::useColoring)
      .field("maxLifespan", &GxParticle::maxLifespan)
      .field("startAlpha", &GxParticle::startAlpha)
      .field("rangeAlpha", &GxParticle::rangeAlpha)
      .field("startScale", &GxParticle::startScale)
      .field("rangeScale", &GxParticle::rangeScale)
      .field("startRed", &GxParticle::startRed)
      .field("startGreen", &GxParticle::startGreen)
      .field("startBlue", &GxParticle::startBlue)
      .field("rangeRed", &GxParticle::rangeRed)
      .field("rangeGreen", &GxParticle::rangeGreen)
      .field("rangeBlue", &GxParticle::rangeBlue)
      .method("onEmit", &GxParticle::onEmit);
}

}  // namespace gx::effects::particles
