#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

std::string joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "; ";
  return text;
}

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
    ::testing::Values(Broken{"Sound", level(SPAWN + EXIT), ""},
                      Broken{"NoSpawn", level(EXIT), "0 \"Spawn\" objects, not one"},
                      Broken{"TwoSpawns", level(SPAWN + EXIT + object("Spawn", "24", "24", 3)),
                             "2 \"Spawn\" objects"},
                      Broken{"NoExit", level(SPAWN), "no exit and no boss"},
                      // The default colour counts as green.
                      Broken{"LoneTeleporter",
                             level(SPAWN + EXIT + teleporter("green", 3) + teleporter("", 4) +
                                   teleporter("green", 5)),
                             "3 teleporters of colour \"green\", not two"},
                      Broken{"TileBeyondTheSheet",
                             level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,0,0,31\n6,6,6,6,6,6"),
                             "1 cells are outside the tile sheet (first: \"31\")"},
                      Broken{"CellThatIsNoNumber",
                             level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n0,0,0,0,0,x\n6,6,6,6,6,6"),
                             "outside the tile sheet"},
                      Broken{"TooFewCells", level(SPAWN + EXIT, TIME, "0,0,0,0,0,0\n6,6,6,6,6,6"),
                             "holds 12 cells, not 6 x 3"},
                      Broken{"NoTime", level(SPAWN + EXIT, property("rain", "")), "positive"},
                      Broken{"ZeroTime", level(SPAWN + EXIT, property("time", "0")), "positive"},
                      Broken{"UnknownProperty", level(SPAWN + EXIT, TIME + property("wind", "3")),
                             "unknown map property \"wind\""},
                      Broken{"ObjectsBeforeTiles",
                             tmx(objects(SPAWN + EXIT) + "\n" + layer(6, 3, GROUND), TIME),
                             "one tile layer, then one object layer"},
                      Broken{"UnknownObject", level(SPAWN + EXIT + object("Dragon", "40", "24", 3)),
                             "the loader fails: Invalid class:"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
