#pragma once

#include <cstdint>

#include "gx/util/GxPoint.h"
#include "runtime/Ref.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// A boss of a level, told of every player's progress through its stages.
class Boss {
 public:
  virtual ~Boss() = default;
  // Where the level intro points the camera, in world coordinates.
  virtual gx::Ref<gx::util::GxPoint> getFocusPoint() = 0;
  // A player took a teleporter or a boss-notifying switch (final false) or
  // the exit (final true); count is that player's bossDmg after this event.
  virtual void playerTeleported(std::int32_t count, bool final = false) = 0;

  // The player took a teleporter, a boss-notifying switch or the exit: its
  // bossDmg goes up by one and every boss of the running level hears of it.
  static void playerProgressed(chr::qb::Quelbrand* player, bool final);

  // The last stage of the game's final encounter; implementers register it
  // by name as "final".
  bool final = false;
};

}  // namespace game::ent
