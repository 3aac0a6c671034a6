#pragma once

#include <functional>

#include "gx/GxBasic.h"
#include "gx/group/GxTypedGroup.h"

namespace gx {
class GxCamera;
}

namespace gx::group {

// The group whose members are any engine object, with the two helpers that
// let the collision code treat a group, a sprite group or one object alike.
class GxGroup : public GxTypedGroup<GxBasic> {
  GX_CLASS(GxGroup, GxTypedGroup<GxBasic>)
 public:
  // (member, x, y, in screen space, camera) -> overlaps.
  using OverlapTest = std::function<bool(GxBasic*, double, double, bool, GxCamera*)>;

  // The group to walk for an object: a group itself, a sprite group's inner
  // group, or null for anything else. The object must not be null.
  static AnyGroup* resolveGroup(GxBasic* objectOrGroup);

  // True as soon as one member, in slot order, passes the test; false with
  // no group.
  static bool overlaps(const OverlapTest& test, AnyGroup* group, double x, double y,
                       bool inScreenSpace, GxCamera* camera);

  // Registers GxTypedGroup (over GxBasic), its iterator and GxGroup.
  static void registerClass();
};

}  // namespace gx::group
