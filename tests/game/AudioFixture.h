#pragma once

#include <memory>

#include "GameFixture.h"
#include "game/Audio.h"
#include "game/DefaultAssetLibrary.h"
#include "game/util/MusicManager.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/AudioDevice.h"
#include "platform/SoundAssets.h"

namespace gametest {

// The game's sound set-up on a headless engine: the game's assets (linked
// beside the test program), its volume file, the music manager plugin, and
// a mixer stepped by hand. The engine's global volume is 1, so a sound's
// volume is the game's.
class AudioFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    fs::current_path(platform::Lib::executableDirectory());
    platform::AudioDevice::useManualMixing(44100, 441);
    runner = std::make_unique<gx::system::HeadlessRunner>();
    runner->frame();
    gx::GxG::sound->volume = 1;
    platform::Assets::initialize();
    manager = gx::make<game::util::MusicManager>();
    gx::GxG::plugins->add(manager);
    game::Audio::initVolume();
  }
  void TearDown() override {
    manager = nullptr;
    runner.reset();
    platform::AudioDevice::close();
    platform::SoundAssets::clear();
    GameFixture::TearDown();
  }
  // One 16 ms frame: the mixer runs 16 ms, then the engine steps.
  void frame() {
    platform::AudioDevice::mixBlocks(2);
    runner->frame();
  }

  std::unique_ptr<gx::system::HeadlessRunner> runner;
  gx::Ref<game::util::MusicManager> manager;
};

}  // namespace gametest
