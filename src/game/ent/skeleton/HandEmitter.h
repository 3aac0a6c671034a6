#pragma once

#include "gx/effects/particles/GxEmitter.h"

namespace gx {
class GxSprite;
}

namespace game::ent::skeleton {

// Sparks streaming from the inner side of a fist.
class HandEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(HandEmitter, gx::effects::particles::GxEmitter)
 public:
  HandEmitter();
  ~HandEmitter() override;

  void construct(gx::GxSprite* fist, bool isLeft);
  void destroy() override;
  void update() override;

  static void registerClass();

  // The fist followed (it holds nothing back).
  gx::Ref<gx::GxSprite> p;
  bool isLeft = true;
};

}  // namespace game::ent::skeleton
