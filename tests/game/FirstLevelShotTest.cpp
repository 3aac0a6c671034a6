// The first level as a player sees it a second after it starts: the picture
// in docs/ is this screen, compared exactly. After a deliberate change of the
// level's look, run the test with KESTRANE_UPDATE_GOLDEN=1 to write it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "Palette.h"
#include "PlayFixture.h"
#include "game/menu/LvlData.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/input/mouse/GxMouse.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"

namespace {

const std::string SHOT = std::string(KESTRANE_SOURCE_DIR) + "/docs/first-level.png";

class FirstLevelShotTest : public gametest::PlayFixture {};

TEST_F(FirstLevelShotTest, TheBackdropShowsHillsUnderTheSkyBehindTheFirstLevel) {
  game::menu::LvlData::buildList();
  ASSERT_FALSE(game::Reg::lvls.empty());
  game::Reg::curLvl = game::menu::LvlData::getNext(0);
  gx::GxG::switchState(gx::make<game::PlayState>(true));
  gx::GxG::mouse->set_visible(false);
  run->frame();
  ASSERT_TRUE(passIntro());
  run->frames(60);
  ASSERT_NE(run->state<game::PlayState>(), nullptr);
  run->stage().render();
  gx::Ref<platform::BitmapData> shot = run->stage().capture();
  ASSERT_TRUE(shot);

  // The top rows are sky; hills or mountains of the backdrop show lower down
  // wherever the level leaves the view open.
  using namespace content;
  const std::set<std::uint32_t> sky = {PALETTE[N], PALETTE[U], PALETTE[C], PALETTE[W]};
  const std::set<std::uint32_t> hills = {PALETTE[S], PALETTE[O]};
  int skyTop = 0, hillPixels = 0;
  for (int x = 0; x < shot->width(); ++x) skyTop += sky.count(shot->getPixel32(x, 0)) ? 1 : 0;
  for (int y = shot->height() / 3; y < shot->height(); ++y)
    for (int x = 0; x < shot->width(); ++x)
      hillPixels += hills.count(shot->getPixel32(x, y)) ? 1 : 0;
  EXPECT_GT(skyTop, shot->width() * 3 / 4);
  EXPECT_GT(hillPixels, shot->width() * shot->height() / 20);

  if (std::getenv("KESTRANE_UPDATE_GOLDEN")) shot->savePNG(SHOT);
  gx::Ref<platform::BitmapData> golden = platform::BitmapData::fromFile(SHOT);
  ASSERT_EQ(golden->width(), shot->width());
  ASSERT_EQ(golden->height(), shot->height());
  EXPECT_TRUE(golden->getPixels(golden->rect()) == shot->getPixels(shot->rect()))
      << "the first level looks different from " << SHOT
      << "; if that is meant, run again with KESTRANE_UPDATE_GOLDEN=1";
}

}  // namespace
