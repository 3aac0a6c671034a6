/*
 * Keeps the controls and skin name a player's record is made with, starts joined at false, and
 * registers the class and its three fields with the runtime.
 */
#include "game/menu/multi/PlayerSetup.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

void PlayerSetup::construct(gx::Ref<util::GamePad> gamePad, const std::string& skin) {
  gp = std::move(gamePad);
  asset = skin;
  joined = false;
}

void PlayerSetup::registerClass() {
  gx::ClassBuilder<PlayerSetup>("menu.multi.PlayerSetup")
      .constructor<gx::Ref<util::GamePad>, std::string>()
      .field("gp", &PlayerSetup::gp)
      .field("asset", &PlayerSetup::asset)
      .field("joined", &PlayerSetup::joined);
}

}  // namespace game::menu::multi
