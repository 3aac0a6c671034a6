#pragma once

#include <cstdint>
#include <vector>

#include "game/PlayState.h"
#include "game/menu/multi/PlayerSetup.h"
#include "gx/GxState.h"
#include "gx/group/GxGroup.h"

namespace gx {
class GxSprite;
}

namespace game::menu {

// The end of a RACE or MARATHON match: the players run in to their podiums
// one after the other, lowest score first; each podium rises by the
// player's wins; after the winner the scene fades to white and the lobby
// opens with the same players.
class WinState : public gx::GxState {
  GX_CLASS(WinState, gx::GxState)
 public:
  WinState();
  ~WinState() override;

  void construct(gx::Ref<PlayState> state = nullptr);
  void create() override;
  void update() override;
  void destroy() override;

  void launchPlayer(std::int32_t i);
  void onPlayerDone();

  // Podium places, left to right, for n players ordered lowest score first:
  // the winner stands in the middle (right of centre with four).
  static std::vector<std::size_t> podiumOrder(std::size_t n);

  static void registerClass();

  gx::Ref<gx::group::GxGroup> emitters;
  gx::Ref<gx::group::GxGroup> supports;
  gx::Ref<gx::group::GxGroup> elevators;
  gx::Ref<gx::group::GxGroup> players;
  gx::Ref<gx::GxSprite> tiles;
  std::vector<gx::Ref<multi::PlayerSetup>> scoreOrder;
  std::vector<gx::Ref<multi::PlayerSetup>> positionOrder;
  std::int32_t curPlayer = 0;
  gx::Ref<PlayState> state;

 private:
  void buildPlayers();
  void after(double seconds, std::function<void()> then);
};

}  // namespace game::menu
