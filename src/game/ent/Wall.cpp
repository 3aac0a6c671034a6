/*
 * Puts an immovable sprite among the play state's colliding things and takes a player that stands
 * on it off the grass.
 */
#include "game/ent/Wall.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Wall::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/wall.png"));
  set_immovable(true);
  if (Reg::s && Reg::s->toCollide) Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
}

void Wall::onCollide(chr::qb::Quelbrand* player) {
  // y grows downward, so y + height is the player's feet: 80 + 20 = 100 passes for a wall top at
  // 100. A touch from the side leaves the flag alone.
  if (player->y + player->height <= y) player->isOnGrass = false;
}

void Wall::registerClass() {
  gx::ClassBuilder<Wall>("ent.Wall")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Wall::doneSetup)
      .method("resetEnt", &Wall::resetEnt)
      .method("onCollide", &Wall::onCollide)
      .dataFields();
}

}  // namespace game::ent
