// The engine's asset wrappers over the game's asset library.
#include "gx/system/GxAssets.h"

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "OggWriter.h"
#include "game/DefaultAssetLibrary.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/util/GxSaveWriter.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Sound.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace {

using gx::system::GxAssets;

// A library of one picture, one effect and one theme; a second effect is
// listed in the manifest but has no file.
class GxAssetsTest : public gametest::GameFixture {
 protected:
  // The pictures, sounds and manifest are all on disk before the library is made, so it finds
  // whatever it reads at its start.
  void SetUp() override {
    GameFixture::SetUp();
    gametest::fs::create_directories(dir / "assets/images");
    gametest::fs::create_directories(dir / "assets/audio");
    auto picture = gx::make<platform::BitmapData>(3, 2, true, 0xFF112233);
    // This is the last pixel of the 3x2 picture and half transparent, so reading it back shows up
    // a mixed-up row, column or alpha.
    picture->setPixel32(2, 1, 0x80FF0000);
    picture->savePNG((dir / "assets/images/p.png").string());
    testsupport::OggSpec beep;
    beep.frames = 4410;
    testsupport::writeFile((dir / "assets/audio/beep.ogg").string(), testsupport::encodeOgg(beep));
    testsupport::writeFile((dir / "assets/audio/theme.ogg").string(), testsupport::encodeOgg(beep));
    auto list = gx::make<gx::Array>();
    // Only the first entry names std::pair: the element type is deduced from it and the plain
    // braces after it convert to it, so the first entry has to keep its type.
    for (auto [id, type] : {std::pair{"assets/images/p.png", "IMAGE"},
                            {"assets/audio/beep.ogg", "SOUND"},
                            {"assets/audio/gone.ogg", "SOUND"},
                            {"assets/audio/theme.ogg", "MUSIC"}})
      list->push(gx::Dynamic(
          gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
              {"id", id}, {"path", id}, {"type", type}})));
    gametest::spill(dir / "manifest", gx::util::GxSaveWriter::write(gx::Dynamic(list)));
    // The game's fonts are not in this library: it says so, and that is all.
    testing::internal::CaptureStdout();
    platform::Assets::setLibrary(gx::make<game::DefaultAssetLibrary>());
    testing::internal::GetCapturedStdout();
  }
};

TEST_F(GxAssetsTest, BitmapsComeFreshFromTheLibraryOnEveryCall) {
  gx::Ref<platform::BitmapData> a = GxAssets::getBitmapData("assets/images/p.png");
  gx::Ref<platform::BitmapData> b = GxAssets::getBitmapData("assets/images/p.png");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get()) << "no cache: each caller owns its copy";
  EXPECT_EQ(a->width(), 3);
  EXPECT_EQ(a->height(), 2);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(a->getPixel32(2, 1), 0x80FF0000u);
  // Writing through one picture and reading the other shows that the pixels are separate too, not
  // just the objects that hold them.
  a->setPixel32(0, 0, 0xFFFFFFFF);
  EXPECT_EQ(b->getPixel32(0, 0), 0xFF112233u);

  testing::internal::CaptureStdout();
  // A failed lookup gives null instead of throwing, for an unknown id and for a known one of
  // another type alike. What it prints is captured and dropped.
  EXPECT_FALSE(GxAssets::getBitmapData("assets/images/none.png"));
  EXPECT_FALSE(GxAssets::getBitmapData("assets/audio/beep.ogg")) << "not a picture";
  testing::internal::GetCapturedStdout();
}

TEST_F(GxAssetsTest, SoundsAreAskedForWithTheOggEndingAdded) {
  gx::Ref<platform::Sound> beep = GxAssets::getSound("assets/audio/beep");
  ASSERT_TRUE(beep);
  EXPECT_TRUE(beep->hasAudio());
  // The length is in milliseconds: 4410 frames at 44100 a second last 100.
  EXPECT_DOUBLE_EQ(beep->length(), 100);
  EXPECT_TRUE(GxAssets::getSound("assets/audio/theme")) << "music is a sound too";

  testing::internal::CaptureStdout();
  // The ending is added even when the id has one: "beep.ogg.ogg" is no asset.
  EXPECT_FALSE(GxAssets::getSound("assets/audio/beep.ogg"));
  EXPECT_FALSE(GxAssets::getSound("assets/audio/gone")) << "listed, but no file";
  EXPECT_FALSE(GxAssets::getSound("assets/images/p")) << "not a sound";
  const std::string log = testing::internal::GetCapturedStdout();
  // The log has to quote the id with the second ending, which shows that the lookup failed on the
  // lengthened name.
  EXPECT_NE(log.find("\"assets/audio/beep.ogg.ogg\""), std::string::npos) << log;
}

TEST_F(GxAssetsTest, CacheSoundsLooksUpEverySoundOfTheLibraryOnce) {
  auto& cache = gx::GxG::sound->_soundCache;
  // The cache has to start empty, or the count of 3 below could include sounds put there by
  // something else.
  ASSERT_TRUE(cache.empty());
  testing::internal::CaptureStdout();
  GxAssets::cacheSounds();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(cache.size(), 3u) << "both effects and the theme, not the picture";
  ASSERT_TRUE(cache.count("assets/audio/beep.ogg"));
  ASSERT_TRUE(cache.count("assets/audio/theme.ogg"));
  ASSERT_TRUE(cache.count("assets/audio/gone.ogg"));
  gx::Ref<platform::Sound> beep = cache["assets/audio/beep.ogg"];
  ASSERT_TRUE(beep);
  EXPECT_TRUE(beep->hasAudio());
  // Asking for a cached id gives the very object in the cache, not a second sound.
  EXPECT_EQ(gx::GxG::sound->cache("assets/audio/beep.ogg").get(), beep.get());
  // A missing file may leave null or a sound without audio; both are accepted. operator[] would
  // add an entry for an absent key, so the count() checks above have to come first.
  EXPECT_FALSE(cache["assets/audio/gone.ogg"] && cache["assets/audio/gone.ogg"]->hasAudio());
}

}  // namespace
