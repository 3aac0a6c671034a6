#include "gx/system/frontEnds/SoundFrontEnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"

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
  sound->volumeHandler = [&heard](double level) { heard.push_back(level); };
  sound->loadSavedPrefs();
  sound->loadSavedPrefs();
  EXPECT_EQ(heard, (std::vector<double>{0.8, 0}));
  EXPECT_TRUE(sound->muted);
  GxG::save = saved;
}

}  // namespace gx::system::frontEnds
