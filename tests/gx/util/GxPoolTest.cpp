/*
 * Checks a pool that hands out the object put back last and makes a new one when it is empty.
 * Putting an object back destroys it once on the way in, which the counting type records. The pool
 * keeps its free objects alive until get or clear passes them to the caller.
 */
#include "gx/util/GxPool.h"

#include <gtest/gtest.h>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace {

using gx::Ref;
using gx::util::GxPool;

struct Counted : gx::Object, gx::interfaces::IGxDestroyable {
  int destroyed = 0;
  void destroy() override { ++destroyed; }
};

TEST(GxPoolTest, EmptyPoolMakesNewInstancesAndStaysEmpty) {
  GxPool<Counted> pool;
  Ref<Counted> a = pool.get();
  Ref<Counted> b = pool.get();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(pool.get_length(), 0);
  EXPECT_EQ(a->destroyed, 0);
}

TEST(GxPoolTest, LastInFirstOutAndDestroyedOnceOnTheWayIn) {
  GxPool<Counted> pool;
  auto a = gx::make<Counted>();
  auto b = gx::make<Counted>();
  pool.put(a.get());
  pool.put(b.get());
  pool.put(a.get());  // already in: neither pushed nor destroyed again
  pool.put(nullptr);
  pool.putUnsafe(nullptr);
  EXPECT_EQ(pool.get_length(), 2);
  EXPECT_EQ(a->destroyed, 1);
  // The refused second put of the first object did not move it to the top, so the other one comes
  // out first.
  EXPECT_EQ(pool.get().get(), b.get());
  EXPECT_EQ(pool.get().get(), a.get());
  EXPECT_EQ(pool.get_length(), 0);
}

TEST(GxPoolTest, PoolKeepsReturnedObjectsAlive) {
  GxPool<Counted> pool;
  Counted* raw;
  {
    Ref<Counted> a = pool.get();
    raw = a.get();
    // From the end of this block the pool holds the only reference, so the raw pointer stays valid
    // through it alone.
    pool.putUnsafe(raw);
  }
  EXPECT_EQ(pool.get().get(), raw);  // still valid: the pool held it
}

TEST(GxPoolTest, ClearHandsBackFreeObjectsInOrder) {
  GxPool<Counted> pool;
  // Zero and negative counts add nothing.
  pool.preAllocate(0);
  pool.preAllocate(-2);
  EXPECT_EQ(pool.get_length(), 0);
  pool.preAllocate(2);
  auto c = gx::make<Counted>();
  pool.put(c.get());
  std::vector<Ref<Counted>> freed = pool.clear();
  ASSERT_EQ(freed.size(), 3u);
  EXPECT_EQ(freed[2].get(), c.get());
  EXPECT_EQ(freed[0]->destroyed, 0);  // pre-allocated objects are not destroyed
  EXPECT_EQ(pool.get_length(), 0);
}

}  // namespace
