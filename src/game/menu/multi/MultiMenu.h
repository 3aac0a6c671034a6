#pragma once

#include <vector>

#include "game/menu/multi/PlayerSetup.h"

namespace game::menu::multi {

// The local multiplayer lobby. So far only the players of the current or
// last match are here: the lobby screen itself comes with the menus.
class MultiMenu {
 public:
  // One record per lobby slot (at most four); empty for single-player play.
  static inline std::vector<gx::Ref<PlayerSetup>> setups;

  static void initStatics() { setups.clear(); }
};

}  // namespace game::menu::multi
