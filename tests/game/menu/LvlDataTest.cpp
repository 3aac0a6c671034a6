/*
 * Checks how the saved total and the level order text become the level list. The parameterized
 * suite stores a raw total, reads it back through LvlData, then builds the list and compares the
 * flags of each level with the expected count. The other tests write their own order text, or
 * reset the in-memory state to imitate a new run.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "game/GameFixture.h"
#include "game/Reg.h"
#include "game/Registration.h"
#include "game/menu/LvlData.h"
#include "game/util/LevelFixture.h"
#include "game/util/SaveFields.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"

namespace {

using game::Reg;
using game::menu::LvlData;

// The saved total as another run left it.
void saveTotal(const gx::Dynamic& value) {
  ASSERT_TRUE(Reg::bindSave());
  game::util::SaveFields::data()->set("total", value);
  gx::GxG::save->flush();
}

struct Total {
  const char* name;
  gx::Dynamic saved;  // null: absent
  // The total expected back: fractions are cut off, numbers are held within 0 to 80, and text
  // counts as 0 even when it spells a number.
  std::int32_t reads;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Total;
// failures then show the case name.
void PrintTo(const Total& c, std::ostream* os) {
  *os << c.name;
}

class LvlDataTotalTest : public gametest::LevelFixture,
                         public ::testing::WithParamInterface<Total> {};

// Levels 1 .. total completed, the next one open, the rest locked.
TEST_P(LvlDataTotalTest, TheSavedTotalOpensTheLevels) {
  if (!GetParam().saved.isNull()) saveTotal(GetParam().saved);
  const std::int32_t t = GetParam().reads;
  EXPECT_EQ(LvlData::getTotal(), t);
  // Built only after the total is saved, because the flags are derived from it. With 10, levels 1
  // to 10 are completed, 11 is open and 12 to 80 are locked; with 80 none is locked.
  LvlData::buildList();
  ASSERT_EQ(Reg::lvls.size(), 80u);
  for (const auto& lvl : Reg::lvls) {
    SCOPED_TRACE(lvl->idx);
    EXPECT_EQ(lvl->completed, lvl->idx <= t);
    EXPECT_EQ(lvl->locked, lvl->idx > t + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Totals, LvlDataTotalTest,
    ::testing::Values(Total{"Absent", gx::Dynamic(), 0}, Total{"Ten", gx::Dynamic(10), 10},
                      Total{"AllStory", gx::Dynamic(64), 64}, Total{"All", gx::Dynamic(80), 80},
                      Total{"AboveAll", gx::Dynamic(200), 80},
                      // Past the integer range: as many as there are levels,
                      // never a wrapped negative number that locks them all.
                      Total{"TwoToThe31", gx::Dynamic(2147483648.0), 80},
                      Total{"ThreeBillion", gx::Dynamic(3e9), 80},
                      Total{"IntMax", gx::Dynamic(2147483647), 80},
                      Total{"Negative", gx::Dynamic(-3), 0}, Total{"Fraction", gx::Dynamic(5.7), 5},
                      Total{"Text", gx::Dynamic(std::string("12")), 0}),
    [](const ::testing::TestParamInfo<Total>& info) { return std::string(info.param.name); });

class LvlDataTest : public gametest::GameFixture {};

TEST_F(LvlDataTest, TheOrderTextGivesOneLevelALineTrimmed) {
  gametest::spill(dir / "assets/order.txt", " The Roast\r\nOnwards\t\r\n\r\nLast\n");
  LvlData::buildList();
  ASSERT_EQ(Reg::lvls.size(), 5u);
  EXPECT_EQ(Reg::lvls[0]->name, "The Roast");
  EXPECT_EQ(Reg::lvls[0]->assetPath, "assets/data/The Roast.tmx");
  EXPECT_EQ(Reg::lvls[1]->name, "Onwards");
  EXPECT_EQ(Reg::lvls[2]->assetPath, "assets/data/.tmx") << "an empty line is a level too";
  EXPECT_EQ(Reg::lvls[3]->idx, 4);
  EXPECT_EQ(Reg::lvls[4]->name, "") << "a final line end gives one more";
  // These calls take the level's idx, which starts at 1, not its place in the list: getNext(1)
  // gives lvls[1], the second level.
  EXPECT_TRUE(LvlData::hasNext(4));
  EXPECT_FALSE(LvlData::hasNext(5));
  EXPECT_EQ(LvlData::getNext(1), Reg::lvls[1]);
  EXPECT_EQ(LvlData::getNext(5), nullptr);
  EXPECT_EQ(LvlData::getNext(-1), nullptr);
}

TEST_F(LvlDataTest, ASetTotalIsReadInTheNextRun) {
  LvlData::setTotal(7);
  // Both resets drop what is held in memory, so the 7 can only come from what setTotal itself
  // saved.
  game::initGameStatics();
  gx::GxG::initStatics();
  EXPECT_EQ(LvlData::getTotal(), 7);
}

}  // namespace
