/*
 * Registers the flame pit's marker with the runtime, exposing its empty set-up and reset methods
 * under the ent.Entity interface.
 */
#include "game/ent/FlamePitMarker.h"

#include "runtime/ClassBuilder.h"

namespace game::ent {

void FlamePitMarker::registerClass() {
  gx::ClassBuilder<FlamePitMarker>("ent.FlamePitMarker")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &FlamePitMarker::doneSetup)
      .method("resetEnt", &FlamePitMarker::resetEnt);
}

}  // namespace game::ent
