/*
 * Checks how a path steers an object along nodes: start binds the object and lists the path with a
 * shared manager, and a manager update lets the path set the object's velocity and detect arrival.
 * Apart from snapping on arrival, the update does not move the object, so the first test
 * alternates between stepping the manager and moving the object. Other cases cover node order by
 * mode, who owns the nodes, and how a path leaves the manager.
 */
#include "gx/util/GxPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/GxGTime.h"
#include "gx/plugin/PathManager.h"

namespace gx::util {
namespace {

class GxPathTest : public ::testing::Test {
 protected:
  // The manager is a static, so each test gets a fresh one; paths listed by one test cannot reach
  // the next.
  void SetUp() override { GxPath::manager = make<plugin::PathManager>(); }
  void TearDown() override {
    GxPath::manager = nullptr;
    GxG::elapsed = 0;
  }
  static void step(double seconds) {
    GxG::elapsed = seconds;
    GxPath::manager->update();
  }
  // Moves the object by its velocity, as its own update would.
  static void move(GxObject* obj, double seconds) {
    obj->set_x(obj->x + obj->velocity->x * seconds);
    obj->set_y(obj->y + obj->velocity->y * seconds);
  }
  // A 2x2 object whose centre is at (x, y).
  static Ref<GxObject> objectAt(double x, double y) { return make<GxObject>(x - 1, y - 1, 2, 2); }
  // Node indexes the path approaches after each arrival, walking it by
  // snapping (setNode) from node to node.
  static std::vector<std::int32_t> visits(std::int32_t mode, int nodeCount, int count) {
    auto obj = objectAt(0, 0);
    auto path = make<GxPath>();
    for (int i = 0; i < nodeCount; ++i) path->add(i * 10, 0);
    path->start(obj.get(), path->nodes, 100, mode);
    // The starting index is recorded too, so the result has count + 1 entries.
    std::vector<std::int32_t> out{path->_nodeIndex};
    for (int i = 0; i < count; ++i) {
      path->advancePath();
      out.push_back(path->_nodeIndex);
    }
    return out;
  }
};

TEST_F(GxPathTest, SteersTowardsTheNodeAndStopsOnIt) {
  auto obj = objectAt(0, 50);
  int completions = 0;
  auto path = make<GxPath>();
  path->add(100, 50);
  path->onComplete = gx::delegate([&](GxPath* p) {
    ++completions;
    EXPECT_TRUE(p->finished);
  });
  path->start(obj.get(), path->nodes, 50);
  EXPECT_TRUE(obj->immovable);
  step(0.5);
  EXPECT_EQ(obj->velocity->x, 50);
  EXPECT_EQ(obj->velocity->y, 0);
  EXPECT_EQ(path->angle, 90);
  // At speed 50 a half-second step covers 25, so the 100 to the node takes about four; the cap of
  // 10 ends the loop if the path never arrives.
  for (int i = 0; i < 10 && !path->finished; ++i) {
    move(obj.get(), 0.5);
    step(0.5);
  }
  EXPECT_TRUE(path->finished);
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(obj->x + 1, 100);  // snapped, centred on the node
  EXPECT_EQ(obj->velocity->x, 0);
  EXPECT_EQ(path->angle, -90);
  EXPECT_EQ(GxPath::manager->count(), 0);
}

TEST_F(GxPathTest, DiagonalHeadingUsesTheFastApproximation) {
  auto obj = objectAt(0, 0);
  auto path = make<GxPath>();
  path->add(100, 100);
  path->start(obj.get(), path->nodes, 10);
  step(0.1);
  // Angle 0 points up and grows clockwise while y grows downwards, so right is 90 and down-right
  // is 135. Each velocity component should be near 10 / sqrt(2) = 7.07.
  EXPECT_NEAR(path->angle, 135, 1e-9);
  // Down and to the right, within the approximation.
  EXPECT_NEAR(obj->velocity->x, 7.07, 0.1);
  EXPECT_NEAR(obj->velocity->y, 7.07, 0.1);
}

TEST_F(GxPathTest, ModesDecideTheOrderOfNodes) {
  EXPECT_EQ(visits(GxPath::LOOP_FORWARD, 3, 5), (std::vector<std::int32_t>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(visits(GxPath::YOYO, 3, 6), (std::vector<std::int32_t>{0, 1, 2, 1, 0, 1, 2}));
  EXPECT_EQ(visits(GxPath::YOYO, 1, 3), (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(visits(GxPath::BACKWARD, 3, 3), (std::vector<std::int32_t>{2, 1, 0, 0}));
  // The axis flag shares one integer with the mode and must not change the order of the nodes.
  EXPECT_EQ(visits(GxPath::LOOP_BACKWARD | GxPath::HORIZONTAL_ONLY, 3, 3),
            (std::vector<std::int32_t>{2, 1, 0, 2}));
  EXPECT_EQ(visits(GxPath::FORWARD, 3, 3), (std::vector<std::int32_t>{0, 1, 2, 2}));
}

TEST_F(GxPathTest, HorizontalOnlyLeavesTheVerticalAlone) {
  auto obj = objectAt(0, 0);
  // The 7 must survive although the node lies 40 lower: the path leaves this axis unwritten.
  obj->velocity->set(0, 7);
  auto path = make<GxPath>();
  path->add(-100, 40);
  path->start(obj.get(), path->nodes, 20, GxPath::HORIZONTAL_ONLY);
  step(0.1);
  EXPECT_EQ(obj->velocity->x, -20);
  EXPECT_EQ(obj->velocity->y, 7);
  EXPECT_EQ(path->angle, -90);
}

TEST_F(GxPathTest, EmptyPathIsInactiveAndZeroSpeedNeverArrives) {
  auto obj = objectAt(0, 0);
  auto empty = make<GxPath>(obj.get());
  EXPECT_FALSE(empty->active);
  step(1);
  auto path = make<GxPath>();
  path->add(0, 0);
  // The centre already lies on the node, yet with speed 0 the path does not finish.
  path->start(obj.get(), path->nodes, 0);
  step(1);
  EXPECT_FALSE(path->finished);
  EXPECT_EQ(obj->velocity->x, 0);
}

TEST_F(GxPathTest, DestroyWhileListedIsSafeAndReturnsOnlyItsOwnNodes) {
  auto obj = objectAt(0, 0);
  Ref<GxPoint> callers = GxPoint::get(50, 0);
  auto path = make<GxPath>();
  path->add(10, 0);
  path->addPoint(callers, true);
  path->addPoint(callers);  // a copy, taken from the pool
  // Taken before destroy so that the points can still be inspected once the path has let go of
  // them.
  Ref<GxPoint> own = path->nodes[0];
  Ref<GxPoint> copy = path->nodes[2];
  path->start(obj.get(), path->nodes, 10);
  path->destroy();
  EXPECT_EQ(GxPath::manager->count(), 0);
  step(1);  // nothing left to advance
  EXPECT_TRUE(own->_inPool);
  EXPECT_TRUE(copy->_inPool);
  EXPECT_FALSE(callers->_inPool);
}

TEST_F(GxPathTest, RemovedNodesGoToTheCaller) {
  auto path = make<GxPath>();
  path->add(1, 0);
  path->add(2, 0);
  path->add(3, 0);
  path->addAt(0, 0, 0);
  // An index of -1 adds nothing here, hence the four nodes below. Removal instead clamps its
  // index: 10 takes the last node and -10 the first.
  path->addAt(9, 9, -1);
  ASSERT_EQ(path->nodes.size(), 4u);
  EXPECT_EQ(path->head()->x, 0);
  EXPECT_EQ(path->tail()->x, 3);
  Ref<GxPoint> last = path->removeAt(10);
  Ref<GxPoint> first = path->removeAt(-10);
  EXPECT_EQ(last->x, 3);
  EXPECT_EQ(first->x, 0);
  EXPECT_FALSE(path->remove(GxPoint::get()));
  path->destroy();
  EXPECT_FALSE(last->_inPool);
  EXPECT_FALSE(first->_inPool);
}

TEST_F(GxPathTest, StateSwitchDropsPathsWhichCanRestart) {
  auto obj = objectAt(0, 0);
  auto path = make<GxPath>();
  path->add(100, 0);
  path->start(obj.get(), path->nodes, 10);
  GxPath::manager->onStateSwitch();
  EXPECT_EQ(GxPath::manager->count(), 0);
  // Being dropped by the manager is not completion; restart lists the path again.
  EXPECT_FALSE(path->finished);
  path->restart();
  EXPECT_EQ(GxPath::manager->count(), 1);
}

}  // namespace
}  // namespace gx::util
