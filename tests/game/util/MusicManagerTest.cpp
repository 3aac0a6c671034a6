#include "game/util/MusicManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "../AudioFixture.h"
#include "game/Audio.h"
#include "game/Reg.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxState.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"

namespace {

using game::Audio;
using game::util::TrackFader;
namespace GxG = gx::GxG;
using platform::AudioDevice;

// Frames are 16 ms; a fade runs FADE_TIME (0.2 s) out, then 0.2 s in.
class MusicManagerTest : public gametest::AudioFixture {
 protected:
  // Steps frames until the channel is idle; the volumes its sound had after
  // each frame (-1 without a sound).
  std::vector<double> fadeOf(TrackFader& channel) {
    std::vector<double> volumes;
    for (int i = 0; i < 100 && channel.active; ++i) {
      frame();
      volumes.push_back(channel.sound ? channel.sound->get_volume() : -1);
    }
    return volumes;
  }
  static int playingSounds() {
    int n = 0;
    for (const auto& s : GxG::sound->list->members)
      if (s && s->exists && s->get_playing()) ++n;
    return n;
  }
};

TEST_F(MusicManagerTest, TheFirstThemeWaitsBrieflyThenFadesInToExactlyItsVolume) {
  game::Reg::musicVolume = 0.8;
  Audio::playMusic(Audio::THEME_MENU);
  std::vector<double> v = fadeOf(*manager->music);
  // Nothing to fade out: the wait halves each frame (0.184, 0.092 ... ),
  // four frames until it runs out.
  ASSERT_GE(v.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i], -1) << i;
  ASSERT_EQ(manager->music->sound, GxG::sound->music);
  EXPECT_NEAR(v[3], 0.4 * 0.005 / 0.2, 1e-9);
  for (std::size_t i = 4; i + 1 < v.size(); ++i) EXPECT_GT(v[i], v[i - 1]) << i;
  EXPECT_EQ(v.back(), 0.4);  // 0.5 x 0.8, exactly
  EXPECT_NEAR(v.size() * 0.016, 0.016 * 4 + 0.2, 0.02);
  EXPECT_TRUE(GxG::sound->music->get_playing());
}

TEST_F(MusicManagerTest, ANewThemeFadesTheOldOutThenTheNewIn) {
  Audio::playMusic(Audio::THEME_MENU);
  fadeOf(*manager->music);
  Audio::playMusic(Audio::THEME_MENU);  // already playing: nothing happens
  EXPECT_FALSE(manager->music->active);

  Audio::playMusic(Audio::THEME_GAME);
  EXPECT_EQ(manager->music->oldMusicVolume, 0.5);
  std::vector<double> v = fadeOf(*manager->music);
  // 0.2 s down in 16 ms frames (12 frames above 0), then 0.2 s up.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], 0.5 * (0.2 - 0.016 * (i + 1)) / 0.2, 1e-9) << i;
  EXPECT_NEAR(v[12], 0.5 * 0.008 / 0.2, 1e-9);
  EXPECT_EQ(v.back(), 0.5);
  EXPECT_NEAR(v.size() * 0.016, 0.4, 0.02);
  // One music slot: the new theme replaced the old.
  EXPECT_EQ(manager->music->sound, GxG::sound->music);
  EXPECT_EQ(Audio::currentTheme, Audio::THEME_GAME);
}

TEST_F(MusicManagerTest, EnvironmentChannelsStartOnceAndStop) {
  Audio::playEnvironment(Audio::RAIN);
  Audio::playEnvironment(Audio::RAIN);
  Audio::playEnvironment2(Audio::LAVA);
  fadeOf(*manager->environment);
  fadeOf(*manager->environment2);
  EXPECT_EQ(playingSounds(), 2);
  EXPECT_EQ(manager->environment->sound->get_volume(), 1.0);
  EXPECT_EQ(manager->environment2->sound->get_volume(), 0.25);

  gx::Ref<gx::system::GxSound> rain = manager->environment->sound;
  Audio::playEnvironment(std::nullopt);
  EXPECT_FALSE(Audio::currentEnvironment);
  EXPECT_FALSE(manager->environment->sound);
  EXPECT_FALSE(rain->get_playing());
  EXPECT_FALSE(rain->exists);
  Audio::playEnvironment(std::nullopt);  // nothing left to stop
  EXPECT_EQ(playingSounds(), 1);
}

TEST_F(MusicManagerTest, StoppingDuringAFadeEndsIt) {
  // Stopped while waiting to start: nothing starts later.
  Audio::playEnvironment(Audio::RAIN);
  frame();
  Audio::playEnvironment(std::nullopt);
  EXPECT_FALSE(manager->environment->active);
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(playingSounds(), 0);

  // Stopped halfway through the fade-in: the sound stops and is released,
  // and the channel never touches it again.
  Audio::playEnvironment(Audio::RAIN);
  for (int i = 0; i < 10 && !manager->environment->newMusicPlayed; ++i) frame();
  frame();
  ASSERT_TRUE(manager->environment->sound);
  gx::Ref<gx::system::GxSound> rain = manager->environment->sound;
  Audio::playEnvironment(std::nullopt);
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_FALSE(rain->get_playing());
  EXPECT_EQ(playingSounds(), 0);
}

TEST_F(MusicManagerTest, TheOutgoingEnvironmentSoundIsStoppedAndReleased) {
  manager->environment->play(Audio::getAssetPath(Audio::RAIN), 1);
  fadeOf(*manager->environment);
  gx::Ref<platform::Sound> rain = manager->environment->sound->_sound;
  manager->environment->play(Audio::getAssetPath(Audio::LAVA), 0.25);
  std::vector<double> v = fadeOf(*manager->environment);
  EXPECT_NEAR(v[0], (0.2 - 0.016) / 0.2, 1e-9);  // the rain fades out first
  // The rain no longer plays anywhere (its engine sound may carry the lava
  // now, released and reused); only the lava is heard.
  ASSERT_TRUE(manager->environment->sound);
  EXPECT_NE(manager->environment->sound->_sound, rain);
  EXPECT_EQ(playingSounds(), 1);
  EXPECT_EQ(AudioDevice::playingCount(), 1);
}

TEST_F(MusicManagerTest, AfterAStateSwitchTheChannelLeavesTheEnginesSoundsAlone) {
  Audio::playEnvironment(Audio::RAIN);
  fadeOf(*manager->environment);
  Audio::playMusic(Audio::THEME_MENU);
  fadeOf(*manager->music);
  // The switch destroys the rain, an ordinary sound; the music persists.
  GxG::switchState(gx::make<gx::GxState>());
  frame();
  EXPECT_FALSE(manager->environment->sound);
  EXPECT_EQ(manager->music->sound, GxG::sound->music);
  // An effect may now reuse the rain's engine sound; stopping the channel
  // must not stop the effect.
  auto effect = Audio::play(Audio::JUMP);
  Audio::playEnvironment(std::nullopt);
  EXPECT_TRUE(effect->get_playing());
}

}  // namespace
