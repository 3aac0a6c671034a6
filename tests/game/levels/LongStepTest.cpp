#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "game/PlayFixture.h"
#include "game/PlayState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/LevelFixture.h"
#include "gx/GxGTime.h"
#include "gx/group/GxGroup.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/replay/GxReplay.h"
#include "gx/tile/GxTilemap.h"
#include "levels/InputPlan.h"
#include "levels/LevelFile.h"
#include "levels/LevelSession.h"
#include "levels/ReplayInput.h"

namespace {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::tile::GxTilemap;

// The game steps with the real frame time, once a frame, up to 100 ms. On a
// loaded machine frames of 50 to 100 ms are common; no step may leave a
// character inside the level's solid cells.
class LongStepTest : public gametest::LevelFixture {
 protected:
  // How deep the body reaches into the solid cells of the map: on the
  // shallower axis, the most over all cells it overlaps; 0 when it
  // overlaps none.
  static double depthInside(const GxObject& body, const GxTilemap& map) {
    const double cellW = map._scaledTileWidth, cellH = map._scaledTileHeight;
    const int c0 = std::max(0, static_cast<int>(std::floor((body.x - map.x) / cellW)));
    const int r0 = std::max(0, static_cast<int>(std::floor((body.y - map.y) / cellH)));
    const int c1 = std::min(map.widthInTiles - 1,
                            static_cast<int>(std::floor((body.x + body.width - map.x) / cellW)));
    const int r1 = std::min(map.heightInTiles - 1,
                            static_cast<int>(std::floor((body.y + body.height - map.y) / cellH)));
    double deepest = 0;
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        if (map.getTileCollisions(map.getTile(c, r)) == 0) continue;
        const double left = map.x + c * cellW, top = map.y + r * cellH;
        const double dx = std::min(body.x + body.width, left + cellW) - std::max(body.x, left);
        const double dy = std::min(body.y + body.height, top + cellH) - std::max(body.y, top);
        if (dx > 0 && dy > 0) deepest = std::max(deepest, std::min(dx, dy));
      }
    }
    return deepest;
  }

  // Plays the replay into the level at steps of `ms` (the game's variable
  // step) for `steps` steps; the deepest any colliding character went into
  // the ground after a step, and where.
  struct Deepest {
    double depth = 0;
    int step = -1;
    std::string who;
  };
  static Deepest play(const std::string& title, const std::string& text,
                      const std::string& replayText, int ms, int steps) {
    levels::ReplayInput::registerClass();
    gx::system::HeadlessRunner::Options options;
    options.randomSeed = std::max(1, levels::InputPlan::seedOf(replayText));
    levels::LevelSession session(title, text, options);
    Deepest deepest;
    game::PlayState* play = session.play();
    if (!play) return deepest;
    auto replay = gx::make<gx::system::replay::GxReplay>();
    replay->load(replayText);
    auto input = gx::make<levels::ReplayInput>(replay);
    input->gate = [play] { return play->active && !play->subState; };
    GxG::inputs->add(input);
    GxG::fixedTimestep = false;
    for (int n = 0; n < steps; ++n) {
      session.run().game()._elapsedMS = ms;
      session.run().game().step();
      if (session.run().state().get() != play) break;
      for (const gx::Ref<gx::GxBasic>& member : play->chars->members) {
        auto* body = dynamic_cast<GxObject*>(member.get());
        // A body whose collisions are off (a falling corpse) goes where it
        // likes.
        if (!body || !body->exists || body->allowCollisions == 0) continue;
        for (const gx::Ref<gx::GxBasic>& m : play->tilemaps->members) {
          const auto* map = dynamic_cast<const GxTilemap*>(m.get());
          if (!map) continue;
          const double d = depthInside(*body, *map);
          if (d > deepest.depth) deepest = {d, n, body->getClass()->name()};
        }
      }
    }
    input->destroy();
    return deepest;
  }
};

// A high ledge over thick ground: the hero runs off and falls 10 cells,
// faster each frame.
const std::vector<std::string> TALL_DROP = {
    ".......................", ".S.....................", "#####..................",
    "#####..................", "#####..................", "#####..................",
    "#####..................", "#####..................", "#####..................",
    "#####..................", "#####..................", "#####..................",
    "#####................P.", "#######################", "#######################",
    "#######################",
};

TEST_F(LongStepTest, AFallAtLongStepsLandsOnTheGround) {
  for (int ms : {50, 89, 100}) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    const Deepest d = play("Drop", gametest::drawnLevel(TALL_DROP), "1\n", ms, 60);
    EXPECT_LE(d.depth, 0.001) << d.who << " at step " << d.step;
  }
}

// The kept solutions of a few levels with pits and drops, played at long
// steps: the play goes another way than at 16 ms (the inputs fall on other
// moments), but the hero never ends a step in the ground or in a wall.
TEST_F(LongStepTest, KeptSolutionsAtLongStepsNeverLeaveABodyInTheGround) {
  const std::vector<std::string> titles = {"Earthquake", "Blindness", "Moonwalking"};
  int played = 0;
  for (const levels::LevelFile& level : gametest::levelFiles()) {
    if (std::find(titles.begin(), titles.end(), level.title) == titles.end()) continue;
    const auto replay = level.solution(KESTRANE_SOURCE_DIR);
    ASSERT_TRUE(replay) << level.title;
    ++played;
    for (int ms : {50, 89, 100}) {
      SCOPED_TRACE(level.title + " at " + std::to_string(ms) + " ms");
      const Deepest d = play(level.title, level.text(), *replay, ms, 400);
      EXPECT_LE(d.depth, 0.001) << d.who << " at step " << d.step;
    }
  }
  EXPECT_EQ(played, static_cast<int>(titles.size()));
}

}  // namespace
