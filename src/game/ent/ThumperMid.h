#pragma once

#include "game/ent/Decor.h"

namespace game::ent {

// The shaft of a thumper, standing on its base; it never changes.
class ThumperMid : public Decor {
  GX_CLASS(ThumperMid, Decor)
 public:
  void construct(double X = 0, double Y = 0);

  static void registerClass();
};

}  // namespace game::ent
