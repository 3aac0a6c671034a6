#pragma once

#include "game/ent/Decor.h"

namespace game::ent::mortar {

// The cannon's static foot, drawn over the barrel's pivot.
class MortarBase : public Decor {
  GX_CLASS(MortarBase, Decor)
 public:
  void construct(double X = 0, double Y = 0);
  static void registerClass();
};

}  // namespace game::ent::mortar
