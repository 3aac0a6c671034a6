#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LevelFiles.h"
#include "game/util/LevelFixture.h"
#include "levels/LevelCheck.h"

namespace {

using gametest::layer;
using gametest::object;
using gametest::objects;
using gametest::property;
using gametest::tmx;
using levels::LevelCheck;
using levels::LevelFile;

using gametest::joined;

// Every level file present passes the check.
class LevelFileCheckTest : public gametest::LevelFixture,
                           public ::testing::WithParamInterface<LevelFile> {};

TEST_P(LevelFileCheckTest, PassesTheLevelCheck) {
  const LevelFile& level = GetParam();
  EXPECT_EQ(joined(LevelCheck::problems(level.title, level.text())), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFileCheckTest, ::testing::ValuesIn(gametest::levelFiles()),
                         gametest::levelTestName);

// A ground row of 6 cells with a spawn at the left and an exit at the right,
// changed one way per case.
const std::string GROUND = "0,0,0,0,0,0\n0,0,0,0,0,0\n6,6,6,6,6,6";
const std::string SPAWN = object("Spawn", "8", "24", 1);
const std::string EXIT = object("Portal", "88", "24", 2);
const std::string TIME = property("time", "5");

struct Broken {
  const char* name;
  std::string text;
  // A part of the problem it must give; empty for a sound level.
  const char* problem;
};

void PrintTo(const Broken& c, std::ostream* out) {
  *out << c.name;
}

class LevelCheckTest : public gametest::LevelFixture,
                       public ::testing::WithParamInterface<Broken> {};
class LevelCheckFormTest : public gametest::LevelFixture {};

TEST_P(LevelCheckTest, NamesWhatIsWrong) {
  const std::string found = joined(LevelCheck::problems("Test", GetParam().text));
  if (std::string(GetParam().problem).empty())
    EXPECT_EQ(found, "");
  else
    EXPECT_NE(found.find(GetParam().problem), std::string::npos) << found;
}

std::string level(const std::string& objs, const std::string& props = TIME,
                  const std::string& csv = GROUND) {
  return tmx(layer(6, 3, csv) + "\n" + objects(objs), props);
}

std::string teleporter(const std::string& colour, int id) {
  return object("Teleporter", "40", "24", id, colour.empty() ? "" : property("gfx", colour));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckTest,
    ::testing::Values(
        Broken{"Sound", level(SPAWN + EXIT), ""},
        Broken{"NoSpawn", level(EXIT), "the loader fails: level has no Spawn object"},
        Broken{"TwoSpawns", level(SPAWN + EXIT + object("Spawn", "24", "24", 3)),
               "the loader fails: level has 2 Spawn objects"},
        Broken{"NoExit", level(SPAWN), "no exit and no boss"},
        // The default colour counts as green.
        Broken{"LoneTeleporter",
               level(SPAWN + EXIT + teleporter("green", 3) + teleporter("", 4) +
                     teleporter("green", 5)),
               "3 teleporters of colour \"green\", not two"},
        Broken{"TileBeyondTheSheet",
               level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,0,0,31\n6,6,6,6,6,6"),
               "the loader fails: tile layer 1, column 5, row 1: 31 is no tile"},
        // Grass on top, earth below: a buried grass top is refused.
        Broken{"GrassUnderEarth",
               level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,6,7,0\n6,6,6,6,6,6"),
               "2 grass-top tiles lie under a solid tile (first: column 3, row 2)"},
        Broken{"EarthUnderGrass",
               level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,6,6,0\n6,6,6,7,7,6"), ""},
        Broken{"CellThatIsNoNumber",
               level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,0,0,x\n6,6,6,6,6,6"),
               "the loader fails: tile layer 1, column 5, row 1: \"x\" is no tile number"},
        Broken{"TooFewCells", level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n6,6,6,6,6,6"),
               "the loader fails: tile layer 1 has 12 cells, not 6 x 3 = 18"},
        Broken{"NoTime", level(SPAWN + EXIT, property("rain", "")), "positive"},
        Broken{"ZeroTime", level(SPAWN + EXIT, property("time", "0")), "positive"},
        Broken{"UnknownProperty", level(SPAWN + EXIT, TIME + property("wind", "3")),
               "unknown map property \"wind\""},
        Broken{"ObjectsBeforeTiles", tmx(objects(SPAWN + EXIT) + "\n" + layer(6, 3, GROUND), TIME),
               "one tile layer, then one object layer"},
        Broken{"UnknownObject", level(SPAWN + EXIT + object("Dragon", "40", "24", 3)),
               "the loader fails: Invalid class:"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// A file the loader refuses gets the loader's line and nothing else: a
// base64 layer read as CSV was one "cell outside the tile sheet" holding the
// whole encoded text.
TEST_F(LevelCheckFormTest, AFileTheLoaderRefusesGetsTheLoadersLineAlone) {
  const std::string csvOnly = "; only CSV tile data is read";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"base64.tmx", "tile layer 1 is in base64 encoding" + csvOnly},
      {"base64-zlib.tmx", "tile layer 1 is in base64 encoding with zlib compression" + csvOnly},
  };
  for (const auto& [file, error] : cases)
    EXPECT_EQ(
        LevelCheck::problems("Test", gametest::slurp(KESTRANE_TEST_DATA "/levels/editor/" + file)),
        std::vector<std::string>{"the loader fails: " + error})
        << file;
}

// What no level builds, by object name; levels are (title, text).
class LevelInventoryTest : public gametest::LevelFixture {
 protected:
  static std::vector<std::string> inventoryWithout(const std::vector<std::string>& used) {
    std::vector<std::string> rest;
    for (const std::string& name : LevelCheck::inventory())
      if (std::find(used.begin(), used.end(), name) == used.end()) rest.push_back(name);
    return rest;
  }
};

TEST_F(LevelInventoryTest, NamesTheObjectsNoLevelBuilds) {
  const std::string plain = level(SPAWN + EXIT);
  EXPECT_EQ(LevelCheck::unusedObjects({{"Plain", plain}}), inventoryWithout({"Spawn", "Portal"}));
  // The final skull builds the wizard on its head; the fence builds the orc.
  const std::string finalSkull =
      level(SPAWN + object("skeleton.Skeleton", "56", "24", 2, property("final", "true")));
  const std::string fence = level(SPAWN + EXIT + object("mortar.MortarFence", "56", "24", 3));
  EXPECT_EQ(LevelCheck::unusedObjects({{"Plain", plain}, {"Skull", finalSkull}, {"Fence", fence}}),
            inventoryWithout(
                {"Spawn", "Portal", "skeleton.Skeleton", "skeleton.Wizard", "mortar.MortarFence"}));
  // A level that cannot be built uses nothing.
  EXPECT_EQ(LevelCheck::unusedObjects({{"Broken", "<map"}}), LevelCheck::inventory());
}

// Every object of the inventory is used by some level. The list of levels
// fills up over time, so the rule holds once every title of the story's
// part of the level order (its first 64) has its file; until then the test
// is skipped and names what is missing and what is unused so far.
TEST_F(LevelInventoryTest, EveryObjectIsUsedOnceTheStoryIsComplete) {
  const std::vector<std::string> order = gametest::storyTitles();
  ASSERT_EQ(order.size(), 64u);
  std::vector<std::pair<std::string, std::string>> levels;
  for (const LevelFile& file : gametest::levelFiles()) levels.emplace_back(file.title, file.text());
  std::vector<std::string> missing;
  for (const std::string& title : order)
    if (std::none_of(levels.begin(), levels.end(), [&](const auto& l) { return l.first == title; }))
      missing.push_back(title);
  const std::vector<std::string> unused = LevelCheck::unusedObjects(levels);
  if (!missing.empty())
    GTEST_SKIP() << missing.size() << " levels of the story missing (first: \"" << missing.front()
                 << "\"); unused so far: " << joined(unused);
  EXPECT_EQ(joined(unused), "");
}

}  // namespace
