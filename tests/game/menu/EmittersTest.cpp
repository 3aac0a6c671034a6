/*
 * Checks the particle emitters for impacts, unlocks and running dust, then the opacity of a button
 * and the erasing of the save. The burst tests add an emitter to the running state, count its
 * visible particles after one frame and measure in 16 ms frames how long it exists. The dust and
 * button tests set the inputs by hand and read the resulting state after an update or a frame.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/AlphaButton.h"
#include "game/DebugTools.h"
#include "game/Reg.h"
#include "game/menu/DustEmitter.h"
#include "game/menu/LvlData.h"
#include "game/menu/UnlockEmitter.h"
#include "game/menu/multi/ImpactEmitter.h"
#include "game/util/SaveFields.h"
#include "gx/GxSprite.h"
#include "gx/util/GxSave.h"
#include "runtime/ClassBuilder.h"

namespace {

using gx::effects::particles::GxEmitter;

// A results-scene runner as the dust sees it.
class GrassRunner : public gx::GxSprite {
  // The dust emitter cannot name this type, which is local to the tests, so isOnGrass reaches it
  // only through the field registered under that name.
  GX_CLASS(GrassRunner, gx::GxSprite)
 public:
  bool isOnGrass = true;
};

class EmittersTest : public gametest::MenuFixture {
 protected:
  static int visibleParticles(GxEmitter& e) {
    int n = 0;
    for (const auto& p : e.members)
      if (p && p->exists && p->visible) ++n;
    return n;
  }
  // Frames until the emitter is dead.
  int lifetime(GxEmitter& e) {
    for (int n = 1; n < 200; ++n) {
      run->frame();
      if (!e.exists) return n;
    }
    return -1;
  }
};

TEST_F(EmittersTest, ImpactPuffsAreSmallForAHopAndLargerForALanding) {
  auto lobbyChar = gx::make<gx::GxSprite>(100, 100);
  lobbyChar->makeGraphic(24, 24);
  for (bool small : {true, false}) {
    auto puff = gx::make<game::menu::multi::ImpactEmitter>(lobbyChar.get(), small);
    run->state()->add(puff);
    EXPECT_EQ(puff->length, small ? 12 : 24);
    // Centred on the sprite less 2 px, so 110, and 6 px below its bottom edge, so 130.
    EXPECT_EQ(puff->get_x(), 100 + 12 - 2);
    EXPECT_EQ(puff->get_y(), 100 + 24 + 6);
    EXPECT_EQ(puff->get_width(), 12);
    run->frame();
    EXPECT_EQ(visibleParticles(*puff), small ? 12 : 24);
    EXPECT_NEAR(lifetime(*puff) * 0.016, small ? 0.7 : 1.0, 0.05);
  }
}

TEST_F(EmittersTest, UnlockSparksAreSixteenScreenFixedSquares) {
  auto sparks = gx::make<game::menu::UnlockEmitter>(50, 60);
  run->state()->add(sparks);
  EXPECT_EQ(sparks->length, 16);
  // A scroll factor of 0 keeps the squares in place on the screen while the camera moves.
  for (const auto& p : sparks->members) EXPECT_EQ(p->scrollFactor->x, 0);
  run->frame();
  EXPECT_EQ(visibleParticles(*sparks), 16);
  EXPECT_NEAR(lifetime(*sparks) * 0.016, 0.38, 0.05);
}

TEST_F(EmittersTest, GrassDustOnlyWhileRunningOnGrass) {
  // Registered once, however often the suite runs in one process.
  static const bool registered = [] {
    gx::ClassBuilder<GrassRunner>("menu.test.GrassRunner")
        .extends<gx::GxSprite>()
        .field("isOnGrass", &GrassRunner::isOnGrass);
    return true;
  }();
  ASSERT_TRUE(registered);
  auto runner = gx::make<GrassRunner>();
  runner->makeGraphic(24, 24);
  auto dust = gx::make<game::menu::DustEmitter>(runner.get());
  run->state()->add(dust);
  struct Case {
    bool grass, floor;
    double vx;
    bool on;
  } cases[] = {{true, true, 100, true},
               {true, true, 0, false},
               {true, false, 100, false},
               {false, true, 100, false},
               {true, true, -0.2, true}};
  for (const Case& c : cases) {
    runner->isOnGrass = c.grass;
    runner->velocity->x = c.vx;
    runner->touching = c.floor ? gx::GxObject::DOWN : gx::GxObject::NONE;
    // Updating the emitter directly, with the runner never added to the state, keeps physics from
    // changing the velocity and contact set above.
    dust->update();
    EXPECT_EQ(dust->on, c.on) << c.grass << c.floor << c.vx;
  }
}

TEST_F(EmittersTest, AnAlphaButtonShowsItsStateByOpacity) {
  int clicks = 0;
  auto b = gx::make<game::AlphaButton>(gx::delegate([&] { ++clicks; }));
  b->loadGraphic(gx::Dynamic(std::string("assets/images/buttonsmall2.png")), true, 76, 24);
  run->state()->add(b);
  // Well outside the 76 x 24 button, for the idle opacity; (10, 10) below lies on it.
  run->moveMouse(200, 150);
  run->frame();
  EXPECT_EQ(b->alpha, 0.6);
  run->moveMouse(10, 10);
  run->frame();
  EXPECT_EQ(b->alpha, 0.85);
  b->enabled = false;
  run->frame();
  EXPECT_EQ(b->alpha, 0.4);
  run->pressMouse();
  run->frame();
  EXPECT_EQ(b->alpha, 0.4);
  run->releaseMouse();
  run->frame();
  EXPECT_EQ(clicks, 1) << "disabled changes only the look";
  // The pointer still rests on the button, so a press now gives full opacity, where the same press
  // while disabled left it at 0.4.
  b->enabled = true;
  run->pressMouse();
  run->frame();
  EXPECT_EQ(b->alpha, 1.0);
}

TEST_F(EmittersTest, TheSaveEraserWipesTheWholeSlot) {
  game::menu::LvlData::setTotal(12);
  game::Reg::saveOpts();
  game::DebugTools::onErase();
  ASSERT_TRUE(game::Reg::bindSave());
  EXPECT_FALSE(game::util::SaveFields::readNumber("total"));
  // An option is checked besides the total, so an eraser that cleared only the progress would
  // fail.
  EXPECT_FALSE(game::util::SaveFields::readNumber("opt_lvlPage"));
  EXPECT_EQ(game::menu::LvlData::getTotal(), 0);
}

}  // namespace
