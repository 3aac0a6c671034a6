/*
 * Checks that a sound's volume is the factor of its id times the effects volume, and that an id
 * without a factor plays silently. The factors live in a shared map which the fixture loads from
 * the game's volume file before each test; one test swaps in a file of its own and loads again.
 * Most checks read the volume from the returned sound, while the test on silence also steps the
 * mixer by hand and looks at the samples.
 */
#include "game/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioFixture.h"
#include "game/Reg.h"

namespace {

using game::Audio;
using platform::AudioDevice;

// The factors of the volume file the game carries.
const std::pair<const std::string*, double> shipped[] = {
    {&Audio::THEME_FINAL_BOSS, 0.5},
    {&Audio::THEME_BOSS, 0.5},
    {&Audio::THEME_CASTLE, 0.5},
    {&Audio::THEME_GAME_SNOW, 0.5},
    {&Audio::THEME_GAME, 0.5},
    {&Audio::THEME_MENU, 0.5},
    {&Audio::RAIN, 1.0},
    {&Audio::LAVA, 0.25},
    {&Audio::BUTTON, 0.1},
    {&Audio::BLIP_SELECT, 0.2},
    {&Audio::WIN, 0.25},
    {&Audio::GEM, 0.15},
    {&Audio::TELEPORTER_END, 0.15},
    {&Audio::TELEPORTER, 0.3},
    {&Audio::JUMP, 0.14},
    {&Audio::LASER, 1.0},
    {&Audio::ELEVATOR, 0.15},
    {&Audio::THUNDER, 0.4},
    {&Audio::ORC1, 0.7},
    {&Audio::ORC2, 0.7},
    {&Audio::JUMP_PAD, 0.15},
    {&Audio::SAW, 0.02},
    {&Audio::DEATH_ELEVATOR, 0.3},
    {&Audio::DEATH_FALL, 0.5},
    {&Audio::DEATH_LASER, 0.7},
    {&Audio::DEATH_ORC, 0.25},
    {&Audio::DEATH_SAW, 0.2},
    {&Audio::SLIP, 0.6},
    {&Audio::SWITCHER, 0.1},
    {&Audio::DEATH_THUMPER_SPIKES, 0.25},
    {&Audio::THUMPER_IMPACT, 0.2},
    {&Audio::THUMPER_MACHINERY, 0.08},
    {&Audio::BOSS_CRUSH, 0.2},
    {&Audio::BOSS_FIST, 0.23},
    {&Audio::BOSS_FLICK, 0.5},
    {&Audio::WIZARD_PUNCH, 0.35},
    {&Audio::AIR_RUSH, 0.3},
    {&Audio::CHARACTER_DROP, 0.3},
    {&Audio::CANNON_EXPLOSION, 0.2},
    {&Audio::CANNON_SHOT, 0.2},
};

// Reads the last mixed block only, so sound in an earlier block of the same mixBlocks call does
// not count. An empty block gives 0.
float peak() {
  float p = 0;
  for (float s : AudioDevice::lastBlock()) p = std::max(p, std::abs(s));
  return p;
}

class AudioTest : public gametest::AudioFixture {};

TEST_F(AudioTest, EveryIdPlaysAtItsFactorTimesTheEffectsVolume) {
  // Not 1, so that a missing multiplication shows: JUMP has to come out at 0.14 * 0.5 = 0.07.
  game::Reg::sfxVolume = 0.5;
  for (const auto& [id, factor] : shipped) {
    EXPECT_DOUBLE_EQ(Audio::factor(*id), factor) << *id;
    auto sound = Audio::play(*id);
    ASSERT_TRUE(sound) << *id;
    EXPECT_TRUE(sound->get_playing()) << *id;
    EXPECT_DOUBLE_EQ(sound->get_volume(), factor * 0.5) << *id;
    EXPECT_FALSE(sound->persist);
    sound->stop();
  }
  // The table has no id for this factor, so it is looked up by its key in the volume file.
  EXPECT_DOUBLE_EQ(Audio::factor("steps"), 0.5);
  EXPECT_EQ(Audio::getAssetPath("jump"), "assets/audio/jump.ogg");
  // Kept through a state switch when asked.
  EXPECT_TRUE(Audio::play(Audio::WIN, true)->persist);
}

TEST_F(AudioTest, AnIdWithoutAFactorIsSilent) {
  // The footsteps share the factor of "steps"; the files have none of their own.
  EXPECT_EQ(Audio::factor("step_3"), 0);
  auto sound = Audio::play("step_3");
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->get_playing());
  EXPECT_EQ(sound->get_volume(), 0);
  AudioDevice::mixBlocks(1);
  EXPECT_EQ(peak(), 0.0f);
  // The same file at its factor is heard.
  Audio::volume["step_3"] = 1;
  Audio::play("step_3");
  // The peak is taken from the third block, so the sound must still be running by then.
  AudioDevice::mixBlocks(3);
  EXPECT_GT(peak(), 0.0f);
}

TEST_F(AudioTest, PlayRandomPlaysOneOfTheIds) {
  // An empty list gives no sound.
  EXPECT_FALSE(Audio::playRandom({}));
  // The pick is random, but both ids have the factor 0.7, so the expected volume holds whichever
  // comes. It counts on an effects volume of 1.
  for (int i = 0; i < 10; ++i) {
    auto sound = Audio::playRandom({Audio::ORC1, Audio::ORC2});
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->get_volume(), 0.7);
  }
}

// A volume file of the test's own in place of the carried one.
class OwnVolumeFile : public game::DefaultAssetLibrary {
 public:
  gx::Ref<gx::Bytes> getBytes(const std::string& id) override {
    // Other assets still come from the game's library, so GEM can be played below although its
    // factor is gone.
    if (id != "assets/volume.json") return DefaultAssetLibrary::getBytes(id);
    const std::string text =
        R"({"menu_theme": 0.9, "jump": 0.14, "rain": null, "sound_debug": true, "steps": 0.5})";
    return gx::make<gx::Bytes>(std::vector<std::uint8_t>(text.begin(), text.end()));
  }
};

TEST_F(AudioTest, VolumeFileRules) {
  auto own = gx::make<OwnVolumeFile>();
  // Has to come before initVolume, which reads the file through the library set here.
  platform::Assets::setLibrary(own);
  Audio::initVolume();
  // With the debug flag the themes get 0.2: menu_theme despite its 0.9 in the file, game_theme
  // although the file does not list it. The effect "jump" keeps its own factor.
  EXPECT_DOUBLE_EQ(Audio::factor("menu_theme"), 0.2);  // sound_debug
  EXPECT_DOUBLE_EQ(Audio::factor("game_theme"), 0.2);
  EXPECT_DOUBLE_EQ(Audio::factor("jump"), 0.14);
  EXPECT_EQ(Audio::factor("rain"), 0);  // null
  // The fixture had loaded 0.15 for this id, so 0 also shows that a new load drops the old
  // factors.
  EXPECT_EQ(Audio::factor("gem"), 0);   // missing
  EXPECT_FALSE(Audio::volume.count("sound_debug"));
  auto gem = Audio::play(Audio::GEM);
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->get_volume(), 0);
}

}  // namespace
