#pragma once

#include "game/ent/Decor.h"

namespace game::ent::skeleton {

// The skull's body, standing still below the head.
class Body : public Decor {
  GX_CLASS(Body, Decor)
 public:
  void construct(double X = 0, double Y = 0);
  static void registerClass();
};

}  // namespace game::ent::skeleton
