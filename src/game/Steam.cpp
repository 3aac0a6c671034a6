#include "game/Steam.h"

namespace game {

void Steam::init(std::int32_t) {}

bool Steam::onEnterFrame() {
  return false;
}

bool Steam::setAchievement(const std::string&) {
  return false;
}

void Steam::initStatics() {
  whenGameOverlayActivated = nullptr;
  whenAchievementStored = nullptr;
}

}  // namespace game
