#pragma once

#include <string>

namespace gx {
class GxObject;
}

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// What every crushing level object shares: who counts as squeezed under it,
// and the one death a crush costs, however many touches it lasts.
class Crush {
 public:
  Crush() = delete;
  // The player touched the part: off the grass, and squeezed when its feet
  // are below the part's top and it touches floor and ceiling at once (or
  // is already being crushed).
  static bool squeezes(const gx::GxObject& part, chr::qb::Quelbrand* p);
  // The player dies on the first pass only (and the achievements hear of
  // it); every pass stops it and sounds while it still counts.
  static void strike(chr::qb::Quelbrand* p, const std::string& sound);
};

}  // namespace game::ent
