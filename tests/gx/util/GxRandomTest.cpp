#include "gx/util/GxRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/GxBasic.h"
#include "runtime/Ref.h"

namespace {

using gx::util::GxRandom;

class GxRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { GxRandom::set_globalSeed(1); }
};

TEST_F(GxRandomTest, SequenceWrapsTheProductTo32Bits) {
  // 48271 * 48271 = 2330089441 wraps to -1964877855, whose remainder keeps the
  // sign and loses bit 31: 182605793, one less than the exact 182605794.
  const std::vector<std::int32_t> expected = {48271, 182605793, 1291342511, 1533981633, 1591223503};
  for (std::int32_t v : expected) EXPECT_EQ(GxRandom::nextInt(), v);

  GxRandom::set_globalSeed(1);
  EXPECT_DOUBLE_EQ(GxRandom::nextFloat(), 48271 / 2147483647.0);

  for (std::int32_t bad : {0, -5}) {
    EXPECT_EQ(GxRandom::set_globalSeed(bad), 1);
    EXPECT_EQ(GxRandom::globalSeed, 1);
    EXPECT_EQ(GxRandom::nextInt(), 48271);
  }

  const std::int32_t seed = GxRandom::resetGlobalSeed();
  EXPECT_GE(seed, 1);
  EXPECT_EQ(GxRandom::_internalSeed, seed);
}

TEST_F(GxRandomTest, ZeroStateStaysZero) {
  GxRandom::_internalSeed = 0;
  EXPECT_EQ(GxRandom::nextInt(), 0);
  EXPECT_EQ(GxRandom::nextFloat(), 0.0);
  EXPECT_EQ(GxRandom::intRanged(3, 9), 3);
  EXPECT_EQ(GxRandom::floatRanged(-1, 1), -1.0);
}

TEST_F(GxRandomTest, IntRanged) {
  struct Case {
    std::int32_t seed, min, max;
    std::vector<std::int32_t> excludes, expected;
  };
  const Case cases[] = {
      {12345, 1, 6, {}, {2, 5, 3, 2, 2, 4, 3, 5}},
      {12345, 10, 1, {}, {3, 8, 4, 3, 3, 7, 4, 9}},
      {12345, 1, 6, {3, 4}, {2, 5, 2, 2, 5, 5, 2, 6}},
      {12345, 1, 6, {}, {2, 5, 3}},  // an empty exclusion list accepts the first draw
  };
  for (const Case& c : cases) {
    GxRandom::set_globalSeed(c.seed);
    std::vector<std::int32_t> got;
    for (size_t i = 0; i < c.expected.size(); ++i)
      got.push_back(GxRandom::intRanged(c.min, c.max, c.excludes));
    EXPECT_EQ(got, c.expected) << c.min << ".." << c.max;
  }

  // Equal bounds: no draw.
  EXPECT_EQ(GxRandom::intRanged(7, 7), 7);
  EXPECT_EQ(GxRandom::_intHelper, 7);
  GxRandom::set_globalSeed(1);
  GxRandom::intRanged(7, 7);
  EXPECT_EQ(GxRandom::_internalSeed, 1);

  // The widest range, at the top draw: the width is taken as a real, so
  // nothing overflows and the result stays below the bound.
  GxRandom::_internalSeed = 1;
  std::int32_t lo = 0, hi = 0;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t v = GxRandom::intRanged();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0);
  EXPECT_GT(hi, 2000000000);
}

TEST_F(GxRandomTest, FloatRangedAndChance) {
  GxRandom::set_globalSeed(777);
  const double expected[] = {-1.9126732186007653, -1.6489370403107895, -0.8398807327448767,
                             -1.8828764049722237};
  for (double e : expected) EXPECT_DOUBLE_EQ(GxRandom::floatRanged(3, -2), e);

  EXPECT_EQ(GxRandom::floatRanged(5, 5), 5.0);

  // The largest state still lands below max.
  GxRandom::_internalSeed = 1;
  double top = 0;
  for (int i = 0; i < 1000; ++i) top = std::max(top, GxRandom::floatRanged(0, 1));
  EXPECT_LT(top, 1.0);

  GxRandom::set_globalSeed(777);
  std::vector<bool> rolls;
  for (int i = 0; i < 8; ++i) rolls.push_back(GxRandom::chanceRoll(30));
  EXPECT_EQ(rolls, (std::vector<bool>{true, true, true, true, false, false, false, false}));

  // Certain outcomes still use one draw each.
  GxRandom::set_globalSeed(1);
  EXPECT_FALSE(GxRandom::chanceRoll(0));
  EXPECT_TRUE(GxRandom::chanceRoll(100));
  EXPECT_EQ(GxRandom::sign(100), 1);
  EXPECT_EQ(GxRandom::sign(-1), -1);
  EXPECT_EQ(GxRandom::_internalSeed, 1533981633);
}

TEST_F(GxRandomTest, WeightedPick) {
  GxRandom::set_globalSeed(4242);
  std::vector<std::int32_t> picks;
  for (int i = 0; i < 10; ++i) picks.push_back(GxRandom::weightedPick({35, 35, 15, 15}));
  EXPECT_EQ(picks, (std::vector<std::int32_t>{0, 2, 2, 0, 0, 3, 1, 3, 0, 1}));

  for (int i = 0; i < 20; ++i) EXPECT_EQ(GxRandom::weightedPick({0, 1, 0}), 1);

  // Nothing qualifies: the result stays inside the list (or -1 for no list),
  // whatever an earlier draw left behind.
  GxRandom::intRanged(500, 600);
  EXPECT_EQ(GxRandom::weightedPick({}), -1);
  GxRandom::intRanged(500, 600);
  EXPECT_EQ(GxRandom::weightedPick({0, 0, 0}), 2);
  EXPECT_EQ(GxRandom::weightedPick({2, -5, 0}), 0);
}

TEST_F(GxRandomTest, GetObject) {
  const std::vector<int> tens = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  EXPECT_EQ(GxRandom::getObject(std::vector<std::string>{}), "");
  EXPECT_EQ(GxRandom::getObject(std::vector<gx::Ref<gx::GxBasic>>{}), nullptr);
  EXPECT_EQ(GxRandom::_internalSeed, 1);  // no draw for an empty list

  // A start index alone acts as the upper end.
  GxRandom::set_globalSeed(5);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(GxRandom::getObject(tens, 3));
  EXPECT_EQ(got, (std::vector<int>{10, 11, 10, 12, 12, 10}));

  // A start beyond the list can draw past it: that gives the empty value.
  const std::vector<std::string> words = {"a", "b", "c"};
  bool sawEmpty = false, sawLast = false;
  for (int i = 0; i < 50; ++i) {
    const std::string w = GxRandom::getObject(words, 5, 4);
    sawEmpty |= w.empty();
    sawLast |= w == "c";
    EXPECT_TRUE(w.empty() || w == "c") << w;
  }
  EXPECT_TRUE(sawEmpty && sawLast);
}

TEST_F(GxRandomTest, ShuffleArray) {
  GxRandom::set_globalSeed(99);
  std::vector<std::string> letters = {"a", "b", "c", "d", "e", "f"};
  EXPECT_EQ(&GxRandom::shuffleArray(letters, 6), &letters);
  EXPECT_EQ(letters, (std::vector<std::string>{"c", "b", "e", "a", "f", "d"}));

  GxRandom::set_globalSeed(1);
  std::vector<int> empty;
  GxRandom::shuffleArray(empty, 5);
  std::vector<int> one = {4};
  GxRandom::shuffleArray(one, 5);
  GxRandom::shuffleArray(letters, -3);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});
  EXPECT_EQ(GxRandom::_internalSeed, 1);
}

TEST_F(GxRandomTest, Colors) {
  GxRandom::set_globalSeed(31);
  EXPECT_EQ(static_cast<std::uint32_t>(GxRandom::color(200, 10)), 0xFF0A8384u);
  EXPECT_EQ(GxRandom::_green, 131);

  // Grey: one draw for all three; alpha 1 reads as opaque.
  GxRandom::set_globalSeed(123456);
  EXPECT_EQ(static_cast<std::uint32_t>(GxRandom::color(10, 900, 1, true)), 0xFFC8C8C8u);
  EXPECT_EQ(GxRandom::_internalSeed, 1664377280);
  EXPECT_EQ(GxRandom::color(0, 255, 0) >> 24, 0);

  const auto c = static_cast<std::uint32_t>(GxRandom::colorExt(1, 1, 2, 2, 300, 900));
  EXPECT_EQ(c, 0xFF0102FFu);
  EXPECT_EQ(GxRandom::_alpha, 255);
  EXPECT_EQ(static_cast<std::uint32_t>(GxRandom::colorExt(0, 0, 0, 0, 0, 0, 1, 1)), 0xFF000000u);
}

}  // namespace
