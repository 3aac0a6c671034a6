#include "gx/system/GxSplash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/LoopFixture.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/GxVersion.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/Stage.h"
#include "support/Pixels.h"

namespace looptest {

namespace {

namespace GxG = gx::GxG;
using gx::system::GxSplash;

// 320 x 180 game in a 640 x 360 window (scale 2): the logo's centre is at
// (320, 140) in window pixels, its pieces 88 pixels off it diagonally, the
// name from y = 300 down.
struct Spot {
  const char* piece;
  int x, y;
  std::uint32_t color;
};
constexpr Spot kPieces[GxSplash::PARTS] = {
    {"green centre", 320, 140, 0x00B922},
    {"yellow top-left", 232, 52, 0xFFC132},
    {"red top-right", 408, 52, 0xF5274E},
    {"blue bottom-left", 232, 228, 0x3641FF},
    {"light blue bottom-right", 408, 228, 0x04CDFB},
};

// The screenshots are compared on colour alone.
using testsupport::nearRgb;

// How many pixels of the name's rows have (nearly) the colour.
int namePixels(const platform::BitmapData& shot, std::uint32_t color, int tolerance) {
  int n = 0;
  for (int y = 290; y < 360; ++y)
    for (int x = 0; x < 640; ++x)
      if (nearRgb(shot.getPixel32(x, y) & 0xFFFFFF, color, tolerance)) ++n;
  return n;
}

class GxSplashTest : public LoopTest {
 protected:
  void SetUp() override {
    gx::system::HeadlessRunner::Options o;
    o.skipSplash = false;
    o.fixedTimestep = false;  // as the game runs
    start(o);
    GxG::mouse->set_visible(false);
  }
  gx::Ref<GxSplash> splash() const { return run->state<GxSplash>(); }
  // Frames of 16 ms until the game clock has passed the time.
  void runUntil(double seconds) {
    while (elapsed < seconds) {
      run->frame(16);
      elapsed += 0.016;
    }
  }
  std::vector<bool> shownPieces(std::uint32_t dim) {
    auto shot = run->stage().capture();
    std::vector<bool> shown;
    for (const Spot& s : kPieces) {
      const std::uint32_t px = shot->getPixel32(s.x, s.y) & 0xFFFFFF;
      shown.push_back(nearRgb(px, s.color, dim));
      if (!shown.back()) {
        EXPECT_TRUE(nearRgb(px, 0, 8)) << s.piece << " neither shown nor black";
      }
    }
    return shown;
  }
  double elapsed = 0;
};

}  // namespace

TEST_F(GxSplashTest, CreateTakesOverTheGameUntilItEnds) {
  ASSERT_NE(splash(), nullptr);
  EXPECT_FALSE(GxG::keys->enabled);
  EXPECT_FALSE(GxG::autoPause);
  EXPECT_EQ(GxG::cameras->get_bgColor(), 0xFF000000u);
  EXPECT_TRUE(splash()->_cachedTimestep) << "the game's reset had turned the fixed step on";
  ASSERT_TRUE(splash()->_sprite && splash()->_text);
  EXPECT_EQ(splash()->_sprite->parent(), &run->stage());
  EXPECT_EQ(splash()->_text->parent(), &run->stage());
  EXPECT_EQ(splash()->_text->get_text(), gx::system::GxVersion::ENGINE_NAME);
  EXPECT_EQ(splash()->_text->get_text(), "gx");
  EXPECT_EQ(splash()->_text->x, 0);
  EXPECT_EQ(splash()->_text->get_width(), 320);
  EXPECT_EQ(splash()->_text->scaleX, 2);
  EXPECT_EQ(splash()->_sprite->x, 320);
  EXPECT_EQ(splash()->_sprite->y, 140);
  EXPECT_EQ(splash()->_text->y, 300);
  EXPECT_EQ(gx::getProperty(gx::Dynamic(GxSplash::staticClass()), "nextState").asClass(),
            FirstState::staticClass());

  // The jingle plays from the carried assets (tests run where assets/ is).
  if (std::filesystem::exists("assets/sounds/gx.ogg")) {
    int playing = 0;
    for (const auto& sound : GxG::sound->list->members)
      if (sound && sound->get_playing()) ++playing;
    EXPECT_EQ(playing, 1);
  }
}

// The pieces appear on their timers and the name takes the colour of the
// latest; after the fade the game's first state starts.
TEST_F(GxSplashTest, ThePiecesAppearOnTheirTimersAndHandOver) {
  runUntil(0.02);
  EXPECT_EQ(shownPieces(8), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_GT(namePixels(*run->stage().capture(), 0xFFFFFF, 0), 20) << "white before any piece";

  runUntil(0.2);  // after the yellow piece (0.184 s), before the red (0.334 s)
  EXPECT_EQ(shownPieces(8), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_GT(namePixels(*run->stage().capture(), 0xFFC132, 0), 20);
  EXPECT_EQ(splash()->_curPart, 2);

  runUntil(0.7);  // every piece shown; the fade began with the fifth (0.636 s)
  EXPECT_EQ(shownPieces(24), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_GT(namePixels(*run->stage().capture(), 0x04CDFB, 24), 20);
  EXPECT_LT(splash()->_sprite->alpha, 1);
  EXPECT_GT(splash()->_sprite->alpha, 0.9);
  EXPECT_DOUBLE_EQ(splash()->_text->alpha, splash()->_sprite->alpha);
  take();

  runUntil(0.636 + 3.0 - 0.05);
  ASSERT_NE(splash(), nullptr) << "still fading";
  EXPECT_LT(splash()->_sprite->alpha, 0.05);
  runUntil(0.636 + 3.0 + 0.05);
  ASSERT_EQ(splash(), nullptr);
  ASSERT_NE(first(), nullptr) << "the next state took over";
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.create"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "gameStarted"), 1);
  EXPECT_TRUE(GxG::keys->enabled);
  EXPECT_TRUE(GxG::autoPause);
  EXPECT_TRUE(GxG::fixedTimestep);
  EXPECT_EQ(run->stage().numChildren(), 1) << "the logo and the name left the stage";
  run->frame(16);
  EXPECT_EQ(shownPieces(8), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(GxSplashTest, TwoTimersInOneStepShowTwoPiecesInOrder) {
  run->frame(200);  // one variable step of 0.1 s (the cap): the first timer
  EXPECT_EQ(splash()->_curPart, 1);
  run->frame(200);  // 0.2 s: the second
  run->frame(200);
  run->frame(200);  // 0.4 s: the third
  EXPECT_EQ(splash()->_curPart, 3);
  EXPECT_EQ(shownPieces(8), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(GxSplashTest, LeftBeforeItsEndItPutsEverythingBack) {
  runUntil(0.7);
  GxG::keys->enabled = false;
  splash()->_cachedBgColor = 0xFF202428;  // as if the game had its own colour
  gx::Ref<platform::Sprite> logo = splash()->_sprite;
  GxG::switchState(gx::make<LogState>());
  run->frame(16);
  EXPECT_EQ(splash(), nullptr);
  EXPECT_TRUE(GxG::keys->enabled);
  EXPECT_TRUE(GxG::autoPause);
  EXPECT_TRUE(GxG::fixedTimestep);
  EXPECT_EQ(GxG::cameras->get_bgColor(), 0xFF202428u);
  EXPECT_EQ(logo->parent(), nullptr);
  EXPECT_EQ(run->stage().numChildren(), 1);
  runUntil(5);  // its timers and fades went with it: nothing switches again
  EXPECT_NE(run->state<LogState>(), nullptr);
  EXPECT_EQ(run->state<FirstState>(), nullptr);
}

TEST_F(GxSplashTest, AResizeRecentresAtTheNewScale) {
  run->resize(960, 540);
  run->frame(16);
  EXPECT_EQ(splash()->_sprite->x, 480);
  EXPECT_EQ(splash()->_sprite->y, 270 - 60);
  EXPECT_EQ(splash()->_sprite->scaleX, 3);
  EXPECT_EQ(splash()->_text->scaleY, 3);
  EXPECT_EQ(splash()->_text->get_width(), 320);
  EXPECT_EQ(splash()->_text->y, 210 + 240);
}

TEST(GxVersionTest, TheBannerIsTheEngineNameAndTheVersion) {
  gx::system::HeadlessRunner run;
  EXPECT_EQ(GxG::VERSION->toString(), "gx 3.3.11");
  EXPECT_EQ(gx::make<gx::system::GxVersion>(1, 2, 3, "beta")->toString(), "gx 1.2.3-beta");
  EXPECT_EQ(gx::make<gx::system::GxVersion>(1, 2, 3, "")->toString(), "gx 1.2.3");
  const std::vector<gx::Dynamic> args{3, 0, 1, gx::Dynamic()};
  auto byName = gx::system::GxVersion::staticClass()->create(args);
  EXPECT_EQ(byName->toString(), "gx 3.0.1") << "a null suffix is empty";
}

}  // namespace looptest
