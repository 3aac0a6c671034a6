#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SceneFixture.h"
#include "game/ent/Cloud.h"
#include "game/ent/Clouds.h"
#include "game/ent/Darkness.h"
#include "game/ent/Rain.h"
#include "game/ent/Snow.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"

namespace {

using game::Reg;
using game::ent::Darkness;
namespace GxG = gx::GxG;

class LevelLookTest : public gametest::SceneFixture {
 protected:
  // The level's first player, running at vx of a maximum of 200.
  gx::Ref<gx::GxSprite> player(double vx) {
    auto p = gx::make<game::ent::chr::qb::Quelbrand>("quelbrand", nullptr, 0.0, 0.0);
    p->maxVelocity->set_x(200);
    p->velocity->set_x(vx);
    level->players.push_back(p);
    return p;
  }
  // Steps 16 ms frames for about the given seconds.
  void wait(double seconds) { run->frames(static_cast<int>(std::ceil(seconds / 0.016))); }
};

// The weather slants against the single player's run: half the fall speed
// to the left at full speed right, at most half to the right however fast
// the player runs left, straight down in multiplayer.
TEST_F(LevelLookTest, WeatherSlantsAgainstTheSinglePlayersRun) {
  auto runner = player(200);
  auto rain = gx::make<game::ent::Rain>();
  auto snow = gx::make<game::ent::Snow>();
  struct Case {
    double vx;
    bool multiplayer;
    double want;
  };
  const Case cases[] = {{200, false, -0.5}, {0, false, 0},       {-100, false, 0.25},
                        {-900, false, 0.5}, {700, false, -1.75}, {200, true, -1.75}};
  for (const Case& c : cases) {
    runner->velocity->set_x(c.vx);
    Reg::multiplayer = c.multiplayer;
    rain->update();
    snow->update();
    EXPECT_DOUBLE_EQ(rain->starVelocityOffset->x, c.want) << c.vx;
    EXPECT_DOUBLE_EQ(snow->starVelocityOffset->x, c.want) << c.vx;
  }
  Reg::multiplayer = false;
  // Their settings on the star field.
  EXPECT_EQ(rain->_stars.size(), 50u);
  EXPECT_EQ(snow->_stars.size(), 20u);
  EXPECT_EQ(rain->get_pixels()->width(), 160);
  EXPECT_EQ(snow->get_pixels()->height(), 90);
  EXPECT_TRUE(rain->rain);
  EXPECT_FALSE(snow->rain);
  EXPECT_EQ(rain->alpha, 0.6);
  EXPECT_EQ(rain->_depthColors.size(), 3u);
  EXPECT_EQ(snow->_depthColors.size(), 3u);
  for (const auto& s : snow->_stars) EXPECT_TRUE(s->speed >= 40 && s->speed < 60);
  for (const auto& s : rain->_stars) EXPECT_TRUE(s->speed >= 200 && s->speed < 250);
  EXPECT_TRUE(game::ent::Rain::isRaining);
  rain->destroy();
  snow->destroy();
  EXPECT_FALSE(game::ent::Rain::isRaining);
}

// Which requests the overlay honours, decided from its last tween.
TEST_F(LevelLookTest, DarknessHonoursRequestsByItsLastTween) {
  auto d = gx::make<Darkness>();
  scene().add(d);
  EXPECT_EQ(d->x, -16);
  EXPECT_EQ(d->scrollFactor->x, 0);
  EXPECT_EQ(d->alpha, 0);

  // Carried alpha: an overlay never tweened keeps it through lighten.
  d->set_alpha(0.58);
  d->lighten(0.2);
  wait(0.3);
  EXPECT_EQ(d->alpha, 0.58);
  d->lighten(1, true);
  wait(0.5);
  d->darken(2);  // ignored: the forced lighten still runs
  wait(0.6);
  EXPECT_EQ(d->alpha, 0);
  d->darken(2);
  wait(0.5);
  d->darken(0.1);  // ignored: the first darken still runs
  wait(1.6);
  EXPECT_EQ(d->alpha, 0.44);

  // lightenNow stops a darkening at once; a darken right after is honoured.
  d->lightenNow();
  EXPECT_EQ(d->alpha, 0);
  d->darken(1);
  d->lightenNow();
  EXPECT_EQ(d->alpha, 0);
  d->darken(0.5);
  wait(0.6);
  EXPECT_EQ(d->alpha, 0.44);

  // A dark level: darken is ignored during the 0.33 s ease, then aims at 0.7.
  d->makeSuperDark();
  d->darken(1);
  wait(0.4);
  EXPECT_EQ(d->alpha, 0.58);
  d->darken(0.5);
  wait(0.6);
  EXPECT_EQ(d->alpha, 0.7);
  d->lighten(0.2);
  wait(0.3);
  EXPECT_EQ(d->alpha, 0.58);
  // After superLighten an ordinary level again.
  d->superLighten();
  wait(0.5);
  EXPECT_EQ(d->alpha, 0);
  d->darken(0.2);
  wait(0.3);
  EXPECT_EQ(d->alpha, 0.44);
}

TEST_F(LevelLookTest, CloudBandFillsTheWorldAndWrapsBehindTheRightEdge) {
  GxG::worldBounds->set(0, 0, 320, 180);
  auto band = gx::make<game::ent::Clouds>();
  EXPECT_EQ(band->leftLimit, -320);
  EXPECT_EQ(band->rightLimit, 640);
  ASSERT_GE(band->length, 9);
  ASSERT_LE(band->length, 10);
  double next = 0;
  for (const auto& m : band->members) {
    auto* cloud = dynamic_cast<game::ent::Cloud*>(m.get());
    ASSERT_TRUE(cloud);
    EXPECT_GE(cloud->x - next, 0);
    EXPECT_LE(cloud->x - next, 4);
    EXPECT_TRUE(cloud->x == 0 || cloud->x - next >= 2);
    next = cloud->x + 32;
    EXPECT_TRUE(cloud->y >= 0 && cloud->y <= 4);
    const double s = cloud->scrollFactor->x;
    EXPECT_TRUE(s >= 0.2 && s < 0.4);
    EXPECT_EQ(cloud->scrollFactor->y, 0);
    EXPECT_DOUBLE_EQ(cloud->velocity->x, s * -48);
  }
  EXPECT_LE(next - 32, 320);

  // Wrapped only once x + 32 < s * (world x - 320): with s = 0.3 below -128.
  auto* cloud = dynamic_cast<game::ent::Cloud*>(band->members[0].get());
  cloud->scrollFactor->set(0.3, 0);
  cloud->velocity->set_x(0);
  cloud->set_x(-128);
  cloud->set_y(3);
  GxG::elapsed = 0;
  band->update();
  EXPECT_EQ(cloud->x, -128);
  cloud->set_x(-128.5);
  band->update();
  EXPECT_DOUBLE_EQ(cloud->x, cloud->scrollFactor->x * 640 + 320);
  EXPECT_EQ(cloud->y, 3);
}

TEST_F(LevelLookTest, CloudPicturesFollowTheirWeights) {
  std::multiset<std::string> names;
  const int n = 1000;
  for (int i = 0; i < n; ++i) {
    auto cloud = gx::make<game::ent::Cloud>();
    names.insert(cloud->animation->get_name());
  }
  EXPECT_NEAR(names.count("cloud0") / double(n), 0.35, 0.06);
  EXPECT_NEAR(names.count("cloud1") / double(n), 0.35, 0.06);
  EXPECT_NEAR(names.count("cloud2") / double(n), 0.15, 0.05);
  EXPECT_NEAR(names.count("cloud3") / double(n), 0.15, 0.05);
}

}  // namespace
