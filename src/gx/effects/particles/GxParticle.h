#pragma once

#include "gx/GxSprite.h"
#include "gx/interfaces/IGxParticle.h"

namespace gx::effects::particles {

// A sprite with a life: while lifespan is above 0 it counts down, fades,
// scales and tints itself along the life ratio 1 - lifespan / maxLifespan,
// reverses its spin on every frame of contact and, under downward gravity,
// brakes on the floor and bounces or settles when it lands. Made dormant
// (exists false) until an emitter launches it.
class GxParticle : public GxSprite, public interfaces::IGxParticle {
  GX_CLASS(GxParticle, GxSprite)
 public:
  void construct();
  void update() override;
  // The object reset, then opaque, unscaled and white.
  void reset(double x, double y) override;
  void onEmit() override {}

  static void registerClass();

  double lifespan = 0;
  // Horizontal drag while resting on the floor under gravity (pixels/s²).
  double friction = 500;
  bool useFading = false;
  bool useScaling = false;
  bool useColoring = false;
  double maxLifespan = 0;
  double startAlpha = 0;
  double rangeAlpha = 0;
  double startScale = 0;
  double rangeScale = 0;
  double startRed = 0;
  double startGreen = 0;
  double startBlue = 0;
  double rangeRed = 0;
  double rangeGreen = 0;
  double rangeBlue = 0;
};

}  // namespace gx::effects::particles
