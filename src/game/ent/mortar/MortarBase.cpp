/*
 * Loads the image of the cannon's foot at a given corner, which MortarOrc moves once the size is
 * known, and registers the set-up and reset methods inherited from Decor.
 */
#include "game/ent/mortar/MortarBase.h"

#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

void MortarBase::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/mortar_base.png"));
}

void MortarBase::registerClass() {
  gx::ClassBuilder<MortarBase>("ent.mortar.MortarBase")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Decor::doneSetup)
      .method("resetEnt", &Decor::resetEnt);
}

}  // namespace game::ent::mortar
