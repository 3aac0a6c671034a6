#pragma once

#include <string>

#include "game/Audio.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/GxSound.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/SoundAssets.h"

namespace gametest {

// Sounds of that id started and still playing. With a mixer that only moves
// when told, a sound started stays playing, so this counts the sounds the
// steps so far started.
inline int soundsPlaying(const std::string& id) {
  gx::Ref<platform::Sound> sound = gx::GxG::sound->cache(game::Audio::getAssetPath(id));
  int n = 0;
  for (const auto& s : gx::GxG::sound->list->members)
    if (s && s->exists && sound && s->_sound == sound) ++n;
  return n;
}

}  // namespace gametest
