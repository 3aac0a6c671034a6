#pragma once

#include "gx/GxSprite.h"
#include "gx/group/GxTypedSpriteGroup.h"

namespace gx::group {

// The sprite group whose children are any sprite.
class GxSpriteGroup : public GxTypedSpriteGroup<GxSprite> {
  GX_CLASS(GxSpriteGroup, GxTypedSpriteGroup<GxSprite>)
 public:
  // Registers GxTypedSpriteGroup (over GxSprite), its inner group type and
  // GxSpriteGroup.
  static void registerClass();
};

}  // namespace gx::group
