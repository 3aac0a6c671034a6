/*
 * Passes frame ticks and achievement requests on to the installed client, and answers false when
 * there is none.
 */
#include "game/Steam.h"

namespace game {

void Steam::init(std::int32_t) {}

bool Steam::onEnterFrame() {
  if (!client) return false;
  client->runCallbacks();
  return true;
}

bool Steam::setAchievement(const std::string& name) {
  return client && client->setAchievement(name);
}

void Steam::initStatics() {
  client.reset();
  whenGameOverlayActivated = nullptr;
  whenAchievementStored = nullptr;
}

}  // namespace game
