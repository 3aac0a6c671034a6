/*
 * Checks helpers that release an object and hand back null, so a field can be released and cleared
 * in one assignment. A tracking type writes a letter to a shared log, lower case for destroy and
 * upper case for put, and the tests read the order of calls from that text.
 */
#include "gx/util/GxDestroyUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/interfaces/IGxPooled.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace {

using gx::Ref;
using gx::util::GxDestroyUtil;

struct Tracked : gx::Object, gx::interfaces::IGxPooled {
  Tracked(std::string* log, char name) : log(log), name(name) {}
  void destroy() override { *log += name; }
  void put() override { *log += static_cast<char>(name - 'a' + 'A'); }
  std::string* log;
  char name;
};

TEST(GxDestroyUtilTest, ReleaseAndClearInOneAssignment) {
  std::string log;
  Ref<Tracked> field = gx::make<Tracked>(&log, 'a');
  field = GxDestroyUtil::destroy(field);
  EXPECT_FALSE(field);
  field = GxDestroyUtil::destroy(field);  // null: nothing called
  Ref<Tracked> pooled = gx::make<Tracked>(&log, 'b');
  pooled = GxDestroyUtil::put(pooled);
  EXPECT_FALSE(pooled);
  pooled = GxDestroyUtil::put(pooled);
  EXPECT_EQ(log, "aB");
}

TEST(GxDestroyUtilTest, ArraysAreHandledLastToFirstSkippingNulls) {
  std::string log;
  std::vector<Ref<Tracked>> list{gx::make<Tracked>(&log, 'x'), nullptr,
                                 gx::make<Tracked>(&log, 'y')};
  // The null is for the caller to assign; the vector itself survives, emptied in place.
  EXPECT_EQ(GxDestroyUtil::destroyArray(&list), nullptr);
  EXPECT_EQ(log, "yx");
  EXPECT_TRUE(list.empty());

  log.clear();
  std::vector<Ref<Tracked>> pooled{gx::make<Tracked>(&log, 'p'), gx::make<Tracked>(&log, 'q')};
  GxDestroyUtil::putArray(pooled);
  EXPECT_EQ(log, "QP");
  EXPECT_TRUE(pooled.empty());

  // The cast gives the null an element type, which a bare nullptr lacks.
  EXPECT_EQ(GxDestroyUtil::destroyArray(static_cast<std::vector<Ref<Tracked>>*>(nullptr)), nullptr);
}

}  // namespace
