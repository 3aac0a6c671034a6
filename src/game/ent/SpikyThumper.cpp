/*
 * Swaps the plain head for a spiked one by overriding setupTop, while the inherited doneSetup
 * still builds the shaft and calls it.
 */
#include "game/ent/SpikyThumper.h"

#include "game/ent/ThumperTopSpiky.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void SpikyThumper::setupTop() {
  top = gx::make<ThumperTopSpiky>(x, y, startDelay, loopDelay, extraWidth);
}

void SpikyThumper::registerClass() {
  gx::ClassBuilder<SpikyThumper>("ent.SpikyThumper")
      .extends<Thumper>()
      .constructor<double, double>({0.0, 0.0})
      .dataFields();
}

}  // namespace game::ent
