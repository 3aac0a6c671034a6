#pragma once

#include "gx/effects/particles/GxEmitter.h"

namespace game::ent {

// Orange steam puffing over one lava tile and darkening as it rises: a puff
// every 1.5 s, each living 0.5 to 1.5 s. Neighbouring tiles start their
// cycles at different moments.
class LavaSteam : public gx::effects::particles::GxEmitter {
  GX_CLASS(LavaSteam, gx::effects::particles::GxEmitter)
 public:
  // True from the construction of any steam emitter until the destruction
  // of one: the running level has lava.
  static inline bool isExisting = false;

  // For the lava tile whose top-left corner is (x, y). Sets GxG::elapsed
  // to one step's length while it advances itself (the engine sets it anew
  // at its next step).
  void construct(double x, double y);
  void destroy() override;

  static void registerClass();
  // Program start (tests).
  static void initStatics() { isExisting = false; }
};

}  // namespace game::ent
