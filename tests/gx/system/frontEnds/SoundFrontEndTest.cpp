#include "gx/system/frontEnds/SoundFrontEnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "gx/GxG.h"

namespace gx::system::frontEnds {

// The engine's save slot comes from a file: values of the wrong kind count as
// absent, and the volume is clamped.
TEST(SoundFrontEnd, SavedPrefsAreCheckedAndClamped) {
  struct Case {
    Dynamic volume;
    Dynamic mute;
    double expectedVolume;
    bool expectedMute;
  };
  const Case cases[] = {
      {Dynamic(), Dynamic(), 0.5, false},
      {Dynamic(0.25), Dynamic(true), 0.25, true},
      {Dynamic(7), Dynamic(false), 1, false},
      {Dynamic(-2.0), Dynamic(1), 0, false},
      {Dynamic("loud"), Dynamic("yes"), 0.5, false},
      {Dynamic(std::nan("")), Dynamic(), 0.5, false},
  };
  Ref<util::GxSave> saved = GxG::save;
  for (const Case& c : cases) {
    GxG::save = make<util::GxSave>();
    auto data = make<Record>();
    if (!c.volume.isNull()) data->set("volume", c.volume);
    if (!c.mute.isNull()) data->set("mute", c.mute);
    GxG::save->data = Dynamic(data);
    auto sound = make<SoundFrontEnd>();
    sound->loadSavedPrefs();
    EXPECT_DOUBLE_EQ(sound->volume, c.expectedVolume) << c.volume.toString();
    EXPECT_EQ(sound->muted, c.expectedMute) << c.mute.toString();
  }
  GxG::save = saved;
}

// The handler hears the audible level as the saved preferences are read:
// the volume is read before the mute flag.
TEST(SoundFrontEnd, SavedPrefsInformTheVolumeHandler) {
  Ref<util::GxSave> saved = GxG::save;
  GxG::save = make<util::GxSave>();
  auto data = make<Record>();
  data->set("volume", Dynamic(0.8));
  data->set("mute", Dynamic(true));
  GxG::save->data = Dynamic(data);
  auto sound = make<SoundFrontEnd>();
  std::vector<double> heard;
  auto handler = delegate([&heard](double level) { heard.push_back(level); });
  sound->volumeHandler = SoundFrontEnd::VolumeHandler(handler);
  sound->loadSavedPrefs();
  sound->loadSavedPrefs();
  EXPECT_EQ(heard, (std::vector<double>{0.8, 0}));
  EXPECT_TRUE(sound->muted);
  GxG::save = saved;
}

// Hot keys as the keyboard's key-up handler reports them: mute first, then
// volume down, then volume up; a volume key also unmutes.
TEST(SoundFrontEnd, VolumeHotKeys) {
  const std::map<std::string, std::int32_t> codes{{"ZERO", 48},   {"NUMPADZERO", 96},
                                                  {"MINUS", 189}, {"NUMPADMINUS", 109},
                                                  {"PLUS", 187},  {"NUMPADPLUS", 107}};
  auto codeOf = [&codes](const std::string& name) {
    auto it = codes.find(name);
    return it == codes.end() ? 0 : it->second;
  };
  auto sound = make<SoundFrontEnd>();
  sound->volume = 0.5;
  std::vector<double> heard;
  auto handler = delegate([&heard](double level) { heard.push_back(level); });
  sound->volumeHandler = SoundFrontEnd::VolumeHandler(handler);
  struct Step {
    std::int32_t key;
    bool handled;
    double volume;
    bool muted;
  };
  const Step steps[] = {
      {187, true, 0.6, false}, {48, true, 0.6, true}, {65, false, 0.6, true},
      {109, true, 0.5, false}, {96, true, 0.5, true}, {107, true, 0.6, false},
      {189, true, 0.5, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ(sound->onHotKey(s.key, codeOf), s.handled);
    EXPECT_NEAR(sound->volume, s.volume, 1e-9);
    EXPECT_EQ(sound->muted, s.muted);
  }
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard[1], 0);  // muted
  for (int i = 0; i < 10; ++i) sound->onHotKey(187, codeOf);
  EXPECT_EQ(sound->volume, 1);
  sound->muteKeys = {"ANY"};
  EXPECT_TRUE(sound->onHotKey(65, codeOf));
  EXPECT_TRUE(sound->muted);
}

}  // namespace gx::system::frontEnds
