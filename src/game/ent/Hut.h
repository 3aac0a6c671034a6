#pragma once

#include "game/ent/Decor.h"

namespace game::ent {

// A decorative hut standing on the ground.
class Hut : public Decor {
  GX_CLASS(Hut, Decor)
 public:
  void construct(double X = 0, double Y = 0);

  static void registerClass();
};

}  // namespace game::ent
