#pragma once

#include <cstdint>
#include <string>

#include "game/ent/char/Char.h"
#include "game/ent/char/FSM.h"
#include "game/util/GamePad.h"

namespace game::ent::chr::qb {

// The hero. So far only what the level loader makes of a spawn point is
// here: the character with its skin, input binding, state stack and 12 x 20
// hitbox. Its graphics, physics and states come with the player character.
class Quelbrand : public Char {
  GX_CLASS(Quelbrand, Char)
 public:
  static constexpr double HITBOX_WIDTH = 12;
  static constexpr double HITBOX_HEIGHT = 20;

  void construct(const std::string& asset, gx::Ref<util::GamePad> gp, double X = 0, double Y = 0);
  // The hitbox.
  virtual void setPhys();

  // The level file sets none of its fields.
  static void registerClass();

  // Index in the play state's players (0 to 3).
  std::int32_t idx = 0;
  gx::Ref<FSM> fsm;
  gx::Ref<util::GamePad> gp;
  // Skin name: the sheet is "assets/images/" + asset + ".png".
  std::string asset;
};

}  // namespace game::ent::chr::qb
