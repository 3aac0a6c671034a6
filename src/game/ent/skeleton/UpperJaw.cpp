/*
 * Keeps an unseen, immovable 17 by 7 block at a fixed offset from the boss, moving it again on
 * each update.
 */
#include "game/ent/skeleton/UpperJaw.h"

#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/skeleton/Skeleton.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void UpperJaw::construct(Skeleton* boss) {
  GxSprite::construct(0, 0);
  parent = boss;
  set_immovable(true);
  set_width(17);
  set_height(7);
  set_visible(false);
}

void UpperJaw::destroy() {
  // Both are plain pointers, cleared but not deleted here; update() stops following once parent is
  // null.
  parent = nullptr;
  jaw = nullptr;
  GxSprite::destroy();
}

void UpperJaw::update() {
  if (parent) {
    // A boss at (100, 50) puts the block at (106, 78).
    set_x(parent->x + 6);
    set_y(parent->y + 28);
  }
  GxSprite::update();
}

void UpperJaw::onCollide(chr::qb::Quelbrand* player) {
  player->isOnGrass = false;
}

void UpperJaw::registerClass() {
  gx::ClassBuilder<UpperJaw>("ent.skeleton.UpperJaw")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .method("update", &UpperJaw::update)
      .method("onCollide", &UpperJaw::onCollide);
}

}  // namespace game::ent::skeleton
