#pragma once

#include "gx/GxSprite.h"

namespace game::ent {

// One small cloud of the band behind a level or the menus: one of four
// pictures, at its own parallax depth (horizontally only), drifting left
// the faster the nearer it is.
class Cloud : public gx::GxSprite {
  GX_CLASS(Cloud, gx::GxSprite)
 public:
  void construct();
  // A new random picture, depth and speed; the cloud stays where it is.
  void randomize();

  static void registerClass();
};

}  // namespace game::ent
