#pragma once

#include "gx/group/GxGroup.h"

namespace game::ent {

// The band of clouds drifting behind a level or the menus. Its members are
// sprites that the camera transitions carry along (Reg). Only the group
// itself is here so far: the clouds that fill it come with the level objects.
class Clouds : public gx::group::GxGroup {
  GX_CLASS(Clouds, gx::group::GxGroup)
 public:
  void construct() { GxGroup::construct(0); }

  static void registerClass();
};

}  // namespace game::ent
