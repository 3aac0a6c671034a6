/*
 * Checks the comparison results of GxSort and its use as the sort function of a group, including
 * empty slots.
 */
#include "gx/util/GxSort.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/group/GxTypedGroup.h"

namespace {

using gx::GxObject;
using gx::util::GxSort;

TEST(GxSortTest, ByValues) {
  const double nan = std::nan("");
  struct Case {
    std::int32_t order;
    double a, b;
    std::int32_t expected;
  };
  // Swapping the order flips the sign. NaN is neither less nor greater, so it compares as equal.
  const Case cases[] = {
      {GxSort::ASCENDING, 1, 2, -1},  {GxSort::ASCENDING, 2, 1, 1},
      {GxSort::ASCENDING, 2, 2, 0},   {GxSort::DESCENDING, 1, 2, 1},
      {GxSort::DESCENDING, 2, 1, -1}, {GxSort::ASCENDING, nan, 1, 0},
      {GxSort::ASCENDING, 1, nan, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GxSort::byValues(c.order, c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(GxSortTest, ByYOrdersAGroup) {
  auto g = gx::make<gx::group::GxTypedGroup<GxObject>>();
  // x runs opposite to y, so sorting by x would fail.
  for (double y : {30.0, -5.0, 12.0}) g->add(gx::make<GxObject>(100 - y, y));
  g->remove(g->members[0]);
  // Takes the slot that remove freed, so members 0 and 2 both have y 12.
  g->add(gx::make<GxObject>(0, 12.0));
  EXPECT_EQ(GxSort::byY(GxSort::ASCENDING, g->members[0].get(), g->members[2].get()), 0);

  // An empty slot sorts last in both directions.
  g->members.push_back(nullptr);
  ++g->length;
  g->sort(GxSort::byY);
  std::vector<double> ys;
  for (auto& m : g->members) ys.push_back(m ? m->y : NAN);
  EXPECT_EQ(ys[0], -5);
  EXPECT_EQ(ys[1], 12);
  EXPECT_EQ(ys[2], 12);
  EXPECT_TRUE(std::isnan(ys[3]));
  g->sort(GxSort::byY, GxSort::DESCENDING);
  EXPECT_EQ(g->members[0]->y, 12);
  EXPECT_EQ(g->members[2]->y, -5);
}

}  // namespace
