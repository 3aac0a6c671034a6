#include "game/ent/Clouds.h"

namespace game::ent {

void Clouds::registerClass() {
  gx::ClassBuilder<Clouds>("ent.Clouds").extends<gx::group::GxGroup>().constructor<>();
}

}  // namespace game::ent
