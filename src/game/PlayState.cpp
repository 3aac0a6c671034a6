#include "game/PlayState.h"

#include "game/Reg.h"

namespace game {

void PlayState::construct(bool useAssets) {
  GxState::construct(0);
  useAssetsLvl = useAssets;
}

PlayState::~PlayState() {
  if (Reg::s == this) Reg::s = nullptr;
}

void PlayState::create() {
  GxState::create();
  Reg::s = this;
}

void PlayState::destroy() {
  if (Reg::s == this) Reg::s = nullptr;
  GxState::destroy();
}

void PlayState::registerClass() {
  gx::ClassBuilder<PlayState>("PlayState")
      .extends<gx::GxState>()
      .constructor<bool>({true})
      .field("deadPlayers", &PlayState::deadPlayers)
      .field("timer", &PlayState::timer)
      .field("clouds", &PlayState::clouds)
      .field("weather", &PlayState::weather)
      .field("useAssetsLvl", &PlayState::useAssetsLvl);
}

}  // namespace game
