#include "game/ent/char/qb/Quelbrand.h"

namespace game::ent::chr::qb {

void Quelbrand::construct(const std::string& skin, gx::Ref<util::GamePad> binding, double X,
                          double Y) {
  idx = 0;
  Char::construct(X, Y);
  asset = skin;
  gp = std::move(binding);
  fsm = gx::make<FSM>();
  setPhys();
}

void Quelbrand::setPhys() {
  setSize(HITBOX_WIDTH, HITBOX_HEIGHT);
}

void Quelbrand::registerClass() {
  gx::ClassBuilder<Quelbrand>("ent.char.qb.Quelbrand")
      .extends<Char>()
      .constructor<std::string, gx::Ref<util::GamePad>, double, double>({0.0, 0.0})
      .field("idx", &Quelbrand::idx)
      .field("fsm", &Quelbrand::fsm)
      .field("gp", &Quelbrand::gp)
      .field("asset", &Quelbrand::asset)
      .method("setPhys", &Quelbrand::setPhys)
      .dataFields();
}

}  // namespace game::ent::chr::qb
