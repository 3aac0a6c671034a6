#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "GameFixture.h"
#include "game/NinebellGamesPreloaderState.h"
#include "game/ProgramEntry.h"
#include "gx/GxGGame.h"
#include "gx/GxSprite.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "support/Pixels.h"

namespace {

using gametest::fs::path;
using platform::BitmapData;
using platform::Lib;

gx::Ref<BitmapData> sourcePicture(const std::string& name) {
  return BitmapData::fromFile(
      (path(KESTRANE_SOURCE_DIR) / "assets/images/preloader" / name).string());
}

// The screenshots are compared on colour alone.
using testsupport::nearRgb;

// Checks that the screenshot shows the picture's pixels (cut from x0 in the
// picture, w x h) at game position (gx, gy), each drawn as scale x scale
// game pixels; the window shows every game pixel as 2 x 2. Transparent
// pixels show the background colour given for the row.
void expectPicture(const BitmapData& shot, const BitmapData& picture, int x0, int w, int h,
                   int gameX, int gameY, int scale,
                   const std::function<std::uint32_t(int gameY)>& background,
                   const std::string& what) {
  int mismatches = 0, checked = 0;
  for (int ty = 0; ty < h; ty += 2)
    for (int tx = 0; tx < w; tx += 3) {
      std::uint32_t texel = picture.getPixel32(x0 + tx, ty);
      int gy = gameY + ty * scale;
      std::uint32_t want = (texel >> 24) >= 0x80 ? texel & 0xFFFFFF : background(gy);
      std::uint32_t got = shot.getPixel((gameX + tx * scale) * 2 + 1, gy * 2 + 1);
      ++checked;
      if (!nearRgb(got, want) && ++mismatches <= 3)
        ADD_FAILURE() << what << " texel (" << tx << ", " << ty << "): got " << std::hex << got
                      << ", want " << want;
    }
  EXPECT_EQ(mismatches, 0) << what << ": " << mismatches << " of " << checked;
}

// Screenshots of both splash screens, from the game's own start-up: the
// publisher's 1 s in, the maker's 2 s after it began (titles and robot in
// place, the cheer played out). Under Xvfb (SDL_VIDEODRIVER=x11) the
// window is real; the pictures stay in the working directory to be looked
// at.
class SplashScreensTest : public gametest::GameFixture {};

TEST_F(SplashScreensTest, ScreenshotsShowBothSplashes) {
  gx::Ref<BitmapData> publisher, maker;
  int makerFrame = -1, robotFrame = -1;
  Lib::useManualClock(0);
  Lib::setMainLoop([&] {
    for (int frame = 1; frame <= 260 && !maker; ++frame) {
      Lib::advanceClock(16);
      Lib::step();
      auto* ninebell = dynamic_cast<game::NinebellGamesPreloaderState*>(gx::GxG::get_state());
      if (ninebell && makerFrame < 0) makerFrame = frame;
      const bool publisherTime = frame == 62;
      const bool makerTime = makerFrame > 0 && frame == makerFrame + 125;
      if (!publisherTime && !makerTime) continue;
      Lib::stage()->render();
      auto shot = Lib::stage()->capture();
      Lib::stage()->present();
      if (publisherTime) {
        publisher = shot;
        shot->savePNG("game_splash_publisher.png");
      } else {
        maker = shot;
        shot->savePNG("game_splash_maker.png");
        robotFrame = ninebell->robot->animation->frameIndex;
      }
    }
  });
  ASSERT_EQ(game::ProgramEntry::run({}), 0);
  Lib::setMainLoop(nullptr);
  Lib::useRealClock();
  ASSERT_TRUE(publisher);
  ASSERT_TRUE(maker);
  ASSERT_EQ(publisher->width(), 640);
  ASSERT_EQ(publisher->height(), 360);

  auto white = [](int) { return 0xFFFFFFu; };
  EXPECT_TRUE(nearRgb(publisher->getPixel(4, 4), 0xFFFFFF));
  EXPECT_TRUE(nearRgb(publisher->getPixel(635, 355), 0xFFFFFF));
  auto logo = sourcePicture("ostr.png");
  expectPicture(*publisher, *logo, 0, 96, 64, (320 - 96) / 2, (180 - 64) / 2, 1, white, "logo");

  auto bands = [](int gameY) { return gameY < 90 ? 0xF86300u : 0x29A9DFu; };
  EXPECT_TRUE(nearRgb(maker->getPixel(4, 4), 0xF86300));
  EXPECT_TRUE(nearRgb(maker->getPixel(635, 355), 0x29A9DF));
  auto title1 = sourcePicture("ninebell_title1.png");
  auto title2 = sourcePicture("ninebell_title2.png");
  auto robot = sourcePicture("ninebell_robot.png");
  expectPicture(*maker, *title1, 0, 49, 9, (320 - 98) / 2, 16, 2, bands, "first title");
  expectPicture(*maker, *title2, 0, 31, 9, (320 - 62) / 2, 164 - 18, 2, bands, "second title");
  // The robot has cheered and stays on the cheer's last frame.
  EXPECT_EQ(robotFrame, 6);
  expectPicture(*maker, *robot, 6 * 24, 24, 24, (320 - 48) / 2, (180 - 48) / 2, 2, bands, "robot");
}

}  // namespace
