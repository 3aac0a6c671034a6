/*
 * Owns three separate faders and passes the engine's update and state switch on to each of them,
 * so every channel keeps its own fade.
 */
#include "game/util/MusicManager.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

// Has to run before the first update or state switch, which use the faders without a null check.
void MusicManager::construct() {
  GxPlugin::construct();
  music = gx::make<TrackFader>(true);
  environment = gx::make<TrackFader>(false);
  environment2 = gx::make<TrackFader>(false);
}

void MusicManager::update() {
  music->update();
  environment->update();
  environment2->update();
}

void MusicManager::onStateSwitch() {
  music->onStateSwitch();
  environment->onStateSwitch();
  environment2->onStateSwitch();
}

void MusicManager::registerClass() {
  gx::ClassBuilder<MusicManager>("util.MusicManager")
      .extends<gx::plugin::GxPlugin>()
      .constructor<>()
      .field("music", &MusicManager::music)
      .field("environment", &MusicManager::environment)
      .field("environment2", &MusicManager::environment2);
}

}  // namespace game::util
