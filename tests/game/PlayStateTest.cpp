/*
 * Plays small drawn levels without a window and checks what the play state makes of them: groups,
 * cameras, weather, music, deaths, races and controllers. A test draws a level as rows of
 * characters, start() builds it and passes the intro, and the test then steps frames, presses keys
 * and reads the heroes. The heroes run by themselves, so letting frames pass is what moves them.
 * Much of the state is shared through statics such as game::Reg and MultiMenu::setups, so the
 * players of a match are joined before start(). Parameterized suites repeat one check over a table
 * of layouts, window sizes or tiles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/Audio.h"
#include "game/AutoJump.h"
#include "game/PlayFixture.h"
#include "game/ent/Darkness.h"
#include "game/ent/EntGroup.h"
#include "game/ent/EntityCollidable.h"
#include "game/ent/LavaSteam.h"
#include "game/ent/Portal.h"
#include "game/ent/Rain.h"
#include "game/ent/Snow.h"
#include "game/ent/Timer.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/menu/LvlData.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/WinState.h"
#include "game/util/MultiScaleMode.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/ControllerFamily.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace {

using game::ent::chr::qb::CtrlState;
using game::ent::chr::qb::TeleportState;
using gametest::drawnLevel;
namespace GxG = gx::GxG;
using gx::GxObject;

// A solid block that counts the players it meets; it joins the objects
// collided after the update.
class Block : public gx::GxSprite, public virtual game::ent::EntityCollidable {
  GX_CLASS(Block, gx::GxSprite)
 public:
  // One tile in size, and immovable so that a hero running into it stops at its edge instead of
  // pushing it along.
  void construct(double X, double Y) {
    GxSprite::construct(X, Y);
    makeGraphic(16, 16, static_cast<std::int32_t>(0xFF884422));
    set_immovable(true);
  }
  // Reaches the play state through Reg::s, which therefore has to be set by the time the level's
  // objects are finished.
  void doneSetup() override { game::Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this)); }
  void resetEnt() override {}
  void onCollide(game::ent::chr::qb::Quelbrand*) override { ++touches; }
  int touches = 0;
};

class PlayStateTest : public gametest::PlayFixture {
 protected:
  // The parameterized suites inherit this and gtest runs it once for each suite, so the flag keeps
  // the class from being registered again in the same process.
  static void SetUpTestSuite() {
    static bool done = false;
    if (done) return;
    done = true;
    // A 'B' in a drawn level becomes an object named "test.Block"; the class is registered under
    // that name with "ent." in front.
    gx::ClassBuilder<Block>("ent.test.Block")
        .extends<gx::GxSprite>()
        .implements<game::ent::Entity>()
        .constructor<double, double>()
        .dataFields();
  }
};

// Flat ground with a spawn point but no exit, so no arrival can end the level while a test lets
// frames pass.
const std::vector<std::string> FLAT = {
    "..........................",
    "..S.......................",
    "##########################",
};

TEST_F(PlayStateTest, BuildsTheLevelIntoItsGroupsAndStandsStillInTheFirstFrame) {
  PlayState* s = start(drawnLevel({
      "..........",
      "..S....P..",
      "##########",
  }));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(game::Reg::s, s);
  // Draw order.
  const std::vector<gx::GxBasic*> order = {s->back.get(),     s->gibs.get(),         s->ents.get(),
                                           s->emitters.get(), s->tilemaps.get(),     s->onTop.get(),
                                           s->hud.get(),      s->mortarMarkers.get()};
  // The size is asserted first, so the loop below cannot index past the members.
  ASSERT_EQ(s->members.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(s->members[i].get(), order[i]) << i;
  // The exit first, the player last.
  ASSERT_EQ(s->ents->members.size(), 2u);
  EXPECT_EQ(s->ents->members[0].get(), s->portal.get());
  EXPECT_EQ(s->ents->members[1].get(), &hero());
  EXPECT_TRUE(gametest::listed(s->chars.get(), &hero()));
  EXPECT_EQ(hero().idx, 0);
  EXPECT_FALSE(game::Reg::multiplayer);
  // One player follows the camera the game already had.
  EXPECT_EQ(GxG::cameras->list->size(), 1u);
  EXPECT_EQ(hero().cam.get(), GxG::camera.get());
  EXPECT_EQ(GxG::camera->target.get(), &hero());
  // Sideways the world has to cover at least the level's 10 columns of 16 pixels, from 0 to 160.
  // Its bottom has to be exactly 180 plus the 3 rows, 180 + 48 = 228.
  EXPECT_LE(GxG::worldBounds->x, 0);
  EXPECT_GE(GxG::worldBounds->x + GxG::worldBounds->width, 160);
  EXPECT_EQ(GxG::worldBounds->y + GxG::worldBounds->height, 180 + 48);
  // The clock starts at 0.0001; the hud's one update while building ran it
  // for that step.
  EXPECT_DOUBLE_EQ(s->timer->curTime, 0.0001 + GxG::elapsed);
  // The first frame after building moved nothing.
  EXPECT_TRUE(s->skippedFirstUpdate);
  EXPECT_EQ(hero().x, hero().initPos->x);
  EXPECT_EQ(hero().velocity->x, 0);
}

// Broken files and files that would build a broken level end alike: the
// reason is logged and the menus come back.
TEST_F(PlayStateTest, ALevelThatCannotBeBuiltGoesBackToTheMenus) {
  // Each level text is paired with the reason expected in the log: text that is no XML, tile data
  // in an encoding that is not read, and a sound map without a spawn point.
  const std::pair<std::string, std::string> cases[] = {
      {"<map>not a level", "XML parse error: "},
      {gametest::slurp(KESTRANE_TEST_DATA "/levels/editor/base64-zlib.tmx"),
       "tile layer 1 is in base64 encoding with zlib compression; only CSV tile data is read"},
      {drawnLevel({"..P.", "####"}), "level has no Spawn object"},
  };
  for (const auto& [level, reason] : cases) {
    testing::internal::CaptureStdout();
    // passIntro() gives up once the running state is not a play state, so start() comes back even
    // though no level was built.
    start(level);
    run->frame();
    const std::string log = testing::internal::GetCapturedStdout();
    // rfind() from position 0 can match only at the very start, so this is a prefix check: more
    // text may follow the reason.
    EXPECT_EQ(log.rfind("Could not build the level: " + reason, 0), 0u) << log;
    EXPECT_EQ(run->state<PlayState>(), nullptr);
    EXPECT_NE(run->state<game::menu::MenuBackground>(), nullptr);
    EXPECT_EQ(game::Reg::s, nullptr);
  }
}

TEST_F(PlayStateTest, ALevelWithoutAnExitIsNeverOverlapped) {
  start(drawnLevel(FLAT));
  EXPECT_EQ(play().portal, nullptr);
  // The question has to be answered with false even though there is no portal to compare with.
  EXPECT_FALSE(play().overlapsExit(&hero()));
  start(drawnLevel({"......", ".S..P.", "######"}));
  EXPECT_FALSE(play().overlapsExit(&hero()));
  // Only x is set: hero and exit stand on the same ground, so lining up their left edges is enough
  // for an overlap.
  hero().set_x(play().portal->x);
  EXPECT_TRUE(play().overlapsExit(&hero()));
}

struct Split {
  int players;
  std::vector<std::pair<double, double>> cameras;
  int stageWidth;
  int stageHeight;
};

// gtest finds this by argument-dependent lookup and prints the parameter with it in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const Split& s, std::ostream* os) {
  *os << s.players << " players, stage " << s.stageWidth << "x" << s.stageHeight;
}

class SplitScreenTest : public PlayStateTest, public ::testing::WithParamInterface<Split> {};

TEST_P(SplitScreenTest, EachPlayerGetsAViewOfTheLevel) {
  const Split& want = GetParam();
  joinPlayers(want.players);
  start(drawnLevel(FLAT));
  ASSERT_EQ(play().players.size(), static_cast<std::size_t>(want.players));
  EXPECT_TRUE(game::Reg::multiplayer);
  const gx::CameraList& cameras = *GxG::cameras->list;
  ASSERT_EQ(cameras.size(), want.cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    EXPECT_EQ(cameras[i]->x, want.cameras[i].first) << i;
    EXPECT_EQ(cameras[i]->y, want.cameras[i].second) << i;
    EXPECT_EQ(cameras[i]->width, 320);
    EXPECT_EQ(cameras[i]->height, 180);
    // Players and cameras share one order: hero i has index i and looks through camera i.
    EXPECT_EQ(hero(i).idx, static_cast<std::int32_t>(i));
    EXPECT_EQ(hero(i).cam.get(), cameras[i].get());
  }
  EXPECT_EQ(GxG::camera.get(), cameras[0].get());
  run->frames(2);
  EXPECT_EQ(run->stage().stageWidth(), want.stageWidth);
  EXPECT_EQ(run->stage().stageHeight(), want.stageHeight);
  auto* mode = dynamic_cast<game::util::MultiScaleMode*>(GxG::get_scaleMode());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->players, want.players);

  // A restart within the match keeps the cameras.
  const gx::CameraList before = cameras;
  // The copy taken above refers to the same camera objects, so the comparison below fails if the
  // restart makes new ones, even at equal places.
  start(drawnLevel(FLAT));
  EXPECT_EQ(*GxG::cameras->list, before);
  // Leaving split screen gives one camera of the game's size, in the
  // window the zoom option asks for: no bands around the menus after it.
  game::Reg::zoom = 3;
  PlayState::resetCams();
  EXPECT_EQ(GxG::cameras->list->size(), 1u);
  EXPECT_EQ(GxG::camera->width, 320);
  run->frames(2);
  // Zoom 3 of the 320x180 game is 960x540.
  EXPECT_EQ(run->stage().stageWidth(), 960);
  EXPECT_EQ(run->stage().stageHeight(), 540);
}

// The numbers fit views shown at 640x360 with a gap of 16 between them: two across take 2 * 640 +
// 16 = 1296, two down take 2 * 360 + 16 = 736. Each view then lies half a view and half a gap from
// the middle, 320 + 8 = 328 sideways and 180 + 8 = 188 up or down. A third player is centred
// below, at x 0.
INSTANTIATE_TEST_SUITE_P(
    Players, SplitScreenTest,
    ::testing::Values(Split{2, {{0, -188}, {0, 188}}, 640, 736},
                      Split{3, {{-328, -188}, {328, -188}, {0, 188}}, 1296, 736},
                      Split{4, {{-328, -188}, {328, -188}, {-328, 188}, {328, 188}}, 1296, 736}),
    [](const ::testing::TestParamInfo<Split>& info) {
      // gtest accepts only letters, digits and underscores in these names, and each has to be
      // unique within the suite.
      return std::to_string(info.param.players) + "_players";
    });

TEST_F(PlayStateTest, TheLevelRestartsWhenEveryPlayerIsDead) {
  joinPlayers(2);
  start(drawnLevel(FLAT));
  run->frames(10);
  hero(0).electrocute();
  run->frames(40);
  // The first death waits for the others.
  EXPECT_EQ(play().deadPlayers, 1);
  // A hero out of play has affected set to false. The other one has meanwhile run on from the
  // spawn point, so the level did not restart at the first death.
  EXPECT_FALSE(hero(0).affected);
  EXPECT_GT(hero(1).x, hero(1).initPos->x);

  hero(1).electrocute();
  // framesUntil() gives -1 at the limit, so a positive count means the restart came within 40
  // frames. The predicate looks hero(0) up anew each time rather than holding on to a hero across
  // the restart.
  EXPECT_GT(framesUntil([&] { return hero(0).affected; }, 40), 0);
  EXPECT_EQ(play().deadPlayers, 0);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(hero(i).x, hero(i).initPos->x);
    EXPECT_EQ(topState(i), CtrlState::staticClass());
  }
}

// A shake at an object shakes each view that shows it, by the shake option
// times the intensity, for the given time; a view that does not show it
// stays still.
TEST_F(PlayStateTest, AShakeAtAnObjectShakesOnlyTheViewsThatShowIt) {
  joinPlayers(2);
  start(drawnLevel({
      "....................................................................",
      "..S.................................................................",
      "####################################################################",
  }));
  // 50 tiles are 800 pixels and a view is 320 wide, so no view shows both heroes. The midpoint is
  // 400 from each of them and so lies outside both views.
  hero(1).set_x(hero(0).x + 50 * 16);
  // The hero was moved by hand, so its camera is told to follow again before the views are
  // compared.
  hero(1).setCameraFollow(true);
  game::Reg::shakeMult = 2;
  const double x0 = hero(0).x;
  const double y = hero(0).y;
  struct Case {
    const char* where;
    double x;
    bool first, second;
  } cases[] = {{"beside the first", x0, true, false},
               {"beside the second", x0 + 50 * 16, false, true},
               {"between them", x0 + 25 * 16, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // No frames run inside this loop, so a shake from the case before would not run out by itself
    // and would be taken for one of this case.
    for (std::size_t i = 0; i < 2; ++i) hero(i).cam->stopFX();
    auto object = gx::make<GxObject>(c.x, y, 8, 8);
    play().shakeAt(object.get(), 0.01, 0.3);
    for (std::size_t i = 0; i < 2; ++i) {
      const gx::GxCamera& view = *hero(i).cam;
      const bool shakes = i == 0 ? c.first : c.second;
      EXPECT_EQ(view._fxShakeDuration, shakes ? 0.3 : 0) << i;
      if (shakes) {
        // The shake option 2 times the intensity 0.01 gives 0.02; the duration of 0.3 is not
        // multiplied.
        EXPECT_DOUBLE_EQ(view._fxShakeIntensity, 0.02) << i;
      }
    }
  }
}

TEST_F(PlayStateTest, PlayersOutOfPlayPassThroughLevelObjectsInAMatchOnly) {
  const std::string level = drawnLevel({
      "......................",
      "..S..........B........",
      "######################",
  });
  // Alone, a hero out of play still meets the block.
  start(level);
  hero().affected = false;
  run->frames(100);
  // The block is drawn in column 13, so its left edge is at 13 * 16 = 208, and the hero's right
  // edge comes to rest there.
  EXPECT_EQ(hero().x + hero().width, 13 * 16);
  auto* block = dynamic_cast<Block*>(play().toCollide->members.at(0).get());
  ASSERT_NE(block, nullptr);
  EXPECT_GT(block->touches, 0);

  joinPlayers(2);
  start(level);
  hero(1).affected = false;
  run->frames(100);
  EXPECT_EQ(hero(0).x + hero(0).width, 13 * 16);
  // Beyond 14 * 16 = 224, the block's right edge: this hero ran through it while the one still in
  // play was held at 208.
  EXPECT_GT(hero(1).x, 14 * 16);
}

struct Measure {
  int players;
  int width;
  int height;
  double gameWidth;
  double gameHeight;
};

void PrintTo(const Measure& m, std::ostream* os) {
  *os << m.players << " players in " << m.width << "x" << m.height << " -> " << m.gameWidth << "x"
      << m.gameHeight;
}

class MultiScaleModeTest : public PlayStateTest, public ::testing::WithParamInterface<Measure> {};

TEST_P(MultiScaleModeTest, SizesOneViewByTheWindowsShape) {
  const Measure& m = GetParam();
  auto mode = gx::make<game::util::MultiScaleMode>(m.players);
  mode->updateGameSize(m.width, m.height);
  EXPECT_EQ(mode->gameSize->x, m.gameWidth);
  EXPECT_EQ(mode->gameSize->y, m.gameHeight);
}

INSTANTIATE_TEST_SUITE_P(Windows, MultiScaleModeTest,
                         ::testing::Values(Measure{2, 640, 736, 640, 360},
                                           Measure{4, 1296, 736, 640, 360},
                                           Measure{3, 1296, 736, 640, 360},
                                           Measure{2, 1000, 736, 640, 360},
                                           Measure{2, 900, 736, 900, 506}),
                         [](const ::testing::TestParamInfo<Measure>& info) {
                           const Measure& m = info.param;
                           return std::to_string(m.players) + "_players_in_" +
                                  std::to_string(m.width) + "x" + std::to_string(m.height);
                         });

}  // namespace

namespace {

using gametest::needsJump;

TEST_F(PlayStateTest, TheFirstLevelOfTheListCanBePlayedToItsExit) {
  game::menu::LvlData::buildList();
  ASSERT_FALSE(game::Reg::lvls.empty());
  game::Reg::curLvl = game::menu::LvlData::getNext(0);
  EXPECT_EQ(game::Reg::curLvl->assetPath, "assets/data/The Floating Isles.tmx");
  // The state is made here and not by start(), which would set a level text and pass false; this
  // level is the one chosen in Reg::curLvl.
  GxG::switchState(gx::make<PlayState>(true));
  run->frame();
  ASSERT_TRUE(passIntro());
  EXPECT_GT(game::Reg::curLvl->minTime, 0);
  EXPECT_NE(play().portal, nullptr);

  bool died = false;
  const int reached = framesUntil(
      [&] {
        // The predicate runs after each frame, so the key is let go here and pressed again below
        // only if the next frame needs a jump.
        run->releaseKey("W");
        // A hero that is teleporting out may be out of play as well, so that state is not counted
        // as a death.
        if (!hero().affected && hero().fsm->curState() != TeleportState::staticClass()) died = true;
        if (needsJump(hero(), *play().levelTilemap())) run->pressKey("W");
        return hero().fsm->curState() == TeleportState::staticClass();
      },
      60 * 20);
  // The limit is 60 * 20 = 1200 frames, 20 seconds of play; a hero that never arrives gives -1.
  EXPECT_GT(reached, 0);
  EXPECT_FALSE(died);
}

}  // namespace

namespace {

TEST_F(PlayStateTest, ANewControllerGoesToTheWaitingPlayersInTheOrderThreeOneTwoZero) {
  joinPlayers(4);
  start(drawnLevel(FLAT));
  auto& setups = game::menu::multi::MultiMenu::setups;
  // Finds the slot that holds a controller by going from the runner's handle to its device, then
  // to the gamepad's id, and comparing that with the ids in the setups. The result is -1 when no
  // player has it.
  const auto owner = [&](int handle) {
    const std::int32_t id =
        GxG::gamepads->_gamepads.at(static_cast<std::size_t>(run->controllerDevice(handle)))->id;
    for (std::size_t i = 0; i < setups.size(); ++i)
      if (setups[i]->gp->hasGamepad() && setups[i]->gp->getControllerID() == id)
        return static_cast<int>(i);
    return -1;
  };
  std::vector<int> handles;
  for (int n = 0; n < 4; ++n) {
    // The controllers are added one at a time with frames between them, so each is handed out
    // before the next appears and the order can be seen.
    handles.push_back(run->addController(platform::ControllerFamily::XINPUT));
    run->frames(2);
  }
  EXPECT_EQ(owner(handles[0]), 3);
  EXPECT_EQ(owner(handles[1]), 1);
  EXPECT_EQ(owner(handles[2]), 2);
  EXPECT_EQ(owner(handles[3]), 0);
  // Using a controller a player owns hands nothing over again.
  run->pressButton(handles[1], platform::ControllerButton::A);
  run->frames(2);
  EXPECT_EQ(owner(handles[1]), 1);
}

TEST_F(PlayStateTest, InARaceTheFirstArrivalScoresAndStrikesTheOthersButATieScoresNothing) {
  game::Reg::startGameMode(game::Reg::RACE);
  joinPlayers(2);
  const std::string level = drawnLevel({
      "......................",
      "..S.............P.....",
      "######################",
  });
  // Side by side all the way: a tie.
  start(level);
  ASSERT_GT(framesUntil([&] { return topState(0) == TeleportState::staticClass(); }), 0);
  // The wait stopped at the first frame in which player 0 had arrived, so finding player 1 in the
  // same state without another frame makes it a tie.
  EXPECT_EQ(topState(1), TeleportState::staticClass());
  EXPECT_EQ(game::Reg::scores, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(hero(0).electrocuted);
  EXPECT_FALSE(hero(1).electrocuted);

  // The second player brakes for a moment (its stop key is H).
  start(level);
  // Ten frames of braking, a sixth of a second, are enough to put the second player behind for the
  // rest of the way.
  run->pressKey("H");
  run->frames(10);
  run->releaseKey("H");
  ASSERT_GT(framesUntil([&] { return topState(0) == TeleportState::staticClass(); }), 0);
  EXPECT_EQ(game::Reg::scores, (std::vector<std::int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(hero(0).crownCounter->score, 1) << "the winner's crown fills";
  EXPECT_EQ(hero(1).crownCounter->score, 0);
  EXPECT_TRUE(hero(1).electrocuted);
  // One win does not end the match, so the arrival must not lead to the results.
  EXPECT_FALSE(play().portal->openWinMenu);
}

TEST_F(PlayStateTest, TheSecondRaceWinEndsTheMatch) {
  game::Reg::startGameMode(game::Reg::RACE);
  // With one win already on the board, a single arrival brings the first player to 2.
  game::Reg::scores[0] = 1;
  joinPlayers(2);
  start(drawnLevel({
      "......................",
      "..S.............P.....",
      "######################",
  }));
  // The key stays down for the rest of the test, so the second player is held back and cannot turn
  // the arrival into a tie.
  run->pressKey("H");
  ASSERT_GT(framesUntil([&] { return topState(0) == TeleportState::staticClass(); }), 0);
  EXPECT_EQ(game::Reg::scores[0], 2);
  EXPECT_TRUE(play().portal->openWinMenu);
  // The white fade of the arrival, then the results scene.
  EXPECT_GT(framesUntil([&] { return bool(run->state<game::menu::WinState>()); }), 0);
}

}  // namespace

namespace {

TEST_F(PlayStateTest, TheMapsFlagsChooseTheWeatherAndTheDarkness) {
  // Builds the map's properties: the time is included whatever is asked for, and each flag found
  // in the given text is added as true.
  const auto flags = [](const std::string& names) {
    std::string text = R"(<property name="time" value="60"/>)";
    for (const char* name : {"rain", "snow", "darkness"})
      if (names.find(name) != std::string::npos)
        text += std::string("<property name=\"") + name + "\" value=\"true\"/>";
    return text;
  };
  start(drawnLevel(FLAT, flags("rain snow darkness")));
  // The map sets both rain and snow, and the rain is chosen.
  EXPECT_TRUE(dynamic_cast<game::ent::Rain*>(play().weather.get()));
  EXPECT_TRUE(gametest::listed(play().hud.get(), play().weather.get()));
  EXPECT_TRUE(play().darkness->superDark);
  // 70 frames are about 1.17 seconds, after which the alpha of a dark level has to stand at 0.58.
  run->frames(70);
  EXPECT_NEAR(play().darkness->alpha, 0.58, 1e-9);

  // The next level starts dark and, not being dark itself, lightens over
  // the first second of its intro.
  build(drawnLevel(FLAT, flags("snow")));
  EXPECT_TRUE(dynamic_cast<game::ent::Snow*>(play().weather.get()));
  EXPECT_FALSE(play().darkness->superDark);
  // build() stops as the intro opens, so the darkness is still close to its first value; the
  // tolerance leaves room for the frame already run.
  EXPECT_NEAR(play().darkness->alpha, 0.58, 0.05);
  // The stops are at 30 and 70 frames, on either side of the 60 that the one-second fade takes:
  // first still under way, then exactly 0.
  run->frames(30);
  EXPECT_GT(play().darkness->alpha, 0);
  run->frames(40);
  EXPECT_EQ(play().darkness->alpha, 0);
  ASSERT_TRUE(passIntro());

  start(drawnLevel(FLAT));
  EXPECT_EQ(play().weather, nullptr);
}

TEST_F(PlayStateTest, EachLavaCellSteams) {
  start(drawnLevel({
      "..........",
      "..S.......",
      "####LLL###",
  }));
  std::vector<double> xs;
  for (const auto& member : play().back->members)
    if (auto* steam = dynamic_cast<game::ent::LavaSteam*>(member.get()))
      xs.push_back(steam->get_x());
  // The lava is in columns 4, 5 and 6, so the steam stands at 4 * 16 = 64, 80 and 96, one for each
  // cell and in that order.
  EXPECT_EQ(xs, (std::vector<double>{64, 80, 96}));
}

struct Theme {
  std::string ground;
  std::string theme;
};

void PrintTo(const Theme& t, std::ostream* os) {
  *os << "ground \"" << t.ground << "\" plays " << t.theme;
}

class ThemeTest : public PlayStateTest, public ::testing::WithParamInterface<Theme> {};

TEST_P(ThemeTest, TheTilesChooseTheMusic) {
  // The given letters replace the left end of a plain row, so "iL" makes "iL########" and an empty
  // string leaves the row as it is.
  std::string row = "##########";
  row.replace(0, GetParam().ground.size(), GetParam().ground);
  start(drawnLevel({"..........", "..S.......", row}));
  EXPECT_EQ(game::Audio::currentTheme.value_or(""), GetParam().theme);
}

// Ice alone brings the snow theme, ice together with lava keeps the usual one, and a castle wall
// decides for the castle theme even beside ice.
INSTANTIATE_TEST_SUITE_P(Tiles, ThemeTest,
                         ::testing::Values(Theme{"", "game_theme"}, Theme{"i", "game_snow_theme"},
                                           Theme{"iL", "game_theme"}, Theme{"Ci", "castle_theme"}),
                         [](const ::testing::TestParamInfo<Theme>& info) {
                           // The ground's tile letters, then the theme it plays.
                           const Theme& t = info.param;
                           // An empty ground is called "plain", so that the name does not start
                           // with the bare underscore.
                           return (t.ground.empty() ? std::string("plain") : t.ground) + "_" +
                                  t.theme;
                         });

}  // namespace
