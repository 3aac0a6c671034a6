#include <gtest/gtest.h>

#include <algorithm>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/Thumper.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/ThumperMid.h"
#include "game/ent/ThumperTop.h"
#include "game/ent/ThumperTopSpiky.h"
#include "game/ent/char/qb/DeadState.h"
#include "gx/GxSubState.h"

namespace {

using game::ent::Thumper;
using game::ent::ThumperMid;
using game::ent::ThumperTop;
using game::ent::ThumperTopSpiky;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::property;
using gx::GxObject;

const std::map<char, Drawn> THUMPERS = {
    {'H', {"Thumper", ""}},
    {'K', {"SpikyThumper", property("extraWidth", "true")}},
    {'Z', {"SpikyThumper", property("startDelay", "5")}},
};

class ThumperTest : public gametest::PlayFixture {
 protected:
  ThumperTop& head() const { return *gametest::entsOf<ThumperTop>(play()).at(0); }
  // Stands the hero still under the head, once the head has been updated
  // (before, it still counts as coming from where it was made).
  void heroUnderHead() {
    run->pressKey("A");
    run->frames(2);
    hero().set_x(head().x + 2);
  }
  int dusts() const {
    int n = 0;
    for (const gx::Ref<gx::GxBasic>& member : play().emitters->members)
      n += dynamic_cast<game::ent::ThumperDustEmitter*>(member.get()) != nullptr;
    return n;
  }
};

const std::vector<std::string> ONE = {
    "..............",
    "..S......H....",
    "##############",
};

// A spiked head resting until 5 s have passed.
const std::vector<std::string> SPIKY = {
    "..............",
    "..S......Z....",
    "##############",
};

TEST_F(ThumperTest, BaseShaftAndHeadStandOnEachOtherAndTheHeadDropsOnto32pxBelow) {
  start(drawnLevelWith(
      {
          "..............",
          "..S......H..K.",
          "##############",
      },
      THUMPERS));
  const std::vector<Thumper*> bases = gametest::entsOf<Thumper>(play());
  const std::vector<ThumperMid*> shafts = gametest::entsOf<ThumperMid>(play());
  const std::vector<ThumperTop*> heads = gametest::entsOf<ThumperTop>(play());
  ASSERT_EQ(bases.size(), 2u);
  ASSERT_EQ(shafts.size(), 2u);
  ASSERT_EQ(heads.size(), 2u);
  const Thumper& base = *bases[0];
  EXPECT_EQ(base.top.get(), heads[0]);
  EXPECT_EQ(shafts[0]->x, base.x + 5);
  EXPECT_EQ(shafts[0]->y + shafts[0]->height, base.y);
  // The hitbox is 4 px shorter than the picture, 2 px cut at either end.
  EXPECT_EQ(heads[0]->height, 12);
  EXPECT_EQ(heads[0]->offset->y, 2);
  EXPECT_EQ(heads[0]->targetY, base.y - 12);
  EXPECT_EQ(heads[0]->initialY, heads[0]->targetY - 32);
  EXPECT_EQ(heads[0]->y, heads[0]->initialY);
  EXPECT_TRUE(heads[0]->immovable);
  EXPECT_TRUE(gametest::listed(play().toCollide.get(), heads[0]));
  EXPECT_TRUE(gametest::listed(play().toPreCollide.get(), heads[0]));
  // The spiked head with extra width reaches 2 px beyond each side.
  EXPECT_NE(dynamic_cast<ThumperTopSpiky*>(heads[1]), nullptr);
  EXPECT_EQ(heads[1]->x, bases[1]->x - 2);
  EXPECT_EQ(heads[1]->width, 20);
  EXPECT_EQ(heads[1]->offset->x, -2);
}

TEST_F(ThumperTest, TheHeadFallsInASecondRestsRisesAndOnlyItsLandingsThrowDust) {
  start(drawnLevelWith(ONE, THUMPERS));
  run->pressKey("A");
  const int landed = framesUntil([&] { return head().y == head().targetY; });
  // 1 s of fall is 62.5 steps of 16 ms.
  EXPECT_GE(landed, 62);
  EXPECT_LE(landed, 64);
  EXPECT_EQ(dusts(), 2);
  const gx::util::GxTimer* machinery = head().machinerySoundTimer.get();
  ASSERT_NE(machinery, nullptr);
  EXPECT_EQ(machinery->time, 0.5);
  // It rests 0.5 s before rising.
  run->frames(30);
  EXPECT_EQ(head().y, head().targetY);
  const int up = framesUntil([&] { return head().y == head().initialY; });
  EXPECT_GE(up, 63);
  EXPECT_LE(up, 66);
  // Back at the top: no new landing.
  EXPECT_EQ(head().machinerySoundTimer.get(), machinery);
  EXPECT_GT(framesUntil([&] { return head().machinerySoundTimer.get() != machinery; }), 90);
}

TEST_F(ThumperTest, ASinglePlayerIsCrushedOnceAndTheHeadHaltsOnItUntilTheRestart) {
  start(drawnLevelWith(ONE, THUMPERS));
  heroUnderHead();
  ASSERT_GT(framesUntil([&] { return !hero().affected; }), 0);
  EXPECT_TRUE(hero().beingCrushed);
  EXPECT_EQ(hero().respawnTimer->time, 0.3);
  EXPECT_TRUE(head().crushed);
  std::size_t states = 0;
  double squashed = 1;
  const int restarted = framesUntil([&] {
    states = std::max(states, hero().fsm->states.size());
    squashed = std::min(squashed, hero().scale->y);
    return hero().affected;
  });
  ASSERT_GT(restarted, 0);
  // One death however often the squash repeats.
  EXPECT_EQ(states, 2u);
  EXPECT_LT(squashed, 1);
  EXPECT_GE(squashed, ThumperTop::SINGLE_SQUASH_FLOOR);
  // The restart puts the head back on top, its cycle started anew.
  EXPECT_FALSE(head().crushed);
  EXPECT_EQ(head().y, head().initialY);
}

TEST_F(ThumperTest, TheHaltedHeadStopsSixPixelsAboveItsLanding) {
  start(drawnLevelWith(ONE, THUMPERS));
  heroUnderHead();
  ASSERT_GT(framesUntil([&] { return head().crushed; }), 0);
  // Keep the player dead past the halt: the level would restart after 0.3 s.
  hero().respawnTimer->cancel();
  run->frames(40);
  EXPECT_EQ(head().y, head().targetY - ThumperTop::HALT_ABOVE);
  run->frames(120);
  EXPECT_EQ(head().y, head().targetY - ThumperTop::HALT_ABOVE);
}

TEST_F(ThumperTest, InAMatchTheSquashStopsAtFourFifthsAndTheHeadKeepsItsCycle) {
  joinPlayers(2);
  start(drawnLevelWith(ONE, THUMPERS));
  run->pressKey("H");
  heroUnderHead();
  ASSERT_GT(framesUntil([&] { return !hero().affected; }), 0);
  double squashed = 1;
  const int up = framesUntil([&] {
    squashed = std::min(squashed, hero().scale->y);
    return head().y == head().initialY;
  });
  EXPECT_GT(up, 0);
  EXPECT_FALSE(head().crushed);
  EXPECT_GE(squashed, ThumperTop::MULTI_SQUASH_FLOOR);
  EXPECT_EQ(hero().fsm->states.size(), 2u);
  EXPECT_TRUE(hero(1).affected);
}

TEST_F(ThumperTest, APlayerLandingOnASpikedHeadIsThrownUpDeadLyingFlatAndSpinning) {
  for (const std::int32_t facing : {GxObject::RIGHT, GxObject::LEFT}) {
    SCOPED_TRACE(facing);
    start(drawnLevelWith(SPIKY, THUMPERS));
    run->pressKey("A");
    hero().set_facing(facing);
    hero().setPosition(head().x + 2, head().y - 40);
    ASSERT_GT(framesUntil([&] { return !hero().affected; }, 60), 0);
    run->releaseKey("A");
    EXPECT_TRUE(hero().lyingDown);
    EXPECT_EQ(hero().height, hero().width);
    EXPECT_EQ(hero().respawnTimer->time, 0.4);
    EXPECT_EQ(hero().angularVelocity, facing == GxObject::LEFT ? 900 : -900);
    EXPECT_FALSE(hero().beingCrushed);
    run->frame();
    EXPECT_LT(hero().velocity->y, 0);
  }
}

TEST_F(ThumperTest, TheSpikesSpareAPlayerAtTheSideWhileNothingLandedOnTheHead) {
  start(drawnLevelWith(SPIKY, THUMPERS));
  run->pressKey("A");
  run->frame();
  ThumperTop& spiky = head();
  spiky.touching = GxObject::NONE;
  hero().setPosition(spiky.x - hero().width, spiky.y);
  spiky.onCollide(&hero());
  EXPECT_TRUE(hero().affected);
  EXPECT_FALSE(hero().isOnGrass);
}

TEST_F(ThumperTest, OpenScreensAndASinglePlayersSelfDestructFreezeTheHead) {
  start(drawnLevelWith(ONE, THUMPERS));
  run->pressKey("A");
  run->frames(40);
  // A pause screen opens in the frame its keys were read and pauses the
  // level's objects: the head stops where it is and goes on once the screen
  // closes.
  play().openSubState(gx::make<gx::GxSubState>());
  run->frame();
  play().ents->pauseEnts();
  const double y = head().y;
  run->frames(10);
  EXPECT_EQ(head().y, y);
  play().closeSubState();
  run->frames(3);
  EXPECT_GT(head().y, y);
  hero().electrocute();
  EXPECT_FALSE(head().active);
}

}  // namespace
