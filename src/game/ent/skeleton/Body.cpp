/*
 * Loads a single still image; the head positions the body afterwards, because centring it and
 * standing it on the ground need the loaded size.
 */
#include "game/ent/skeleton/Body.h"

#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void Body::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/boss_body.png"));
}

void Body::registerClass() {
  gx::ClassBuilder<Body>("ent.skeleton.Body")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Decor::doneSetup)
      .method("resetEnt", &Decor::resetEnt);
}

}  // namespace game::ent::skeleton
