#pragma once

#include "gx/effects/particles/GxEmitter.h"
#include "runtime/Weak.h"

namespace gx {
class GxSprite;
}

namespace game::menu::multi {

// A puff of dust under a lobby character: small when it jumps off, larger
// when it lands. Starts itself and dies after its burst.
class ImpactEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(ImpactEmitter, gx::effects::particles::GxEmitter)
 public:
  ImpactEmitter();
  ~ImpactEmitter() override;

  void construct(gx::GxSprite* parent = nullptr, bool small = false);

  static void registerClass();

  // The character, not owned.
  gx::Weak<gx::GxSprite> parent;
};

}  // namespace game::menu::multi
