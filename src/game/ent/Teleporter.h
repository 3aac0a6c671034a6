#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// A doorway that sends a player who walks into it to the other teleporter of
// its colour ("green", "orange", "red" or "yellow"): the player stands
// centred in the destination with its bottom on the destination's bottom and
// runs on, its camera glides after it and every boss hears of it. A player
// is not sent again until it has left the teleporter it stands in.
class Teleporter : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Teleporter, gx::GxSprite)
 public:
  static constexpr std::int32_t WIDTH = 13;
  static constexpr std::int32_t FRAME_WIDTH = 16;
  static constexpr std::int32_t FRAME_HEIGHT = 24;
  static constexpr std::size_t SLOTS = 4;

  void construct(double X = 0, double Y = 0);
  void destroy() override;

  // Loads the look of the colour gfx.
  void doneSetup() override;
  // Every player slot ready again; the motes start anew.
  void resetEnt() override;
  void setAnim(const std::string& colour);
  void update() override;
  // Arrival of the player of the given slot (an index of the play state's
  // players) in this teleporter.
  void teleport(chr::qb::Quelbrand* player, std::int32_t slot);

  // Forgets the teleporters of the last level (before a level is read).
  static void resetTeleporters();
  static void registerClass();

  // Every teleporter made since the last reset, in creation order.
  static inline std::vector<gx::Ref<Teleporter>> teleporters;

  // The motes (PortalEmitter), made by the first update after each reset.
  gx::Ref<gx::GxBasic> emitter;
  std::string gfx = "green";
  // Per player slot: whether this teleporter may send that player away now.
  std::array<bool, SLOTS> shouldWork = {true, true, true, true};
};

}  // namespace game::ent
