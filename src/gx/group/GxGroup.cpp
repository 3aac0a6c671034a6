/*
 * Turns an engine object into a group that can be walked, tests such a group member by member, and
 * registers the group classes by name. The null that resolveGroup gives for a plain object is
 * accepted by overlaps, which answers false.
 */
#include "gx/group/GxGroup.h"
#include "runtime/ClassBuilder.h"

namespace gx::group {

AnyGroup* GxGroup::resolveGroup(GxBasic* objectOrGroup) {
  switch (objectOrGroup->collisionType) {
    case COLLISION_GROUP:
      return dynamic_cast<AnyGroup*>(objectOrGroup);
    case COLLISION_SPRITEGROUP: {
      // The sprite group reaches its inner group by name, so this module does
      // not depend on the sprite classes.
      const Dynamic inner = gx::getField(Dynamic(objectOrGroup), "group");
      return dynamic_cast<AnyGroup*>(inner.asObject());
    }
    default:
      return nullptr;
  }
}

bool GxGroup::overlaps(const OverlapTest& test, AnyGroup* group, double x, double y,
                       bool inScreenSpace, GxCamera* camera) {
  if (!group) return false;
  // Read once, so members the test appends are not visited; if the list shrinks meanwhile,
  // memberAt gives null for the lost slots.
  const std::int32_t length = group->memberCount();
  for (std::int32_t i = 0; i < length; ++i) {
    GxBasic* m = group->memberAt(i);
    if (!m) continue;
    // Checked per filled slot, so a group with only empty slots returns false even without a test.
    detail::requireCallable(static_cast<bool>(test));
    if (test(m, x, y, inScreenSpace, camera)) return true;
  }
  return false;
}

void GxGroup::registerClass() {
  ClassBuilder<GxTypedGroupIterator<GxBasic>>("gx.group.GxTypedGroupIterator")
      .field("_cursor", &GxTypedGroupIterator<GxBasic>::_cursor)
      .field("_length", &GxTypedGroupIterator<GxBasic>::_length)
      .method("hasNext", &GxTypedGroupIterator<GxBasic>::hasNext)
      .method("next", &GxTypedGroupIterator<GxBasic>::next);
  GxTypedGroup<GxBasic>::registerAs("gx.group.GxTypedGroup");
  ClassBuilder<GxGroup>("gx.group.GxGroup")
      .extends<GxTypedGroup<GxBasic>>()
      .constructor<std::int32_t>({0});
}

}  // namespace gx::group
