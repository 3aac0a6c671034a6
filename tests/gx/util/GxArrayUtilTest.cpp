/*
 * Exercises helpers that empty, splice and shorten a list in place, and one that draws a random
 * element. Clearing is tried on plain vectors and on gx::Array, whose inner arrays are held by
 * reference, so emptying one shows through its other holders. Removing an absent element or asking
 * for an unusable length leaves the list as it was.
 */
#include "gx/util/GxArrayUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gx::util::GxArrayUtil;

TEST(GxArrayUtilTest, ClearArrayKeepsTheListObject) {
  std::vector<int> list{1, 2, 3};
  const int* storage = list.data();
  EXPECT_EQ(GxArrayUtil::clearArray(&list), &list);
  EXPECT_TRUE(list.empty());
  // One element fits in the capacity that clearing left, so an unchanged data pointer shows that
  // the buffer was not replaced.
  list.push_back(4);
  EXPECT_EQ(list.data(), storage);  // the storage is kept
  EXPECT_EQ(GxArrayUtil::clearArray(static_cast<std::vector<int>*>(nullptr)), nullptr);
}

TEST(GxArrayUtilTest, ClearArrayRecursiveEmptiesInnerLists) {
  std::vector<std::vector<int>> nested{{1, 2}, {3}};
  GxArrayUtil::clearArray(nested, true);
  EXPECT_TRUE(nested.empty());

  auto inner = gx::make<gx::Array>(std::vector<gx::Dynamic>{1, 2});
  auto outer = gx::make<gx::Array>(std::vector<gx::Dynamic>{gx::Dynamic(inner), 3});
  // The inner array is checked through its own reference, since it must be emptied itself and not
  // just dropped from the outer one. The 3 beside it is no list and must be passed over.
  GxArrayUtil::clearArray(outer.get(), true);
  EXPECT_EQ(outer->length(), 0);
  EXPECT_EQ(inner->length(), 0);

  auto kept = gx::make<gx::Array>(std::vector<gx::Dynamic>{1});
  auto outer2 = gx::make<gx::Array>(std::vector<gx::Dynamic>{gx::Dynamic(kept)});
  GxArrayUtil::clearArray(outer2.get());
  EXPECT_EQ(kept->length(), 1);  // not recursive: inner lists untouched
}

TEST(GxArrayUtilTest, FastSpliceMovesTheLastElementIntoTheGap) {
  struct Case {
    std::string remove;
    std::vector<std::string> expected;
  };
  // Order is given up to avoid shifting: removing b writes d over index 1 and drops the tail,
  // giving a, d, c. Removing the tail d just shortens the list.
  for (const Case& c : {Case{"b", {"a", "d", "c"}}, Case{"d", {"a", "b", "c"}},
                        Case{"a", {"d", "b", "c"}}, Case{"x", {"a", "b", "c", "d"}}}) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    EXPECT_EQ(GxArrayUtil::fastSplice(list, c.remove), c.expected) << c.remove;
  }
  std::vector<int> dup{1, 2, 1};
  EXPECT_EQ(GxArrayUtil::fastSplice(dup, 1), (std::vector<int>{1, 2}));  // first match only

  auto a = gx::make<gx::Array>();
  auto b = gx::make<gx::Array>();
  std::vector<gx::Ref<gx::Array>> refs{a, b, gx::make<gx::Array>()};
  GxArrayUtil::fastSplice(refs, a);
  EXPECT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[1].get(), b.get());
}

TEST(GxArrayUtilTest, SetLengthOnlyShortens) {
  struct Case {
    int length;
    size_t expected;
  };
  // A length of 7 must not pad the five elements, and -1 must not empty them.
  for (const Case& c : {Case{3, 3}, Case{7, 5}, Case{-1, 5}, Case{0, 0}, Case{5, 5}}) {
    std::vector<int> list{1, 2, 3, 4, 5};
    GxArrayUtil::setLength(list, c.length);
    ASSERT_EQ(list.size(), c.expected) << c.length;
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], static_cast<int>(i) + 1);
  }
}

TEST(GxArrayUtilTest, GetRandomStaysInTheList) {
  std::vector<int> list{10, 20, 30};
  // Both bounds are inclusive indices. The draws check that results stay in range, not that both
  // values turn up.
  for (int i = 0; i < 50; ++i) {
    int v = GxArrayUtil::getRandom(list, 1, 2);
    EXPECT_TRUE(v == 20 || v == 30) << v;
    v = GxArrayUtil::getRandom(list, 1);  // a start alone is the upper end
    EXPECT_TRUE(v == 10 || v == 20) << v;
  }
  // An empty list has nothing to draw, so a list of references yields null.
  EXPECT_EQ(GxArrayUtil::getRandom(std::vector<gx::Ref<gx::Array>>{}), nullptr);
}

}  // namespace
