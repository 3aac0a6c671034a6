#include <gtest/gtest.h>

#include "TrapFixture.h"
#include "game/ent/Gib.h"
#include "game/ent/Saw.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/GxSound.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"

namespace {

using game::ent::Saw;
using gametest::Placed;
using gx::GxObject;

const std::vector<std::string> FLOOR = {
    "....................", "....................", "....................",
    "####################", "####################",
};

class SawTest : public gametest::TrapFixture {
 protected:
  // Sounds playing the saw's sound.
  static int sawSounds() {
    if (!Saw::loopedSound) return 0;
    int n = 0;
    for (const auto& sound : gx::GxG::sound->list->members)
      if (sound && sound->exists && sound->_sound == Saw::loopedSound->_sound) ++n;
    return n;
  }
};

TEST_F(SawTest, ARunningHeroIsThrownUpSpinningAndLiesDownUnderATombstoneOrCross) {
  start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}, {"Saw", 8, 3, ""}}));
  Saw* saw = find<Saw>();
  ASSERT_NE(saw, nullptr);
  EXPECT_EQ(Saw::saws, std::vector<gx::Ref<Saw>>{gx::Ref<Saw>(saw)});
  EXPECT_EQ(anim(*saw), "on");
  ASSERT_GT(framesUntil([&] { return deaths() > 0; }, 120), 0);
  Quelbrand& p = hero();
  EXPECT_EQ(deaths(), 1);
  EXPECT_EQ(lastDeath().impulse->x, 0);
  EXPECT_EQ(lastDeath().impulse->y, -260);
  EXPECT_DOUBLE_EQ(p.respawnTimer->time, 0.4);
  EXPECT_TRUE(p.lyingDown);
  EXPECT_EQ(p.height, p.width);
  EXPECT_EQ(p.angularVelocity, -900);  // it faced right
  EXPECT_EQ(p.velocity->x, 0);
  EXPECT_EQ(p.acceleration->x, 0);
  // Single play: the blade stops after a kill.
  EXPECT_EQ(anim(*saw), "off");
  // Dead, the body passes over the saw: no second death until the marker
  // is placed and the level restarts.
  EXPECT_EQ(deathsUntilMarked(), 1);
  EXPECT_TRUE(markedUnburnt()) << anim(*p.gib);
  // The level has restarted: the blade spins again.
  EXPECT_TRUE(p.affected);
  EXPECT_EQ(anim(*saw), "on");
}

TEST_F(SawTest, OnlyALivingHeroIsCutAndItSpinsAwayFromItsFacing) {
  struct Case {
    std::int32_t facing;
    bool affected;
    double spin;  // 0: not cut
  };
  for (const Case c : {Case{GxObject::RIGHT, true, -900}, Case{GxObject::LEFT, true, 900},
                       Case{GxObject::RIGHT, false, 0}}) {
    start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}, {"Saw", 12, 3, ""}}));
    holdStop();
    Quelbrand& p = hero();
    Saw& saw = *find<Saw>();
    p.set_facing(c.facing);
    p.affected = c.affected;
    p.set_x(saw.x);
    p.set_y(saw.y + saw.height - p.height);
    saw.update();
    EXPECT_EQ(deaths(), c.spin != 0 ? 1 : 0) << c.facing << c.affected;
    EXPECT_EQ(p.angularVelocity, c.spin) << c.facing << c.affected;
    EXPECT_EQ(anim(saw), c.spin != 0 ? "off" : "on");
    run->releaseKey("A");
  }
}

TEST_F(SawTest, InAMatchOneBladeCutsEveryoneAndSpinsOn) {
  joinPlayers(2);
  start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}, {"Saw", 8, 3, ""}}));
  ASSERT_EQ(play().players.size(), 2u);
  ASSERT_GT(framesUntil([&] { return deaths(0) > 0; }, 120), 0);
  EXPECT_EQ(deaths(1), 1);  // both ran together into it
  EXPECT_EQ(anim(*find<Saw>()), "on");
}

TEST_F(SawTest, ALevelOfSawsPlaysOneSoundWhichOnlyTheLastSawEnds) {
  start(gametest::placedLevel(
      FLOOR, {{"Spawn", 2, 3, ""}, {"Saw", 10, 3, ""}, {"Saw", 12, 3, ""}, {"Saw", 14, 3, ""}}));
  holdStop();
  run->frames(3);
  ASSERT_EQ(Saw::saws.size(), 3u);
  EXPECT_TRUE(Saw::inittedSound);
  ASSERT_NE(Saw::loopedSound, nullptr);
  EXPECT_EQ(sawSounds(), 1);
  gx::Ref<gx::system::GxSound> loop = Saw::loopedSound;

  // The first saws to go leave the sound playing.
  find<Saw>(0)->destroy();
  find<Saw>(1)->destroy();
  EXPECT_EQ(Saw::saws.size(), 1u);
  EXPECT_EQ(Saw::loopedSound, loop);
  EXPECT_TRUE(loop->exists);
  // Its end starts it again, for the saw that is left.
  const gx::system::GxSound::Callback ended = loop->onComplete;
  ASSERT_TRUE(ended);
  ended();
  ASSERT_NE(Saw::loopedSound, nullptr);
  EXPECT_TRUE(Saw::loopedSound->exists);

  // The last one ends it; a late completion reaches no saw and starts
  // nothing.
  gx::Ref<gx::system::GxSound> last = Saw::loopedSound;
  find<Saw>(2)->destroy();
  EXPECT_EQ(Saw::loopedSound, nullptr);
  EXPECT_FALSE(last->onComplete);
  ended();
  EXPECT_EQ(Saw::loopedSound, nullptr);
}

TEST_F(SawTest, ANewLevelStartsWithoutTheLastLevelsSaws) {
  start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}, {"Saw", 12, 3, ""}}));
  run->frames(2);
  EXPECT_EQ(Saw::saws.size(), 1u);
  start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}}));
  EXPECT_TRUE(Saw::saws.empty());
  EXPECT_FALSE(Saw::inittedSound);
}

}  // namespace
