#include "gx/system/ui/GxFocusLostScreen.h"

#include <gtest/gtest.h>

#include "gx/system/HeadlessRunner.h"
#include "platform/Stage.h"

namespace gx::system::ui {

// 320 x 180 game in a 640 x 360 window: the game's scale is 2.
TEST(GxFocusLostScreen, CoversTheGameAreaInWindowPixelsWhateverTheScale) {
  HeadlessRunner run;
  GxFocusLostScreen& screen = *run.game()._focusLostScreen;
  EXPECT_FALSE(screen.visible);
  EXPECT_DOUBLE_EQ(screen.scaleX, 0.5);
  EXPECT_DOUBLE_EQ(screen.scaleY, 0.5);
  platform::Rectangle b = screen.graphics->bounds();
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
  EXPECT_EQ(b.width, 640);
  EXPECT_EQ(b.height, 360);

  ASSERT_EQ(screen.numChildren(), 1);
  const platform::DisplayObject* logo = screen.getChildAt(0);
  EXPECT_EQ(logo->x, 5);
  EXPECT_EQ(logo->y, 5);
  EXPECT_EQ(logo->scaleX, 0.2);
  EXPECT_EQ(logo->alpha, 0.35);
}

// Drawn over the game: the backdrop darkens, and the triangle (260..380 by
// 120..240 in window pixels) shows nearly white.
TEST(GxFocusLostScreen, ShownOverThePausedGame) {
  HeadlessRunner run;
  run.frame(16);
  run.loseFocus();
  run.frame(16);
  auto pixels = run.stage().capture();
  ASSERT_TRUE(pixels);
  const std::uint32_t centre = pixels->getPixel32(300, 180) & 0xFFFFFF;
  const std::uint32_t corner = pixels->getPixel32(600, 300) & 0xFFFFFF;
  EXPECT_GT(centre & 0xFF, 0x90u);  // white at alpha 0.65 over black
  EXPECT_LT(corner & 0xFF, 0x10u);  // black backdrop over a black camera
  EXPECT_EQ(pixels->getPixel32(255, 180) & 0xFF, corner & 0xFF) << "left of the triangle";
}

}  // namespace gx::system::ui
