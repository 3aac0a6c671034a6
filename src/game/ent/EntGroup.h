#pragma once

#include "gx/group/GxGroup.h"

namespace game::ent {

// The play state's group of level objects, through which it pauses and
// restarts them. It holds only objects that implement Entity.
class EntGroup : public gx::group::GxGroup {
  GX_CLASS(EntGroup, gx::group::GxGroup)
 public:
  void construct(std::int32_t maxSize = 0) { GxGroup::construct(maxSize); }

  // Throws gx::Error, adding nothing, for an object that is no Entity (or
  // none).
  gx::Ref<gx::GxBasic> add(const gx::Ref<gx::GxBasic>& object) override;
  // onPause on every member that implements EntityPauseable, first to last.
  void pauseEnts();
  // resetEnt on every member, first to last; members added by a reset are
  // reset in the same walk.
  void resetEnts();

  static void registerClass();
};

}  // namespace game::ent
