#pragma once

#include "gx/GxObject.h"
#include "gx/effects/particles/GxEmitter.h"
#include "runtime/Weak.h"

namespace game::menu {

// Grass dust thrown backwards from the feet of a running character of the
// results scene, while it runs on grass (its "isOnGrass").
class DustEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(DustEmitter, gx::effects::particles::GxEmitter)
 public:
  void construct(gx::GxObject* parent = nullptr);
  void update() override;

  static void registerClass();

  // The character, not owned.
  gx::Weak<gx::GxObject> parent;

 private:
  static bool runsOnGrass(gx::GxObject* character);
};

}  // namespace game::menu
