/*
 * Gives the shaft its picture; set-up and reset come from Decor, and the thumper's base places it
 * after construction because the position depends on its size.
 */
#include "game/ent/ThumperMid.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void ThumperMid::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/thumper_mid.png"));
}

void ThumperMid::registerClass() {
  gx::ClassBuilder<ThumperMid>("ent.ThumperMid")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Decor::doneSetup)
      .method("resetEnt", &Decor::resetEnt);
}

}  // namespace game::ent
