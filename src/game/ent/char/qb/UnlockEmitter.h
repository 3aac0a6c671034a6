#pragma once

#include <cstdint>

#include "gx/GxCamera.h"
#include "gx/effects/particles/GxEmitter.h"

namespace game::ent::chr::qb {

class CrownCounter;

// The sparks of a crown just won: a pink to violet burst fixed on the
// screen, drawn only by the winner's own camera.
class UnlockEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(UnlockEmitter, gx::effects::particles::GxEmitter)
 public:
  static constexpr std::int32_t SPARKS = 24;

  // Bursts at once at (X, Y) on the screen; without a camera the sparks show
  // in every camera.
  void construct(CrownCounter* counter, double X, double Y, gx::GxCamera* cam);
  void destroy() override;

  static void registerClass();

  // The counter whose crown it celebrates; borrowed, since the counter holds
  // the burst.
  CrownCounter* cc = nullptr;
};

}  // namespace game::ent::chr::qb
