#include "game/SteamUtils.h"

#include "game/Steam.h"

namespace game {

void SteamUtils::init() {
  Steam::whenGameOverlayActivated = &SteamUtils::whenGameOverlayActivated;
}

void SteamUtils::whenGameOverlayActivated(bool active) {
  overlayActiveCurrent = active;
}

void SteamUtils::initStatics() {
  overlayActiveOld = false;
  overlayActiveCurrent = false;
}

}  // namespace game
