/*
 * Registers the inner group type, then the typed sprite group, then GxSpriteGroup, which extends
 * the latter and whose constructor arguments all default to zero.
 */
#include "gx/group/GxSpriteGroup.h"
#include "runtime/ClassBuilder.h"

namespace gx::group {

void GxSpriteGroup::registerClass() {
  GxTypedGroup<GxSprite>::registerAs("gx.group.GxTypedGroup<gx.GxSprite>");
  GxTypedSpriteGroup<GxSprite>::registerAs("gx.group.GxTypedSpriteGroup");
  ClassBuilder<GxSpriteGroup>("gx.group.GxSpriteGroup")
      .extends<GxTypedSpriteGroup<GxSprite>>()
      .constructor<double, double, std::int32_t>({0.0, 0.0, 0});
}

}  // namespace gx::group
