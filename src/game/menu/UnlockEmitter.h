#pragma once

#include <cstdint>

#include "gx/effects/particles/GxEmitter.h"

namespace game::menu {

// Pink to violet sparks bursting from a gem that turns green.
class UnlockEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(UnlockEmitter, gx::effects::particles::GxEmitter)
 public:
  static constexpr int SPARKS = 16;

  void construct(double x = 0, double y = 0);

  // Gives the emitter that many white, screen-fixed sparks tinted from pink
  // to violet, and bursts them all at once for a third of a second.
  static void burst(gx::effects::particles::GxEmitter& emitter, std::int32_t sparks);

  static void registerClass();
};

}  // namespace game::menu
