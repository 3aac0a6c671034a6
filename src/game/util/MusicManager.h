#pragma once

#include "game/util/TrackFader.h"
#include "gx/plugin/GxPlugin.h"

namespace game::util {

// The engine plugin with the game's three cross-faded channels: music for
// the themes, environment and environment2 for the rain and lava loops.
// Audio finds it by its class and drives the channels.
class MusicManager : public gx::plugin::GxPlugin {
  GX_CLASS(MusicManager, gx::plugin::GxPlugin)
 public:
  void construct();
  void update() override;
  // Lets each channel drop a sound the engine released at the switch.
  void onStateSwitch() override;

  static void registerClass();

  gx::Ref<TrackFader> music;
  gx::Ref<TrackFader> environment;
  gx::Ref<TrackFader> environment2;
};

}  // namespace game::util
