/*
 * Tests how sounds play, loop, pause, fade, follow a target and end inside a running headless
 * game. In the fixture's tests blocks are mixed on request, so positions come out as exact
 * multiples of 10 ms. Mixing moves the channels on, and a following frame delivers completions and
 * refreshes fields such as time, so checks on those need a frame after the mixing. The last test
 * leaves the fixture and runs with an audio driver that cannot be opened.
 */
#include "gx/system/GxSound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "AssetFolder.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxObject.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/AudioDevice.h"
#include "platform/SoundAssets.h"

namespace gx::system {

namespace {

using platform::AudioDevice;

// A headless game with sounds beside it: "beep" (100 ms), "long" (2 s) and a
// damaged "broken". Sound is mixed by hand, 10 ms a block; the global volume
// is 1 so a channel's volume is its own.
class GxSoundTest : public ::testing::Test {
 protected:
  // The files and the manual mixer are in place before the game starts. 441 samples at 44100 a
  // second make the 10 ms block, and 88200 make the 2 s of the long sound. The volume is set after
  // the first frame, when the game is up.
  void SetUp() override {
    assets = std::make_unique<testsupport::AssetFolder>();
    assets->ogg("assets/audio/beep.ogg");
    testsupport::OggSpec music;
    music.frames = 88200;
    music.title = "Song";
    music.artist = "Band";
    assets->ogg("assets/audio/long.ogg", music);
    assets->bytes("assets/audio/broken.ogg", {'O', 'g', 'g', 'S', 9, 9, 9});
    AudioDevice::useManualMixing(44100, 441);
    run = std::make_unique<HeadlessRunner>();
    run->frame();
    GxG::sound->volume = 1;
  }
  // Takes things down in reverse order: the game with its sounds first, then the cached platform
  // sounds, then the files they were loaded from.
  void TearDown() override {
    run.reset();
    platform::SoundAssets::clear();
    assets.reset();
  }

  // Mixes the blocks, then runs a frame, which delivers the completions and
  // updates the sounds.
  void play(int blocks) {
    AudioDevice::mixBlocks(blocks);
    run->frame();
  }
  static double channelVolume(const GxSound& s) {
    return s._channel ? s._channel->soundTransform()->volume : -1;
  }

  std::unique_ptr<testsupport::AssetFolder> assets;
  std::unique_ptr<HeadlessRunner> run;
};

// A counter of completions that notes where each one happened.
struct Heard {
  int calls = 0;
  // Stays -1 until a completion happens, as 0 is a possible count of updates.
  int updatesBefore = -1;
  std::thread::id thread;
};

TEST_F(GxSoundTest, PlaysToItsEndAndCompletesOnceOnTheGameThreadBetweenFrames) {
  int updates = 0;
  auto counter = gx::delegate([&updates] { ++updates; });
  GxG::signals->preUpdate->add(util::GxSignal0::Listener(counter));
  Heard heard;
  auto onComplete = gx::delegate([&] {
    ++heard.calls;
    heard.updatesBefore = updates;
    heard.thread = std::this_thread::get_id();
  });
  Ref<GxSound> s = GxG::sound->play("beep", 1, false, true, GxSound::Callback(onComplete));
  EXPECT_TRUE(s->get_playing());
  EXPECT_TRUE(s->exists && s->active);
  play(5);
  EXPECT_DOUBLE_EQ(s->time, 50);
  AudioDevice::mixBlocks(5);
  EXPECT_EQ(heard.calls, 0);  // the mixer never calls game code
  // The second five blocks brought the sound to 100 ms, its end, but the completion waits for a
  // frame. The count is taken before that frame, so finding the same number in the callback proves
  // that it ran ahead of the frame's preUpdate.
  const int updatesBefore = updates;
  run->frame();
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.thread, std::this_thread::get_id());
  EXPECT_EQ(heard.updatesBefore, updatesBefore);  // before this frame's update
  // Auto-destroyed at its end: free for the next play.
  EXPECT_FALSE(s->exists);
  EXPECT_FALSE(s->get_playing());
  EXPECT_FALSE(s->onComplete);
  play(20);
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(GxG::sound->play("beep"), s);
  EXPECT_EQ(GxG::sound->list->length, 1);
}

TEST_F(GxSoundTest, WithoutAutoDestroyItStaysLoadedAtPositionZero) {
  Ref<GxSound> s = GxG::sound->play("beep", 1, false, false);
  play(10);
  EXPECT_TRUE(s->exists);
  EXPECT_FALSE(s->get_playing());
  EXPECT_EQ(s->time, 0);
  // Not reused, since it still exists; both share the cached platform sound.
  Ref<GxSound> other = GxG::sound->play("beep");
  EXPECT_NE(other, s);
  EXPECT_EQ(other->_sound, s->_sound);
  s->play();
  play(3);
  EXPECT_DOUBLE_EQ(s->time, 30);
}

TEST_F(GxSoundTest, ALoopRepeatsAndRestartsAfterAResumedRun) {
  int calls = 0;
  auto onComplete = gx::delegate([&calls] { ++calls; });
  Ref<GxSound> s = GxG::sound->play("beep", 1, true, false, GxSound::Callback(onComplete));
  // 350 ms are three full runs of 100 ms and 50 ms of a fourth. Passing the end inside a loop does
  // not count as a completion.
  for (int i = 0; i < 35; ++i) play(1);
  EXPECT_TRUE(s->get_playing());
  EXPECT_DOUBLE_EQ(s->time, 50);
  EXPECT_EQ(calls, 0);
  // Resumed away from the start it plays to the end once, then loops again
  // from 0.
  s->pause();
  EXPECT_DOUBLE_EQ(s->time, 50);
  s->resume();
  play(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(s->get_playing());
  play(4);
  EXPECT_DOUBLE_EQ(s->time, 40);
  // play() on a playing sound changes nothing; play(true) restarts it.
  s->play();
  // Reads the channel itself, because no frame runs between these calls to refresh time.
  EXPECT_DOUBLE_EQ(s->_channel->position(), 40);
  s->play(true);
  EXPECT_DOUBLE_EQ(s->_channel->position(), 0);
}

TEST_F(GxSoundTest, PauseAndResumeContinueFromThePausedPosition) {
  int calls = 0;
  auto onComplete = gx::delegate([&calls] { ++calls; });
  Ref<GxSound> s = GxG::sound->play("beep", 1, false, false, GxSound::Callback(onComplete));
  play(4);
  s->pause();
  EXPECT_DOUBLE_EQ(s->time, 40);
  EXPECT_TRUE(s->_paused);
  EXPECT_FALSE(s->get_playing());
  EXPECT_FALSE(s->active);
  EXPECT_TRUE(s->exists);
  // 200 ms would be enough to finish the sound, so an unchanged position and no completion show
  // that the pause holds in the mixer too.
  play(20);
  EXPECT_EQ(calls, 0);
  EXPECT_DOUBLE_EQ(s->time, 40);
  s->resume();
  play(3);
  EXPECT_DOUBLE_EQ(s->time, 70);
  // play() also continues a paused sound.
  s->pause();
  s->play();
  play(3);
  EXPECT_EQ(calls, 1);
  // stop() on a paused sound forgets the position.
  s->play();
  play(2);
  s->pause();
  s->stop();
  EXPECT_FALSE(s->_paused);
  EXPECT_EQ(s->time, 0);
  // Starts from 0: had stop() kept the paused 20 ms, time would be 30 after the next block.
  s->play();
  play(1);
  EXPECT_DOUBLE_EQ(s->time, 10);
}

TEST_F(GxSoundTest, AFadeReachesItsTarget) {
  Ref<GxSound> s = GxG::sound->play("beep", 1, true, false);
  s->fadeOut(0.5, 0.2);
  // These frames mix no audio; only the game's updates move the fade. Ten frames fall inside its
  // 0.5 s, and forty go beyond it.
  run->frames(10);
  EXPECT_GT(s->get_volume(), 0.2);
  EXPECT_LT(s->get_volume(), 1);
  run->frames(30);
  EXPECT_DOUBLE_EQ(s->get_volume(), 0.2);
  EXPECT_DOUBLE_EQ(s->_transform->volume, 0.2);
  EXPECT_DOUBLE_EQ(channelVolume(*s), 0.2);
  s->fadeIn(0.25, 0, 0.8);
  run->frames(30);
  EXPECT_DOUBLE_EQ(s->get_volume(), 0.8);
  // A fade on a stopped sound changes the volume only.
  Ref<GxSound> quiet = GxG::sound->load(Dynamic("beep"));
  quiet->fadeIn(0.1);
  run->frames(10);
  EXPECT_DOUBLE_EQ(quiet->get_volume(), 1);
  EXPECT_FALSE(quiet->get_playing());
}

// A fade belongs to its sound: stopping, reloading or destroying the sound
// ends it, so a reused channel never takes an old fade's volumes.
TEST_F(GxSoundTest, AFadeEndsWithItsSound) {
  Ref<GxSound> s = GxG::sound->play("beep", 1, true, false);
  s->fadeOut(1, 0);
  run->frames(10);
  const double stoppedAt = s->get_volume();
  s->stop();
  run->frames(10);
  EXPECT_DOUBLE_EQ(s->get_volume(), stoppedAt);

  Ref<GxSound> effect = GxG::sound->play("beep");
  effect->fadeOut(2, 0);
  play(10);  // ends, and resets itself
  // The old fade has most of its 2 s left and aims at 0; if it survived the reuse, it would pull
  // this 0.7 down.
  Ref<GxSound> reused = GxG::sound->play("beep", 0.7);
  EXPECT_EQ(reused, effect);
  run->frames(10);
  EXPECT_DOUBLE_EQ(reused->get_volume(), 0.7);

  reused->fadeOut(1, 0);
  reused->loadEmbedded(Dynamic("beep"));
  run->frames(5);
  EXPECT_DOUBLE_EQ(reused->get_volume(), 1);

  reused->fadeOut(1, 0);
  reused->destroy();
  run->frames(5);
  {
    // Let go mid-fade without destroy: the fade must not reach it.
    auto loose = make<GxSound>();
    loose->loadEmbedded(Dynamic("beep"));
    loose->fadeIn(1);
  }
  run->frames(5);
}

TEST_F(GxSoundTest, ProximitySetsVolumeAndPanFromTheDistance) {
  auto target = make<GxObject>(100, 100, 16, 16);
  struct Case {
    double x, y, radius, volume, pan;
  };
  // Volume is 1 minus distance over radius, not below 0, and pan is the horizontal offset over
  // radius, held to -1..1. For (130, 140) the offsets 30 and 40 give distance 50, so volume 0.5
  // and pan 0.3. Distances run to the target's x and y, not its middle, as (100, 100) gives full
  // volume. With radius 0 only the exact spot is heard, and pan is just the sign of the offset.
  const Case cases[] = {
      {100, 100, 100, 1, 0},     {150, 100, 100, 0.5, 0.5}, {40, 100, 100, 0.4, -0.6},
      {130, 140, 100, 0.5, 0.3}, {300, 100, 100, 0, 1},     {100, -50, 100, 0, 0},
      {100, 100, 0, 1, 0},       {101, 100, 0, 0, 1},       {99, 100, 0, 0, -1},
      {100, 101, 0, 0, 0},       {100, 200, 100, 0, 0},
  };
  Ref<GxSound> s = GxG::sound->play("beep", 0.5, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") radius " << c.radius);
    s->proximity(c.x, c.y, target.get(), c.radius);
    play(1);
    EXPECT_NEAR(s->_volumeAdjust, c.volume, 1e-12);
    EXPECT_NEAR(s->get_pan(), c.pan, 1e-12);
    EXPECT_NEAR(channelVolume(*s), 0.5 * c.volume, 1e-12);
    EXPECT_NEAR(s->_channel->soundTransform()->pan, c.pan, 1e-12);
  }
  // Without pan the pan is left alone.
  s->set_pan(0.25);
  s->proximity(0, 100, target.get(), 50, false);
  play(1);
  EXPECT_EQ(s->get_pan(), 0.25);
  EXPECT_EQ(s->_volumeAdjust, 0);
}

TEST_F(GxSoundTest, GlobalVolumeAndMuteReachEveryChannel) {
  GxG::sound->playMusic(Dynamic("long"), 0.8);
  Ref<GxSound> a = GxG::sound->play("beep", 1, true);
  Ref<GxSound> b = GxG::sound->play("beep", 0.5, true);
  std::vector<std::pair<GxSound*, double>> own{
      {GxG::sound->music.get(), 0.8}, {a.get(), 1}, {b.get(), 0.5}};
  EXPECT_EQ(GxG::sound->set_volume(0.25), 0.25);
  play(1);
  // Each channel gets its own volume times the global one: 0.2, 0.25 and 0.125.
  for (auto [s, v] : own) EXPECT_DOUBLE_EQ(channelVolume(*s), 0.25 * v);
  EXPECT_GT(a->amplitude, 0.3);

  GxG::sound->muted = true;
  play(1);
  for (auto [s, v] : own) EXPECT_EQ(channelVolume(*s), 0);
  // play() mixes before it runs its frame, so the block above may still have been mixed at the old
  // volume. This one is mixed with the channels already at 0 and must be pure silence.
  play(1);
  for (float sample : AudioDevice::lastBlock()) ASSERT_EQ(sample, 0);
  EXPECT_EQ(a->amplitude, 0);
  EXPECT_EQ(a->amplitudeLeft, 0);

  GxG::sound->muted = false;
  play(1);
  for (auto [s, v] : own) EXPECT_DOUBLE_EQ(channelVolume(*s), 0.25 * v);
}

TEST_F(GxSoundTest, AStateSwitchDestroysSoundsThatDoNotPersistAndKeepsMusic) {
  GxG::sound->playMusic(Dynamic("long"));
  Ref<GxSound> music = GxG::sound->music;
  Ref<GxSound> effect = GxG::sound->play("beep", 1, true);
  Ref<GxSound> kept = GxG::sound->play("beep", 1, true);
  kept->persist = true;
  play(3);
  GxG::switchState(make<GxState>());
  // The checks wait for a frame, in which the switch is carried out. The music had played 30 ms
  // and gains the one block mixed here, hence 40 below.
  play(1);
  EXPECT_FALSE(effect->exists);
  EXPECT_FALSE(effect->get_playing());
  EXPECT_TRUE(kept->get_playing());
  EXPECT_EQ(GxG::sound->music, music);
  EXPECT_TRUE(music->get_playing());
  EXPECT_DOUBLE_EQ(music->time, 40);
  // The destroyed effect is what the next play reuses.
  EXPECT_EQ(GxG::sound->play("beep"), effect);

  // A game reset drops everything.
  GxG::resetGame();
  // Being persistent does not help here: kept and the music, which both survived the switch, stop
  // as well.
  play(1);
  EXPECT_FALSE(GxG::sound->music);
  EXPECT_FALSE(music->get_playing());
  EXPECT_FALSE(kept->get_playing());
  EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(GxSoundTest, PlayMusicReplacesTheRunningMusicInTheSameObject) {
  GxG::sound->playMusic(Dynamic("long"), 0.5);
  Ref<GxSound> music = GxG::sound->music;
  EXPECT_TRUE(music->persist && music->_looped);
  play(5);
  // The same object takes the new track, with looping now off. A single playing channel shows that
  // the first track was stopped, not left running underneath.
  GxG::sound->playMusic(Dynamic("beep"), 1, false);
  EXPECT_EQ(GxG::sound->music, music);
  EXPECT_EQ(AudioDevice::playingCount(), 1);
  EXPECT_DOUBLE_EQ(music->get_volume(), 1);
  play(10);
  EXPECT_FALSE(music->get_playing());
  EXPECT_TRUE(music->exists);
}

TEST_F(GxSoundTest, MissingOrDamagedAudioLogsAndPlaysNothing) {
  testing::internal::CaptureStdout();
  Ref<GxSound> missing = GxG::sound->play("assets/audio/missing.ogg");
  Ref<GxSound> broken = GxG::sound->play("broken");
  Ref<GxSound> remote = GxG::sound->stream("https://example.com/theme.ogg");
  GxG::sound->playMusic(Dynamic("nothing"));
  Ref<GxSound> again = GxG::sound->play("assets/audio/missing.ogg");
  const std::string log = testing::internal::GetCapturedStdout();
  // Failure is not reported by a null return: each call leaves an object that neither exists nor
  // plays.
  for (GxSound* s : {missing.get(), broken.get(), remote.get(), GxG::sound->music.get()}) {
    EXPECT_FALSE(s->exists);
    EXPECT_FALSE(s->get_playing());
  }
  play(10);
  EXPECT_NE(log.find("missing.ogg\" not found"), std::string::npos) << log;
  EXPECT_NE(log.find("broken.ogg\" not loaded"), std::string::npos) << log;
  EXPECT_NE(log.find("network"), std::string::npos) << log;
  // A missing id is looked up once.
  EXPECT_EQ(log.find("missing.ogg\" not found"), log.rfind("missing.ogg\" not found"));
  // With nothing given to load, there is no object at all.
  EXPECT_FALSE(GxG::sound->load());
  EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(GxSoundTest, LocalStreamsAndBytesPlayWithTheirTags) {
  Ref<GxSound> streamed = GxG::sound->stream("assets/audio/long.ogg", 1, true);
  EXPECT_TRUE(streamed->get_playing());
  EXPECT_EQ(streamed->name, "Song");
  EXPECT_EQ(streamed->artist, "Band");
  testsupport::OggSpec spec;
  spec.title = "Bytes";
  auto bytes = make<Bytes>(testsupport::encodeOgg(spec));
  auto fromBytes = make<GxSound>();
  fromBytes->loadByteArray(bytes);
  EXPECT_EQ(fromBytes->name, "Bytes");
  fromBytes->play();
  play(5);
  EXPECT_TRUE(fromBytes->get_playing());
  EXPECT_DOUBLE_EQ(streamed->time, 50);
  fromBytes->destroy();
}

TEST_F(GxSoundTest, FocusLossPausesAndFocusReturnResumesOnlyWhatPlayed) {
  Ref<GxSound> playing = GxG::sound->play("beep", 1, true);
  Ref<GxSound> paused = GxG::sound->play("beep", 1, true);
  play(2);
  paused->pause();
  run->loseFocus();
  EXPECT_FALSE(playing->get_playing());
  // Focus loss sets the same flag as a pause() call, so the flag alone cannot tell the two sounds
  // apart when focus returns.
  EXPECT_TRUE(playing->_paused);
  play(5);
  run->gainFocus();
  EXPECT_TRUE(playing->get_playing());
  EXPECT_FALSE(paused->get_playing());
  play(1);
  // 20 ms before the loss and 10 after the return; the five blocks in between do not count.
  EXPECT_DOUBLE_EQ(playing->time, 30);
}

TEST_F(GxSoundTest, PauseAndResumeOfEverything) {
  GxG::sound->playMusic(Dynamic("long"));
  Ref<GxSound> a = GxG::sound->play("beep", 1, true);
  GxG::sound->pause();
  EXPECT_FALSE(GxG::sound->music->get_playing());
  EXPECT_FALSE(a->get_playing());
  GxG::sound->resume();
  EXPECT_TRUE(GxG::sound->music->get_playing());
  EXPECT_TRUE(a->get_playing());
}

TEST_F(GxSoundTest, VolumeSettersClampDifferently) {
  auto s = make<GxSound>();
  // This setter returns its argument unclamped, while the stored volume is held to 0..1. The
  // global set_volume returns the clamped value instead.
  EXPECT_EQ(s->set_volume(2), 2);
  EXPECT_EQ(s->get_volume(), 1);
  EXPECT_EQ(s->set_volume(-1), -1);
  EXPECT_EQ(s->get_volume(), 0);
  EXPECT_EQ(GxG::sound->set_volume(1.3), 1);
  EXPECT_EQ(GxG::sound->volume, 1);
  // A new sound exists only once loaded.
  EXPECT_FALSE(s->exists);
  s->play();
  EXPECT_FALSE(s->get_playing());
}

// With no audio device the game still starts, and its sounds run silently.
TEST(GxSoundWithoutDevice, TheGameRunsSilently) {
  testsupport::AssetFolder assets;
  assets.ogg("assets/audio/beep.ogg");
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, since the pointer from getenv may not stay valid after the setenv below. Later only
  // its being null or not is looked at.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "kestrane-no-such-driver", 1);
  // A device left open by an earlier test would keep its driver, so it is closed and the game has
  // to open one under the new variable.
  AudioDevice::close();
  {
    testing::internal::CaptureStdout();
    HeadlessRunner run;
    run.frame();
    int calls = 0;
    auto onComplete = gx::delegate([&calls] { ++calls; });
    Ref<GxSound> s = GxG::sound->play("beep", 1, false, true, GxSound::Callback(onComplete));
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::SILENT);
    EXPECT_TRUE(s->get_playing());
    // Eight frames are enough for the 100 ms of the sound, which ends and completes though nothing
    // is heard.
    run.frames(8);
    EXPECT_EQ(calls, 1);
    testing::internal::GetCapturedStdout();
  }
  platform::SoundAssets::clear();
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

}  // namespace gx::system
