/*
 * Loads the hut's image and registers the class, with GxSprite as its runtime base and the set-up
 * and reset methods taken from Decor.
 */
#include "game/ent/Hut.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Hut::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/hut.png"));
}

void Hut::registerClass() {
  gx::ClassBuilder<Hut>("ent.Hut")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Decor::doneSetup)
      .method("resetEnt", &Decor::resetEnt)
      .dataFields();
}

}  // namespace game::ent
