#pragma once

#include <vector>

#include "game/ent/Entity.h"
#include "gx/effects/particles/GxEmitter.h"
#include "gx/util/GxPoint.h"

namespace gx {
class GxSprite;
}

namespace game::ent::mortar {

// The flames of the torch the mortar boss holds: a continuous stream that
// follows the torch from frame to frame of its bearer's animation, already
// burning on the first drawn frame.
class TorchFireTrail : public gx::effects::particles::GxEmitter, public virtual Entity {
  GX_CLASS(TorchFireTrail, gx::effects::particles::GxEmitter)
 public:
  TorchFireTrail();
  ~TorchFireTrail() override;

  void construct(gx::GxSprite* parent);
  void destroy() override;
  void doneSetup() override {}
  void resetEnt() override {}
  // Onto the torch of the bearer's current frame, then the emitter update.
  void update() override;

  static void registerClass();

  // The bearer (it holds no reference back).
  gx::Ref<gx::GxSprite> parent;
  // The torch's offset from the bearer's (x, y), one per animation frame.
  std::vector<gx::Ref<gx::util::GxPoint>> positions;

 private:
  void preWarm();
};

}  // namespace game::ent::mortar
