/*
 * Gives characters their common alive and unburnt flags, set alike at construction and at reset,
 * and a death without effect until a subclass overrides it.
 */
#include "game/ent/char/Char.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr {

void Char::construct(double X, double Y) {
  affected = true;
  burnt = false;
  GxSprite::construct(X, Y);
}

// jumpVel is not restored here; DumbOrc does that itself through setPhys.
void Char::resetEnt() {
  affected = true;
  burnt = false;
}

void Char::die(double, double, gx::Ref<gx::util::GxPoint>, gx::Ref<gx::util::GxPoint>) {}

void Char::registerClass() {
  // The defaults given for die repeat those in the header, so both must change together.
  gx::ClassBuilder<Char>("ent.char.Char")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("affected", &Char::affected)
      .field("burnt", &Char::burnt)
      .field("jumpVel", &Char::jumpVel)
      .method("doneSetup", &Char::doneSetup)
      .method("resetEnt", &Char::resetEnt)
      .method("die", &Char::die, {1.0, 0.02, nullptr, nullptr})
      .method("updateAfterCollisions", &Char::updateAfterCollisions);
}

}  // namespace game::ent::chr
