#pragma once

#include "gx/effects/particles/GxEmitter.h"

namespace game::menu {

// Pink to violet sparks bursting from a gem that turns green.
class UnlockEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(UnlockEmitter, gx::effects::particles::GxEmitter)
 public:
  static constexpr int SPARKS = 16;

  void construct(double x = 0, double y = 0);

  static void registerClass();
};

}  // namespace game::menu
