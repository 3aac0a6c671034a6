#pragma once

#include <cstdint>

#include "gx/effects/particles/GxEmitter.h"
#include "gx/util/GxTimer.h"

namespace game::util {

// An emitter that knows when its burst is over: every start also arms a
// one-shot timer of lifespan + lifespan range + 0.25 s that calls
// onAutoDestroy(). Pooled effects put themselves back into their pool there.
// The timer keeps the emitter alive until it fires; the engine drops timers
// at a state switch, so a start just before one may never call back.
class AutoDestroyGxEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(AutoDestroyGxEmitter, gx::effects::particles::GxEmitter)
 public:
  void construct(double x = 0, double y = 0, std::int32_t size = 0) {
    GxEmitter::construct(x, y, size);
  }

  void start(bool explode = true, double lifespan = 0, double frequency = 0.1,
             std::int32_t quantity = 0, double lifespanRange = 0) override;
  // Empty here.
  virtual void onAutoDestroy() {}

  static void registerClass();

 private:
  void timerDone(gx::util::GxTimer* timer);
};

}  // namespace game::util
