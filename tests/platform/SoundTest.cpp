/*
 * Drives sound playback from loading through mixing to the completion event. The fixture-based
 * playback tests replace the audio device with manual mixing, so `mixBlocks` moves time on and
 * `deliverEvents` then hands out what the mixer has finished; both calls are needed before a
 * completion is heard. The mixer tests skip the device and compare sample buffers and voice counts
 * directly. The last two tests run without manual mixing, one on whatever output the machine
 * offers and one with a driver name that cannot open. Both leave the device closed, because its
 * state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "AssetFolder.h"
#include "OggWriter.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"
#include "platform/Lib.h"
#include "platform/Sound.h"
#include "platform/SoundAssets.h"
#include "platform/SoundChannel.h"
#include "runtime/Make.h"

namespace {

using platform::AudioClip;
using platform::AudioDevice;
using platform::Sound;
using platform::SoundChannel;
using testsupport::OggSpec;

// The bytes come back under shared ownership so that one encoded buffer can back several clips, as
// when the same data is opened both decoded and streamed.
std::shared_ptr<const std::vector<std::uint8_t>> oggBytes(const OggSpec& spec) {
  return std::make_shared<const std::vector<std::uint8_t>>(testsupport::encodeOgg(spec));
}

// Uses EXPECT rather than ASSERT because a function that returns a value cannot contain a gtest
// ASSERT. A failed load is recorded and the sound is still returned.
gx::Ref<Sound> soundOf(const OggSpec& spec) {
  auto sound = gx::make<Sound>();
  auto bytes = gx::make<gx::Bytes>(testsupport::encodeOgg(spec));
  EXPECT_TRUE(sound->loadCompressedDataFromByteArray(bytes.get()));
  return sound;
}

// Counts "soundComplete" events of one channel.
struct Completions {
  int count = 0;
  // Registers a plain pointer to this object, so the counter must stay alive for as long as the
  // channel can deliver events to it.
  void attach(SoundChannel& channel) {
    channel.addEventListener(
        SoundChannel::SOUND_COMPLETE,
        platform::EventDispatcher::Listener::bindBorrowed(this, &Completions::heard));
  }
  void heard(platform::Event*) { ++count; }
};

// Mixing by hand: 441 frames (10 ms at 44.1 kHz) a block.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioDevice::useManualMixing(44100, 441); }
  // The device and the asset cache are both process-wide. Clearing them keeps voices, cached
  // sounds and embedded ids of one test out of the next.
  void TearDown() override {
    AudioDevice::close();
    platform::SoundAssets::clear();
  }
};

TEST_F(SoundTest, DecodesTheExactLengthAndTheTags) {
  OggSpec spec;
  // 4410 frames at 44100 frames a second are 0.1 s, which is the length of 100 ms expected below.
  spec.frames = 4410;
  spec.title = "Theme";
  spec.artist = "Someone";
  auto sound = gx::make<Sound>();
  int tags = 0;
  auto listener = gx::delegate([&tags](platform::Event*) { ++tags; });
  // The listener has to be in place before the load: the tag event is sent while the load call
  // runs, and the count is checked without any call to `deliverEvents`.
  sound->addEventListener(Sound::ID3, platform::EventDispatcher::Listener(listener));
  auto bytes = gx::make<gx::Bytes>(testsupport::encodeOgg(spec));
  ASSERT_TRUE(sound->loadCompressedDataFromByteArray(bytes.get()));
  EXPECT_EQ(sound->clip()->frames(), 4410);
  EXPECT_EQ(sound->clip()->rate(), 44100);
  EXPECT_EQ(sound->clip()->channels(), 2);
  EXPECT_FALSE(sound->clip()->streamed());
  EXPECT_DOUBLE_EQ(sound->length(), 100);
  EXPECT_EQ(tags, 1);
  EXPECT_EQ(sound->id3().songName, "Theme");
  EXPECT_EQ(sound->id3().artist, "Someone");
}

TEST_F(SoundTest, PlaysToItsEndAndCompletesOnceBetweenFrames) {
  auto sound = soundOf({});
  gx::Ref<SoundChannel> channel = sound->play();
  ASSERT_TRUE(channel);
  Completions done;
  done.attach(*channel);
  // Five blocks of 441 frames are 2205 frames, or 50 ms, half of this 100 ms sound.
  AudioDevice::mixBlocks(5);
  EXPECT_DOUBLE_EQ(channel->position(), 50);
  EXPECT_GT(channel->leftPeak(), 0.3);
  AudioDevice::mixBlocks(5);
  // Ended in the mixer, but heard of only when events are delivered.
  EXPECT_EQ(done.count, 0);
  // The mixer has used up all 4410 frames, but the channel's public state changes only together
  // with the event. Game code therefore never sees a stopped channel before its completion has
  // been delivered.
  EXPECT_TRUE(channel->playing());
  AudioDevice::deliverEvents();
  EXPECT_EQ(done.count, 1);
  EXPECT_FALSE(channel->playing());
  EXPECT_DOUBLE_EQ(channel->position(), 100);
  EXPECT_EQ(channel->leftPeak(), 0);
  // Mixing and delivering again after the end must not produce a second completion.
  AudioDevice::mixBlocks(3);
  AudioDevice::deliverEvents();
  EXPECT_EQ(done.count, 1);
  EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(SoundTest, StartPositionAndRepeats) {
  auto sound = soundOf({});
  struct Case {
    double start;
    int repeats;
    int blocksToEnd;
    double positionAfter3Blocks;
  };
  // Each repeat begins again at the start position, and `repeats` counts the extra runs. Start 60
  // with 1 repeat plays 40 ms twice, so 80 ms or 8 blocks, and stands at 60 + 30 = 90 after three
  // blocks. Start 0 with 2 repeats plays three full runs, 30 blocks. A start of 500 lies beyond
  // the 100 ms clip and ends within the first block, whatever the repeats.
  for (const Case& c : {Case{0, 0, 10, 30}, Case{50, 0, 5, 80}, Case{0, 2, 30, 30},
                        Case{60, 1, 8, 90}, Case{500, 3, 1, 100}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " repeats " << c.repeats);
    gx::Ref<SoundChannel> channel = sound->play(c.start, c.repeats);
    ASSERT_TRUE(channel);
    Completions done;
    done.attach(*channel);
    int blocks = 0;
    // The limit of 100 blocks ends the loop if the completion never comes; the longest case needs
    // 30.
    while (done.count == 0 && blocks < 100) {
      AudioDevice::mixBlocks(1);
      AudioDevice::deliverEvents();
      // A channel that has already completed is not asked for its position, so the case starting
      // at 500 never reaches this check.
      if (++blocks == 3 && channel->playing()) {
        EXPECT_DOUBLE_EQ(channel->position(), c.positionAfter3Blocks);
      }
    }
    EXPECT_EQ(blocks, c.blocksToEnd);
    EXPECT_EQ(done.count, 1);
  }
}

TEST_F(SoundTest, StopEndsWithoutCompletion) {
  auto sound = soundOf({});
  gx::Ref<SoundChannel> channel = sound->play();
  Completions done;
  done.attach(*channel);
  AudioDevice::mixBlocks(4);
  // Unlike a natural end, `stop` takes effect at once, without waiting for `deliverEvents`. The
  // position freezes at the 4 blocks, 40 ms, already mixed.
  channel->stop();
  EXPECT_FALSE(channel->playing());
  EXPECT_DOUBLE_EQ(channel->position(), 40);
  AudioDevice::mixBlocks(10);
  AudioDevice::deliverEvents();
  EXPECT_EQ(done.count, 0);
  EXPECT_EQ(AudioDevice::playingCount(), 0);
}

TEST_F(SoundTest, VolumeAndPanScaleEachSide) {
  OggSpec spec;
  // One second of sound is far longer than the two blocks mixed in each case, so no channel
  // reaches its end while its peaks are being read.
  spec.frames = 44100;
  auto sound = soundOf(spec);
  gx::Ref<SoundChannel> reference = sound->play();
  AudioDevice::mixBlocks(1);
  // The peak measured at full volume serves as the unit for the cases below, so they test ratios
  // and do not depend on the exact amplitude that decoding yields.
  const double full = reference->leftPeak();
  EXPECT_NEAR(full, 0.5, 0.05);
  reference->stop();
  struct Case {
    double volume;
    double pan;
    double left;
    double right;
  };
  // Pan only lowers the side it moves away from. With volume 0.8 and pan -0.25 the left side keeps
  // 0.8 and the right gets 0.8 * (1 - 0.25) = 0.6; with pan 0.5 the left side is halved and the
  // right stays at 1.
  for (const Case& c : {Case{0.5, 0, 0.5, 0.5}, Case{1, -1, 1, 0}, Case{1, 1, 0, 1},
                        Case{1, 0.5, 0.5, 1}, Case{0.8, -0.25, 0.8, 0.6}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    auto transform = gx::make<platform::SoundTransform>(c.volume, c.pan);
    gx::Ref<SoundChannel> channel = sound->play(0, 0, transform.get());
    AudioDevice::mixBlocks(1);
    EXPECT_NEAR(channel->leftPeak(), c.left * full, 1e-4);
    EXPECT_NEAR(channel->rightPeak(), c.right * full, 1e-4);
    // A new transform reaches the playing channel.
    channel->setSoundTransform(nullptr);
    AudioDevice::mixBlocks(1);
    // Equal peaks show that the pan is gone; the level itself is not compared here.
    EXPECT_NEAR(channel->leftPeak(), channel->rightPeak(), 1e-4);
    channel->stop();
  }
}

// A streamed clip plays the very samples its decoded twin plays, across
// many window refills and a repeat, at the device's rate and resampled.
TEST(SoundMixerTest, StreamedAndDecodedPlayAlike) {
  OggSpec spec;
  spec.frames = 30000;
  spec.channels = 1;
  spec.frequency = 300;
  auto bytes = oggBytes(spec);
  std::string error;
  // The flag selects streaming: with false the clip is decoded up front, with true it is decoded
  // as it plays. Both clips read the same encoded bytes.
  auto decoded = AudioClip::fromBytes(bytes, false, &error);
  auto streamed = AudioClip::fromBytes(bytes, true, &error);
  ASSERT_TRUE(decoded && streamed) << error;
  ASSERT_TRUE(streamed->streamed());
  for (int rate : {44100, 48000, 22050}) {
    SCOPED_TRACE(rate);
    platform::AudioMixer a(rate);
    platform::AudioMixer b(rate);
    // Both voices start at 100 ms, which is frame 4410, and repeat once, so the streamed one has
    // to seek back to that point in the middle of playing.
    a.add(a.make(decoded, 100, 1, 1, 0));
    b.add(b.make(streamed, 100, 1, 1, 0));
    std::vector<float> outA(2 * 1000);
    std::vector<float> outB(2 * 1000);
    int blocks = 0;
    // The sum of both voice counts keeps the loop going until both mixers are empty, so a voice
    // that outlasts its twin is noticed. The limit of 200 blocks stops a voice that never ends.
    for (; blocks < 200 && a.voiceCount() + b.voiceCount() > 0; ++blocks) {
      a.mix(outA.data(), 1000);
      b.mix(outB.data(), 1000);
      // The samples are compared for exact equality, with no tolerance; the index is printed on a
      // mismatch.
      for (std::size_t i = 0; i < outA.size(); ++i) ASSERT_EQ(outA[i], outB[i]) << i;
      std::vector<std::unique_ptr<platform::AudioVoice>> endedA;
      std::vector<std::unique_ptr<platform::AudioVoice>> endedB;
      // An ended voice stays in its mixer until it is taken out here. Without this step
      // `voiceCount` would not fall and the loop would run to its limit.
      a.takeEnded(endedA);
      b.takeEnded(endedB);
      ASSERT_EQ(endedA.size(), endedB.size());
    }
    // Two runs of (30000 - 4410) frames, at the output rate.
    const double expected = 2 * (30000 - 4410) * static_cast<double>(rate) / 44100;
    // Two runs are 51180 source frames. That gives 52 blocks at 44100, about 55706 frames or 56
    // blocks at 48000, and 25590 frames or 26 blocks at 22050; the last block is only partly
    // filled, hence the rounding up.
    EXPECT_EQ(blocks, static_cast<int>(std::ceil(expected / 1000)));
  }
}

TEST(SoundMixerTest, OutputRateSetsTheSpeed) {
  std::string error;
  auto clip = AudioClip::fromBytes(oggBytes({}), false, &error);
  platform::AudioMixer mixer(22050);
  std::uint32_t id = mixer.add(mixer.make(clip, 0, 0, 1, 0));
  std::vector<float> out(2 * 441);
  mixer.mix(out.data(), 441);
  // At 22050 frames a second, 441 output frames last 20 ms, so the position moves twice as far per
  // block as at 44100.
  EXPECT_DOUBLE_EQ(mixer.find(id)->positionMs(), 20);
  // Four more blocks bring the total to 5 * 20 = 100 ms, the whole clip. The voice can still be
  // found by its id then, because nothing has taken the ended voices out.
  for (int i = 0; i < 4; ++i) mixer.mix(out.data(), 441);
  EXPECT_TRUE(mixer.find(id)->ended());
}

TEST(SoundMixerTest, VoicesAreLimited) {
  auto clip = AudioClip::fromFrames(std::vector<float>(100, 0.1f), 1, 44100);
  platform::AudioMixer mixer(44100);
  // Nothing is mixed in this test, so no voice ends and no place becomes free. An id of 0 means
  // the voice was refused, which is why the ids of accepted voices must differ from 0.
  for (int i = 0; i < platform::AudioMixer::kMaxVoices; ++i)
    EXPECT_NE(mixer.add(mixer.make(clip, 0, 0, 1, 0)), 0u);
  EXPECT_EQ(mixer.add(mixer.make(clip, 0, 0, 1, 0)), 0u);
}

TEST_F(SoundTest, MissingCorruptOrRemoteAudioPlaysNothing) {
  testsupport::AssetFolder folder;
  // The data begins with the Ogg page signature but holds no valid page after it, so a check of
  // the first four bytes alone would accept it.
  folder.bytes("assets/audio/broken.ogg", {'O', 'g', 'g', 'S', 0, 1, 2, 3, 4, 5});
  // Failures are reported on standard output. Capturing it lets the end of the test check that
  // each message names its cause.
  testing::internal::CaptureStdout();
  auto missing = gx::make<Sound>();
  EXPECT_FALSE(missing->load("assets/audio/none.ogg"));
  auto corrupt = gx::make<Sound>();
  EXPECT_FALSE(corrupt->load("assets/audio/broken.ogg"));
  auto remote = gx::make<Sound>();
  EXPECT_FALSE(remote->load("http://example.com/music.ogg", true));
  auto empty = gx::make<Sound>();
  EXPECT_FALSE(empty->loadCompressedDataFromByteArray(nullptr));
  EXPECT_FALSE(platform::SoundAssets::getSound("none"));
  EXPECT_FALSE(platform::SoundAssets::getSound("broken"));
  const std::string log = testing::internal::GetCapturedStdout();
  // A sound whose load failed remains a valid object: it reports no audio, and `play` returns an
  // empty reference instead of a channel.
  for (auto* s : {missing.get(), corrupt.get(), remote.get(), empty.get()}) {
    EXPECT_FALSE(s->hasAudio());
    EXPECT_FALSE(s->play());
  }
  EXPECT_NE(log.find("assets/audio/none.ogg"), std::string::npos) << log;
  EXPECT_NE(log.find("broken.ogg\" not loaded"), std::string::npos) << log;
  EXPECT_NE(log.find("network"), std::string::npos) << log;
  EXPECT_NE(log.find("\"none\" not found"), std::string::npos) << log;
}

TEST_F(SoundTest, AssetIdsResolveAndAreCached) {
  testsupport::AssetFolder folder;
  folder.ogg("assets/audio/jump.ogg");
  folder.ogg("assets/sounds/step.ogg");
  platform::SoundAssets::addEmbedded("carried", oggBytes({}));
  // Covers a full path, bare names found in either of the two asset folders, and an id that exists
  // only as embedded bytes.
  for (const char* id : {"assets/audio/jump.ogg", "jump", "step", "carried"}) {
    SCOPED_TRACE(id);
    gx::Ref<Sound> sound = platform::SoundAssets::getSound(id);
    ASSERT_TRUE(sound);
    // References are compared by identity: a repeated request returns the same object, while
    // passing false gives a separate one.
    EXPECT_EQ(platform::SoundAssets::getSound(id), sound);
    EXPECT_NE(platform::SoundAssets::getSound(id, false), sound);
  }
  testing::internal::CaptureStdout();
  // Ids that step out through a parent folder, start at the root, or carry a scheme or a drive
  // letter must not resolve, even where a file named jump.ogg exists in the asset folder.
  for (const char* id : {"../assets/audio/jump.ogg", "/tmp/jump.ogg", "assets/../../jump.ogg",
                         "file://assets/audio/jump.ogg", "C:\\jump.ogg", ""})
    EXPECT_FALSE(platform::SoundAssets::getSound(id)) << id;
  testing::internal::GetCapturedStdout();
}

// The real audio thread (SDL's dummy driver): the mixer runs there under the
// device's lock, and the completion still arrives on this thread.
TEST(SoundDeviceTest, CompletionComesOnTheGameThread) {
  // Leaves any earlier mode, so the first sound played opens the output anew.
  AudioDevice::close();
  auto sound = soundOf({});
  gx::Ref<SoundChannel> channel = sound->play();
  ASSERT_TRUE(channel);
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Only the dummy driver guarantees that a device opens. On other machines the output may fall
  // back to silent mode, and the rest of the test accepts either.
  if (driver && std::string(driver) == "dummy") {
    EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::DEVICE);
  }
  EXPECT_GT(AudioDevice::outputRate(), 0);
  std::thread::id heardOn;
  int heard = 0;
  auto listener = gx::delegate([&](platform::Event*) {
    heardOn = std::this_thread::get_id();
    ++heard;
  });
  channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                            platform::EventDispatcher::Listener(listener));
  // The sound lasts 100 ms; the generous deadline only keeps a lost completion from hanging the
  // run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (heard == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // In silent mode sounds follow the platform clock, so it is advanced by the same 5 ms that the
    // loop slept.
    if (AudioDevice::mode() == AudioDevice::Mode::SILENT) platform::Lib::advanceClock(5);
    AudioDevice::deliverEvents();
  }
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(heardOn, std::this_thread::get_id());
  AudioDevice::close();
}

// No usable audio device: sounds play silently and still complete, moved
// on by the platform clock.
TEST(SoundDeviceTest, WithoutADeviceSoundsRunSilently) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because `setenv` may invalidate the pointer that `getenv` returned.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "kestrane-no-such-driver", 1);
  // The variable is set first and the device closed afterwards, so the next opening, caused by the
  // sound below, reads the new driver name.
  AudioDevice::close();
  platform::Lib::useManualClock(1000);
  testing::internal::CaptureStdout();
  auto sound = soundOf({});
  gx::Ref<SoundChannel> channel = sound->play();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("play silently"), std::string::npos) << log;
  ASSERT_TRUE(channel);
  EXPECT_EQ(AudioDevice::mode(), AudioDevice::Mode::SILENT);
  Completions done;
  done.attach(*channel);
  // With the manual clock only these calls move time: 60 ms is inside the 100 ms sound, and the
  // second step to 120 ms passes its end.
  platform::Lib::advanceClock(60);
  AudioDevice::deliverEvents();
  EXPECT_NEAR(channel->position(), 60, 0.1);
  EXPECT_EQ(done.count, 0);
  platform::Lib::advanceClock(60);
  AudioDevice::deliverEvents();
  EXPECT_EQ(done.count, 1);
  AudioDevice::close();
  platform::Lib::useRealClock();
  // A variable that was not set before is removed again rather than left behind with an empty
  // value.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
