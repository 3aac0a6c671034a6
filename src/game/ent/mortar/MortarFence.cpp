/*
 * Brings the mortar boss into the level from its fence: doneSetup makes the orc, places it, has it
 * set itself up and then lists it among the bosses.
 */
#include "game/ent/mortar/MortarFence.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/mortar/MortarOrc.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

void MortarFence::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/mortar_fence.png"));
}

void MortarFence::doneSetup() {
  auto orc = gx::make<MortarOrc>(0.0, 0.0);
  // Placed after it is made, since its height comes from its image, and before its own doneSetup,
  // which places the cannon from this position.
  orc->set_x(x + width + 16);
  orc->set_y(y + height - orc->height);
  orc->doneSetup();
  if (Reg::s) Reg::s->bosses.push_back(orc);
}

void MortarFence::registerClass() {
  gx::ClassBuilder<MortarFence>("ent.mortar.MortarFence")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &MortarFence::doneSetup)
      .method("resetEnt", &MortarFence::resetEnt)
      .dataFields();
}

}  // namespace game::ent::mortar
