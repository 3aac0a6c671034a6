/*
 * Registers EarBoss by name, with its constructor and fields, so that level files can place it;
 * repeated calls return at once.
 */
#include "game/ent/ObjectLevel.h"

#include "runtime/ClassBuilder.h"

namespace gametest {

void EarBoss::registerOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  gx::ClassBuilder<EarBoss>("ent.test.EarBoss")
      .extends<gx::GxSprite>()
      .implements<game::ent::Entity>()
      .constructor<double, double>()
      .field("final", &EarBoss::final)
      .dataFields();
}

}  // namespace gametest
