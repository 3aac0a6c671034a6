#include <gtest/gtest.h>

#include <string>

#include "GroundLevel.h"
#include "SceneFixture.h"
#include "game/ent/Gib.h"
#include "game/ent/LavaSteam.h"
#include "game/ent/Lightning.h"
#include "game/ent/PortalEmitter.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/TiledLoader.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/tile/GxTilemap.h"

namespace {

using game::ent::Gib;
using game::ent::Lightning;
using game::ent::chr::qb::Quelbrand;

// A 20 x 10 level with ground on row 8 over columns 0 to 14 and a pit over
// columns 15 to 19.
class CharacterMarksTest : public gametest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    map = gametest::groundLevel(15);
    level->tilemaps = gx::make<gx::group::GxGroup>();
    level->tilemaps->add(map);
  }
  void TearDown() override {
    for (auto& g : gibs) g->destroy();
    Gib::lastGib = nullptr;
    SceneFixture::TearDown();
  }
  gx::Ref<Quelbrand> hero(const std::string& skin = "quelbrand") {
    auto p = gx::make<Quelbrand>(skin, nullptr, 0, 0);
    p->facing = gx::GxObject::RIGHT;
    return p;
  }
  // The character dies at (x, y); its marker is placed.
  Gib& die(Quelbrand& p, Gib& gib, double x, double y, bool burnt = false) {
    p.set_x(x);
    p.set_y(y);
    gib.config(&p, burnt);
    return gib;
  }
  gx::Ref<Gib> marker() { return gibs.emplace_back(gx::make<Gib>()); }

  gx::Ref<gx::tile::GxTilemap> map;
  std::vector<gx::Ref<Gib>> gibs;
};

constexpr double AIR = 180 + 3 * 16;
constexpr double GROUND_Y = 180 + 8 * 16 - 16;

TEST_F(CharacterMarksTest, SinglePlayerMarkerMovesAndHides) {
  auto p = hero();
  auto gib = marker();
  EXPECT_EQ(gib->get_width(), 15);
  EXPECT_EQ(gib->get_height(), 16);
  die(*p, *gib, 100, AIR);
  EXPECT_EQ(gib->x, 81);  // one tile behind, centred on the tile (80 + 0.5)
  EXPECT_EQ(gib->y, GROUND_Y);
  EXPECT_EQ(Gib::lastGib, gib);
  gib->onReset();
  EXPECT_TRUE(gib->exists);

  // More than 8 pixels away: moved, still shown after the reset.
  die(*p, *gib, 200, AIR);
  EXPECT_EQ(gib->x, 177);
  gib->onReset();
  EXPECT_TRUE(gib->exists);

  // Within 8 pixels of itself: stays, keeps its look, hidden from the reset on.
  const std::string look = gib->animation->get_name();
  die(*p, *gib, 201, AIR);
  EXPECT_EQ(gib->x, 177);
  EXPECT_EQ(gib->animation->get_name(), look);
  EXPECT_TRUE(gib->exists);
  gib->onReset();
  EXPECT_FALSE(gib->exists);
  gib->onReset();
  EXPECT_FALSE(gib->exists);
  // A later death at a new spot shows it again at the next reset.
  die(*p, *gib, 100, AIR);
  gib->onReset();
  EXPECT_TRUE(gib->exists);
}

TEST_F(CharacterMarksTest, TwoPlayersShareTheLastMarker) {
  auto a = hero(), b = hero("squire");
  auto gibA = marker(), gibB = marker();
  die(*a, *gibA, 100, AIR);
  // Close to A: B goes exactly onto A, both stay shown.
  die(*b, *gibB, 103, AIR);
  EXPECT_EQ(gibB->x, gibA->x);
  EXPECT_EQ(gibB->y, gibA->y);
  EXPECT_EQ(Gib::lastGib, gibA);
  gibA->onReset();
  gibB->onReset();
  EXPECT_TRUE(gibA->exists && gibB->exists);
  // Far from A: B takes over, A is hidden at the next reset.
  die(*b, *gibB, 200, AIR);
  EXPECT_EQ(Gib::lastGib, gibB);
  gibA->onReset();
  gibB->onReset();
  EXPECT_FALSE(gibA->exists);
  EXPECT_TRUE(gibB->exists);
}

TEST_F(CharacterMarksTest, NoGroundAndAboveTheMap) {
  auto p = hero();
  auto gib = marker();
  // Over the pit with no marker yet: to (0, 0).
  die(*p, *gib, 290, AIR);
  EXPECT_FALSE(gib->foundSpot);
  EXPECT_EQ(gib->x, 0);
  EXPECT_EQ(gib->y, 0);
  // Above the map: the search starts at the top row and finds the ground.
  die(*p, *gib, 100, 0);
  EXPECT_TRUE(gib->foundSpot);
  EXPECT_EQ(gib->y, GROUND_Y);
  // Over the pit again, its own marker being the last: it stays where the
  // search left it (at the character) and is hidden from the reset on.
  die(*p, *gib, 290, AIR);
  EXPECT_EQ(gib->x, 289);
  gib->onReset();
  EXPECT_FALSE(gib->exists);
  // Another character dying elsewhere over the pit: onto the last marker.
  auto q = hero();
  auto other = marker();
  die(*q, *other, 310, AIR);
  EXPECT_EQ(other->x, gib->x);
  EXPECT_EQ(other->y, gib->y);
}

TEST_F(CharacterMarksTest, BurntLookOnlyForTwoSkins) {
  struct Case {
    std::string skin;
    bool burnt;
    bool burntLook;
  };
  const Case cases[] = {{"quelbrand", true, true},
                        {"jester", true, true},
                        {"squire", true, false},
                        {"quelbrand", false, false}};
  double x = 20;
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) {
      auto p = hero(c.skin);
      auto gib = marker();
      die(*p, *gib, x, AIR, c.burnt);
      x = x > 200 ? 20 : x + 40;  // always a new spot
      const std::string look = gib->animation->get_name();
      if (c.burntLook)
        EXPECT_EQ(look, Gib::BURNT);
      else
        EXPECT_TRUE(look == Gib::TOMBSTONE || look == Gib::CROSS) << look;
    }
  }
}

TEST_F(CharacterMarksTest, LightningStrikesAndFollows) {
  auto p = hero();
  p->setPosition(100, 200);
  auto bolt = gx::make<Lightning>();
  EXPECT_EQ(bolt->get_width(), 48);
  EXPECT_EQ(bolt->get_height(), 96);
  bolt->kill();
  // Two strikes in a row facing right: two different pictures from 0 to 3.
  std::string shown[2];
  for (auto& name : shown) {
    bolt->revive();
    bolt->config(p.get());
    name = bolt->animation->get_name();
    EXPECT_GE(std::stoi(name), 0);
    EXPECT_LE(std::stoi(name), 3);
    EXPECT_EQ(Lightning::lastFrame, std::stoi(name));
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_FALSE(bolt->flipX);
  // Centred on the moving character, bottom edges level.
  p->set_x(130);
  bolt->update();
  EXPECT_EQ(bolt->x, 130 + 6 - 24);
  EXPECT_EQ(bolt->y, 200 + 20 - 96);
  // Facing left: 4 to 7, mirrored for good.
  p->facing = gx::GxObject::LEFT;
  bolt->config(p.get());
  const int left = std::stoi(bolt->animation->get_name());
  EXPECT_TRUE(left >= 4 && left <= 7);
  p->facing = gx::GxObject::RIGHT;
  bolt->config(p.get());
  EXPECT_TRUE(bolt->flipX);
  // A level reset hides the bolt; its character can show it again.
  bolt->resetEnt();
  EXPECT_FALSE(bolt->exists);
  EXPECT_FALSE(bolt->p);
  bolt->revive();
  bolt->config(p.get());
  bolt->update();
  EXPECT_EQ(bolt->x, 130 + 6 - 24);
}

TEST_F(CharacterMarksTest, PortalMotesAndLavaSteam) {
  auto portal = gx::make<gx::GxSprite>(40, 50);
  auto motes = gx::make<game::ent::PortalEmitter>(portal.get());
  EXPECT_EQ(motes->get_x(), 46);
  EXPECT_EQ(motes->get_y(), 56);
  EXPECT_EQ(motes->length, 12);
  EXPECT_TRUE(motes->on);
  scene().add(motes);
  portal->set_x(60);
  run->frames(81);  // 1.3 s: two motes at one every 0.6 s
  EXPECT_EQ(motes->get_x(), 66);
  int flying = 0;
  for (const auto& m : motes->members) flying += m->exists;
  EXPECT_EQ(flying, 2);
  motes->teleport();
  EXPECT_EQ(motes->frequency, 0.2);

  EXPECT_FALSE(game::ent::LavaSteam::isExisting);
  auto steam = gx::make<game::ent::LavaSteam>(32, 300);
  EXPECT_TRUE(game::ent::LavaSteam::isExisting);
  EXPECT_EQ(steam->get_y(), 304);
  EXPECT_EQ(steam->get_width(), 16);
  // Advanced by a random part of its 1.5 s period, at most one puff.
  EXPECT_GE(steam->_timer, 0);
  EXPECT_LE(steam->_timer, 1.5);
  int puffs = 0;
  for (const auto& m : steam->members) puffs += m->exists;
  EXPECT_LE(puffs, 1);
  // A puff starts fully opaque, though its start alpha was given as 1 to 0.7.
  for (int i = 0; i < 12; ++i) steam->emitParticle();
  for (const auto& m : steam->members) EXPECT_EQ(m->alpha, 1);
  steam->destroy();
  EXPECT_FALSE(game::ent::LavaSteam::isExisting);
}

}  // namespace
