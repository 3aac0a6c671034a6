/*
 * Turns sound ids into playback: an id gives a file path and a volume factor, which go to the
 * sound front end for one-shots or to a fader of the music manager for music and environment
 * loops. initVolume fills the volume map, and until it has run factor returns 0 for each id. The
 * ids of the current tracks are remembered, so a repeated request for one leaves it running.
 */
#include "game/Audio.h"

#include <nlohmann/json.hpp>

#include "game/Reg.h"
#include "game/util/MusicManager.h"
#include "game/util/TrackFader.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/util/GxRandom.h"
#include "platform/Assets.h"
#include "platform/Lib.h"

namespace game {

namespace {

const char* const FILE = "assets/volume.json";
const char* const THEMES[] = {"final_boss_theme", "boss_theme", "castle_theme",
                              "game_snow_theme",  "game_theme", "menu_theme"};

util::MusicManager* musicManager() {
  return dynamic_cast<util::MusicManager*>(
      gx::GxG::plugins->get(util::MusicManager::staticClass()));
}

void preload(const std::string& id) {
  gx::GxG::sound->cache(Audio::getAssetPath(id));
}

// One environment channel: null stops it, a new id cross-fades to it.
void environment(std::optional<std::string>& current, const std::optional<std::string>& id,
                 util::TrackFader* (*channel)(util::MusicManager&)) {
  util::MusicManager* manager = musicManager();
  // The current id is cleared even without a manager, so a later request for the same id counts as
  // new.
  if (!id) {
    current.reset();
    if (manager) channel(*manager)->stop();
    return;
  }
  if (current == id) return;
  current = id;
  if (manager)
    channel(*manager)->play(Audio::getAssetPath(*id), Audio::factor(*id) * Reg::sfxVolume);
}

}  // namespace

std::string Audio::getAssetPath(const std::string& id) {
  return "assets/audio/" + id + ".ogg";
}

double Audio::factor(const std::string& id) {
  auto it = volume.find(id);
  return it == volume.end() ? 0 : it->second;
}

void Audio::initVolume() {
  volume.clear();
  std::optional<std::string> text = platform::Assets::getText(FILE);
  // With exceptions off, bad text parses to a discarded value, and a missing file gives null.
  // Neither is an object, so both end in the trace below.
  nlohmann::ordered_json members =
      text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
  if (!members.is_object()) {
    platform::Lib::trace(std::string("Audio.initVolume: ") + FILE +
                         " is not an object of volumes; every sound is silent");
    return;
  }
  for (const auto& [name, value] : members.items()) {
    // This member is a switch, not a sound. It is read after the loop so that its 0.2 replaces the
    // themes' own volumes, wherever it stands in the file.
    if (name == "sound_debug") continue;
    // A value that is not a number counts as 0: the sound is still preloaded, but silent.
    volume[name] = value.is_number() ? value.get<double>() : 0;
    if (name == "steps") {
      for (int i = 1; i <= 9; ++i) preload("step_" + std::to_string(i));
    } else {
      preload(name);
    }
  }
  auto debug = members.find("sound_debug");
  if (debug != members.end() && debug->is_boolean() && debug->get<bool>())
    for (const char* theme : THEMES) volume[theme] = 0.2;
}

gx::Ref<gx::system::GxSound> Audio::play(const std::string& id, bool persist) {
  // A factor of 0.5 with an effects volume of 0.8 plays at 0.4.
  gx::Ref<gx::system::GxSound> sound =
      gx::GxG::sound->play(getAssetPath(id), factor(id) * Reg::sfxVolume, false, true);
  if (sound) sound->persist = persist;
  return sound;
}

gx::Ref<gx::system::GxSound> Audio::playRandom(const std::vector<std::string>& ids) {
  if (ids.empty()) return nullptr;
  return play(gx::util::GxRandom::getObject(ids));
}

void Audio::playFootstep(double speed) {
  const std::string id = "step_" + std::to_string(gx::util::GxRandom::intRanged(1, 9));
  gx::GxG::sound->play(getAssetPath(id), Reg::sfxVolume * speed * factor("steps"));
}

void Audio::playMusic(const std::string& id) {
  if (currentTheme == id) return;
  currentTheme = id;
  if (util::MusicManager* manager = musicManager())
    manager->music->play(getAssetPath(id), factor(id) * Reg::musicVolume);
}

void Audio::playEnvironment(const std::optional<std::string>& id) {
  environment(currentEnvironment, id, [](util::MusicManager& m) { return m.environment.get(); });
}

void Audio::playEnvironment2(const std::optional<std::string>& id) {
  environment(currentEnvironment2, id, [](util::MusicManager& m) { return m.environment2.get(); });
}

// Only forgets the ids and volumes. It stops no channel, and initVolume has to run again before
// ids have a volume.
void Audio::initStatics() {
  currentTheme.reset();
  currentEnvironment.reset();
  currentEnvironment2.reset();
  volume.clear();
}

}  // namespace game
