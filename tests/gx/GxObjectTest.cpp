/*
 * Checks the base game object on its own: construction, motion, contact flags, overlap tests in
 * world and screen space, cameras, pooling and access by name. The fixture fixes the step at 0.1 s
 * so that positions can be worked out by hand, and restores the global step and camera afterwards.
 * Objects made through its `object` helper are destroyed at the end of the test, others by the
 * test that made them. Points come from a shared pool, so several tests compare its size before
 * and after a call, and a lost or doubly returned point shows up as a wrong count.
 */
#include "gx/GxObject.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/group/GxGroup.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxVelocity.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using gx::GxCamera;
using gx::GxObject;
using gx::Ref;
using gx::util::GxPoint;

// Records the virtual calls made while the object is built and moved.
class Recorder : public GxObject {
 public:
  // One space-terminated word per call, so a single string comparison checks both which setters
  // ran and in what order.
  std::string log;
  // Logs first and then forwards, so the object behaves like a plain one. The calls made while
  // building reach these overrides only because they happen after the C++ constructors are done;
  // inside a base constructor they would go to the base versions.
  double set_x(double v) override {
    log += "x" + gx::formatFloat(v) + " ";
    return GxObject::set_x(v);
  }
  double set_y(double v) override {
    log += "y" + gx::formatFloat(v) + " ";
    return GxObject::set_y(v);
  }
  double set_width(double v) override {
    log += "w ";
    return GxObject::set_width(v);
  }
  double set_height(double v) override {
    log += "h ";
    return GxObject::set_height(v);
  }
  // Shows where the setup of the remaining fields falls relative to the position and size setters.
  void initVars() override {
    log += "init ";
    GxObject::initVars();
  }
  void kill() override {
    log += "kill ";
    GxObject::kill();
  }
};

class GxObjectTest : public ::testing::Test {
 protected:
  // Step length and camera are globals that outlive a test, so both are saved before being
  // changed.
  void SetUp() override {
    savedElapsed = gx::GxG::elapsed;
    savedCamera = gx::GxG::camera;
    gx::GxG::elapsed = 0.1;
  }
  // The globals are put back before the objects go. `world bounds` and the default camera list are
  // not covered here, so a test that changes those has to see to them itself.
  void TearDown() override {
    gx::GxG::elapsed = savedElapsed;
    gx::GxG::camera = savedCamera;
    for (auto& o : made) o->destroy();
  }
  // Keeps a reference for the teardown, so a test can drop its own without skipping the
  // destruction.
  Ref<GxObject> object(double x, double y, double w, double h) {
    made.push_back(gx::make<GxObject>(x, y, w, h));
    return made.back();
  }
  double savedElapsed = 0;
  Ref<GxCamera> savedCamera;
  std::vector<Ref<GxObject>> made;
};

TEST_F(GxObjectTest, ConstructionRunsTheVirtualSettersThenInitVars) {
  auto r = gx::make<Recorder>(10, 20, 3, 4);
  // The order matters to subclasses: their setters run before `initVars`, so an override must not
  // count on what `initVars` sets up.
  EXPECT_EQ(r->log, "x10 y20 w h init ");
  EXPECT_EQ(r->last->x, 10);
  EXPECT_EQ(r->last->y, 20);
  EXPECT_EQ(r->scrollFactor->x, 1);
  EXPECT_EQ(r->scrollFactor->y, 1);
  EXPECT_EQ(r->maxVelocity->x, 10000);
  EXPECT_EQ(r->maxVelocity->y, 10000);
  EXPECT_EQ(r->velocity->x, 0);
  EXPECT_EQ(r->collisionType, gx::GxBasic::COLLISION_OBJECT);
  EXPECT_EQ(r->allowCollisions, GxObject::ANY);
  EXPECT_TRUE(r->get_solid());
  EXPECT_TRUE(r->collisonXDrag);
  r->destroy();
}

// Each row moves an object along x for a number of steps of 0.1 s; the
// expected values follow the half-step rule by hand: the position advances by
// the mean of the old and the new velocity times the step.
TEST_F(GxObjectTest, MotionOverSeveralSteps) {
  struct Case {
    const char* name;
    double v0, accel, drag, max, elapsed;
    int steps;
    double x, v;
  };
  // With acceleration 50 the speed goes 0, 5, 10, 15, and the means 2.5, 7.5 and 12.5 times 0.1
  // add up to 2.25. Drag takes 10 off per step: 50, 40, 30 gives means of 45 and 35, so 8. The
  // limit applies to the new speed before the mean is taken: 0 to 20 moves 1, then a full 20 moves
  // 2, together 3.
  for (const Case& c : {
           Case{"velocity", 100, 0, 0, 10000, 0.1, 3, 30, 100},
           Case{"acceleration", 0, 50, 0, 10000, 0.1, 3, 2.25, 15},
           Case{"drag", 50, 0, 100, 10000, 0.1, 2, 8, 30},
           Case{"drag stops within a step", 50, 0, 100, 10000, 0.5, 1, 12.5, 0},
           Case{"drag never reverses", -50, 0, 100, 10000, 0.1, 6, -12.5, 0},
           Case{"drag ignored under acceleration", 50, -10, 1000, 10000, 0.1, 1, 4.95, 49},
           Case{"maximum velocity", 0, 1000, 0, 20, 0.1, 2, 3, 20},
           Case{"maximum 0 is no limit", 0, 1000, 0, 0, 0.1, 2, 20, 200},
           Case{"default limit", 20000, 0, 0, 10000, 0.1, 1, 1500, 10000},
       }) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, since one of them uses a step of 0.5 s.
    gx::GxG::elapsed = c.elapsed;
    Ref<GxObject> o = object(0, 0, 1, 1);
    o->velocity->x = c.v0;
    o->acceleration->x = c.accel;
    o->drag->x = c.drag;
    o->maxVelocity->x = c.max;
    for (int i = 0; i < c.steps; ++i) o->update();
    EXPECT_NEAR(o->x, c.x, 1e-9);
    EXPECT_NEAR(o->velocity->x, c.v, 1e-9);
    EXPECT_EQ(o->y, 0);
  }
}

// An axis with no acceleration and no drag takes a shorter way through the
// motion update; it must give the very bits of the general rule (velocity
// worked out in full, moved by the mean of old and new), zero signs, limits
// and non-finite speeds included. Each row runs on x, then on y, with the
// other axis moving so the object is not at rest.
TEST_F(GxObjectTest, AnAxisWithoutAccelerationOrDragMovesBitForBitAsTheGeneralRule) {
  // Infinities and the value that is not a number are included because a shortcut that just skips
  // the arithmetic could keep a speed where the general rule gives a different result.
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double v, max;
  };
  // A step that has no exact binary form, so a change in the order of the operations can show in
  // the last bits.
  const double elapsed = 1.0 / 60;
  for (const Case& c : {
           Case{"under the limit", 6, 10000},
           Case{"negative, under the limit", -6.25, 10000},
           Case{"at the limit", 20, 20},
           Case{"over the limit", 30, 20},
           Case{"under minus the limit", -30, 20},
           Case{"minus zero", -0.0, 10000},
           Case{"no limit", 1e6, 0},
           Case{"a negative limit", 3, -5},
           Case{"infinite speed, no limit", inf, 0},
           Case{"infinite speed, infinite limit", -inf, inf},
           Case{"not a number", std::numeric_limits<double>::quiet_NaN(), 10000},
       }) {
    for (const bool onX : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (onX ? " on x" : " on y"));
      gx::GxG::elapsed = elapsed;
      Ref<GxObject> o = object(0.5, -7.25, 1, 1);
      // A reference into the object's own velocity point, so after the update the same name reads
      // the new speed.
      GxPoint& v = *o->velocity;
      (onX ? v.x : v.y) = c.v;
      (onX ? v.y : v.x) = 1;
      (onX ? o->maxVelocity->x : o->maxVelocity->y) = c.max;
      // Half the change in speed. For 30 with a limit of 20 it is -5: the position moves at 25,
      // and adding it a second time gives the final 20.
      const double delta =
          (gx::util::GxVelocity::computeVelocity(c.v, 0, 0, c.max, elapsed) - c.v) * 0.5;
      const double half = c.v + delta;
      const double position = (onX ? 0.5 : -7.25) + half * elapsed;
      o->update();
      // Compared as bits because == treats 0.0 and -0.0 as equal and a value that is not a number
      // as unequal to itself.
      auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
      EXPECT_EQ(bits(onX ? v.x : v.y), bits(half + delta));
      EXPECT_EQ(bits(onX ? o->x : o->y), bits(position));
    }
  }
}

TEST_F(GxObjectTest, VerticalAndAngularMotionUseTheSameRule) {
  // Two steps at 50 give speeds of 5 and 10 and a distance of 0.25 + 0.75 = 1. The angle works
  // alike with 20: speeds of 2 and 4 give 0.1 + 0.3 = 0.4.
  Ref<GxObject> o = object(0, 0, 1, 1);
  o->acceleration->y = 50;
  o->angularAcceleration = 20;
  o->update();
  o->update();
  EXPECT_NEAR(o->y, 1.0, 1e-12);
  EXPECT_NEAR(o->velocity->y, 10, 1e-12);
  EXPECT_NEAR(o->angle, 0.4, 1e-12);
  EXPECT_NEAR(o->angularVelocity, 4, 1e-12);
}

TEST_F(GxObjectTest, UpdateRemembersThePositionAndRollsTouching) {
  auto r = gx::make<Recorder>(5, 6);
  r->velocity->set(10, 0);
  r->touching = GxObject::FLOOR;
  r->update();
  // `last` holds the place before this step's motion, 5, while x has gone on by 10 * 0.1 = 1.
  // Separation depends on that difference.
  EXPECT_EQ(r->last->x, 5);
  EXPECT_EQ(r->x, 6);
  EXPECT_EQ(r->wasTouching, GxObject::FLOOR);
  EXPECT_EQ(r->touching, GxObject::NONE);

  r->set_moves(false);
  r->log.clear();
  r->touching = GxObject::LEFT;
  r->update();
  EXPECT_EQ(r->log, "");  // no motion, no setter calls
  // The previous position is recorded even with motion switched off. Without that, a stopped
  // object would appear to be moving from its old place for good.
  EXPECT_EQ(r->last->x, 6);
  EXPECT_EQ(r->wasTouching, GxObject::LEFT);
  r->destroy();
}

TEST_F(GxObjectTest, JustTouchedOnlyInTheFirstFrameOfContact) {
  Ref<GxObject> o = object(0, 0, 1, 1);
  std::vector<bool> seen;
  for (int frame = 0; frame < 3; ++frame) {
    // The update moves the current flags to `wasTouching` and clears them. From the second frame
    // on the floor bit is in both, so the contact is no longer new.
    o->update();
    o->touching |= GxObject::FLOOR;  // what separation would set after the update
    seen.push_back(o->justTouched(GxObject::FLOOR));
    EXPECT_TRUE(o->isTouching(GxObject::FLOOR));
    EXPECT_FALSE(o->isTouching(GxObject::WALL));
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST_F(GxObjectTest, WorldOverlapsAreStrict) {
  Ref<GxObject> a = object(0, 0, 10, 10);
  struct Case {
    double x, y, w, h;
    bool expected;
  };
  // The first four boxes share just an edge with the 10 x 10 object: the first starts at 10, where
  // the other ends. At 9.9 there is a real overlap of 0.1 on both axes.
  for (const Case& c :
       {Case{10, 0, 5, 5, false}, Case{-5, 0, 5, 5, false}, Case{0, 10, 5, 5, false},
        Case{0, -5, 5, 5, false}, Case{9.9, 9.9, 5, 5, true}, Case{10, 3, 0, 0, false}}) {
    Ref<GxObject> b = object(c.x, c.y, c.w, c.h);
    EXPECT_EQ(a->overlaps(b.get()), c.expected) << c.x << "," << c.y;
  }
  // At 12 the object would span 12 to 22 and cover the box at 15 to 20; at 0 it ends at 10. The
  // object itself is not moved by the question.
  EXPECT_TRUE(a->overlapsAt(12, 0, object(15, 5, 5, 5).get()));
  EXPECT_FALSE(a->overlapsAt(0, 0, object(15, 5, 5, 5).get()));

  // A size of zero overlaps nothing, not even a point on its own position.
  Ref<GxObject> flat = object(3, 3, 0, 0);
  EXPECT_FALSE(flat->overlapsPoint(GxPoint::weak(3, 3)));
  // The point lies on the left edge, x = 0, and edges do not count as inside.
  EXPECT_FALSE(a->overlapsPoint(GxPoint::weak(0, 5)));
  EXPECT_TRUE(a->overlapsPoint(GxPoint::weak(0.5, 5)));
}

TEST_F(GxObjectTest, ScreenSpaceTestsFollowTheCameraAndReturnTheirPoints) {
  // A camera of a known size and scroll replaces the global one, as the screen tests below depend
  // on it.
  gx::GxG::camera = gx::make<GxCamera>(0, 0, 100, 100);
  gx::GxG::camera->scroll->set(50, 0);
  Ref<GxObject> hud = object(0, 0, 10, 10);
  hud->scrollFactor->set(0, 0);                 // fixed on the screen
  Ref<GxObject> world = object(55, 0, 10, 10);  // at 5 on the screen

  // In world space the two are far apart, 0 to 10 against 55 to 65. Only the scroll of 50 and the
  // zero scroll factor bring them together on the screen.
  EXPECT_FALSE(hud->overlaps(world.get()));
  // Warm the pool, then check that the test gives back what it takes.
  GxPoint::get()->put();
  // The pool size is taken after one point has been returned, so the pool is not empty and a point
  // that was taken but not put back would lower the count.
  const int free = GxPoint::_pool.get_length();
  EXPECT_TRUE(hud->overlaps(world.get(), true));
  EXPECT_EQ(GxPoint::_pool.get_length(), free);
  EXPECT_TRUE(hud->overlapsAt(500, 500, world.get(), true));  // the place plays no part
  EXPECT_EQ(GxPoint::_pool.get_length(), free);

  // The point is a world position taken to the screen without scroll factor.
  Ref<GxPoint> w = GxPoint::weak(55, 5);
  EXPECT_TRUE(hud->overlapsPoint(w, true));
  // A weak point belongs to the call that uses it: the screen-space test returns it to the pool,
  // so it must not be used afterwards.
  EXPECT_TRUE(w->_inPool);
  EXPECT_FALSE(world->overlapsPoint(GxPoint::weak(55, 5), true));  // on its left edge
  Ref<GxPoint> kept = GxPoint::weak(60, 5);
  EXPECT_TRUE(world->overlapsPoint(kept));
  EXPECT_FALSE(kept->_inPool);  // world space leaves a weak point alone
  EXPECT_TRUE(world->overlapsPoint(kept, true));
  EXPECT_TRUE(kept->_inPool);

  EXPECT_TRUE(world->isOnScreen());
  // 151 - 50 puts the left edge at 101, past the camera's width of 100.
  world->set_x(151);
  EXPECT_FALSE(world->isOnScreen());
  Ref<GxPoint> s = world->getScreenXY();
  EXPECT_EQ(s->x, 101);
  // Points handed out by `getScreenXY` are the caller's to return.
  s->put();
}

TEST_F(GxObjectTest, GroupsAreTestedMemberByMember) {
  Ref<GxObject> probe = object(0, 0, 10, 10);
  auto outer = gx::make<gx::group::GxGroup>();
  auto inner = gx::make<gx::group::GxGroup>();
  Ref<GxObject> far = object(100, 0, 5, 5);
  Ref<GxObject> near = object(5, 5, 5, 5);
  Ref<GxObject> gone = object(0, 0, 5, 5);
  outer->add(far);
  outer->add(gone);
  // The removed object would overlap the probe, so the false result below also proves that the
  // removed member is no longer tested.
  outer->remove(gone);  // leaves an empty slot, skipped by the test
  outer->add(inner);
  EXPECT_FALSE(probe->overlaps(outer.get()));
  inner->add(near);
  near->kill();  // killed members still count
  // The hit lies in the nested group, so the test has to descend and not stop at the outer
  // members.
  EXPECT_TRUE(probe->overlaps(outer.get()));
  // From 95 the probe reaches to 105 and hits the member at 100. The position given is used for
  // the members too, not the probe's own.
  EXPECT_TRUE(probe->overlapsAt(95, 0, outer.get()));
  EXPECT_FALSE(probe->overlapsAt(50, 50, outer.get()));
  outer->destroy();
}

// Objects that count their own instances, to show that filled and destroyed
// groups let go of everything.
class Counted : public GxObject {
 public:
  // Counts C++ lifetimes and not `destroy` calls, so an object that was destroyed but is still
  // referenced somewhere keeps the count up.
  Counted() { ++live; }
  ~Counted() override { --live; }
  static inline int live = 0;
};

TEST_F(GxObjectTest, DestroyedGroupsOfObjectsReleaseEverything) {
  {
    auto root = gx::make<gx::group::GxGroup>();
    // Limited to 3 members, so the five adds below go past its size and replace older ones.
    auto rotating = gx::make<gx::group::GxGroup>(3);
    root->add(rotating);
    for (int i = 0; i < 5; ++i) {
      auto o = gx::make<Counted>(i, i, 4, 4);
      // Gives the object a camera list of its own, one more thing that has to be released.
      o->set_camera(gx::make<GxCamera>().get());
      root->add(o);
      if (i % 2) o->kill();
    }
    for (int i = 0; i < 5; ++i) rotating->add(gx::make<Counted>());
    // Five in the root plus three in the rotating group. The two that were pushed out are already
    // gone, so the group keeps no reference to a replaced member.
    EXPECT_EQ(Counted::live, 8);  // the rotating group holds 3
    root->update();
    root->destroy();
  }
  // Checked after the inner scope, because `root` and `rotating` would themselves still hold
  // references inside it.
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(GxObjectTest, HurtResetAndBounds) {
  auto r = gx::make<Recorder>(0, 0, 10, 10);
  r->hurt(0.5);
  EXPECT_EQ(r->log.find("kill"), std::string::npos);
  // Health starts at 1, so two hits of 0.5 bring it to exactly 0.
  r->hurt(0.5);  // exactly 0 kills
  EXPECT_NE(r->log.find("kill"), std::string::npos);
  EXPECT_FALSE(r->alive);
  r->velocity->set(3, 4);
  r->acceleration->set(1, 1);
  r->touching = r->wasTouching = GxObject::ANY;
  r->reset(7, 8);
  EXPECT_TRUE(r->alive && r->exists);
  // A reset revives the object but leaves its health at 0, so a caller who wants a full restart
  // has to set the health as well.
  EXPECT_EQ(r->health, 0);  // not restored
  EXPECT_EQ(r->last->x, 7);
  EXPECT_EQ(r->last->y, 8);
  EXPECT_EQ(r->velocity->x, 0);
  // The reset clears the velocity and leaves the acceleration, so the object speeds up again with
  // its next update.
  EXPECT_EQ(r->acceleration->x, 1);
  EXPECT_EQ(r->touching | r->wasTouching, GxObject::NONE);

  // The bounds run from -10 to 10 on both axes. The object at 7, 8 is partly inside; at x = 10 it
  // only touches the edge and counts as outside.
  gx::GxG::worldBounds->set(-10, -10, 20, 20);
  EXPECT_TRUE(r->inWorldBounds());
  r->setPosition(10, 0);
  EXPECT_FALSE(r->inWorldBounds());
  // The bounds are global and the fixture does not save them, so they are set to zeros here.
  gx::GxG::worldBounds->set(0, 0, 0, 0);
  Ref<GxPoint> mid = r->getMidpoint();
  // Position plus half the size: 10 + 10 / 2 = 15.
  EXPECT_EQ(mid->x, 15);
  EXPECT_EQ(mid->y, 5);
  mid->put();
  r->destroy();
}

TEST_F(GxObjectTest, CameraLists) {
  auto savedDefaults = GxCamera::defaultCameras;
  // The default list is swapped for a fresh one, so cameras from elsewhere cannot affect the
  // result. It is put back at the end.
  GxCamera::defaultCameras = std::make_shared<gx::CameraList>();
  auto main = gx::make<GxCamera>();
  auto other = gx::make<GxCamera>();
  GxCamera::defaultCameras->push_back(main);

  Ref<GxObject> o = object(0, 0, 1, 1);
  EXPECT_EQ(o->get_camera(), main.get());
  // Sharing the list means that cameras added to the defaults later are seen by the object too, as
  // long as it has no list of its own.
  EXPECT_EQ(o->get_cameras(), GxCamera::defaultCameras);  // the shared list itself
  o->set_cameras(std::make_shared<gx::CameraList>());
  EXPECT_EQ(o->get_camera(), main.get());  // an empty own list falls back
  o->set_camera(other.get());
  EXPECT_EQ(o->_cameras->size(), 1u);
  EXPECT_EQ(o->get_camera(), other.get());
  o->set_camera(main.get());
  // Setting a camera replaces the entry in the object's own list; it does not add a second one.
  EXPECT_EQ(o->_cameras->size(), 1u);
  EXPECT_EQ(o->get_camera(), main.get());

  GxCamera::defaultCameras->clear();
  // With neither an own camera nor a default one there is nothing to return, so callers have to
  // expect null.
  EXPECT_EQ(object(0, 0, 1, 1)->get_camera(), nullptr);
  GxCamera::defaultCameras = savedDefaults;
}

TEST_F(GxObjectTest, DestroyPutsThePointsBack) {
  auto o = gx::make<GxObject>(1, 2, 3, 4);
  auto camera = gx::make<GxCamera>();
  o->set_camera(camera.get());
  // This reference outlives the object's own, so the point can still be asked whether it went back
  // to the pool.
  Ref<GxPoint> v = o->velocity;
  const int free = GxPoint::_pool.get_length();
  o->destroy();
  EXPECT_FALSE(o->exists);
  EXPECT_TRUE(v->_inPool);
  // Seven points: velocity, acceleration, drag, maximum velocity, scroll factor, last position and
  // the scratch `_point`. A new pooled field in the object changes this number.
  EXPECT_EQ(GxPoint::_pool.get_length(), free + 7);
  EXPECT_FALSE(o->velocity || o->acceleration || o->drag || o->maxVelocity || o->scrollFactor ||
               o->last || o->_point || o->_cameras);
  EXPECT_EQ(o->x + o->y + o->width + o->height, 10);  // position and size stay
  EXPECT_TRUE(camera->exists);                        // the cameras themselves are not touched
  camera->destroy();
}

TEST_F(GxObjectTest, DebugTextAndAccessByName) {
  Ref<GxObject> o = object(1, 2.5, 3, 4);
  o->velocity->set(0.12345, -1);
  // Numbers are cut to three decimals, 0.12345 to 0.123, and whole ones are shown without a
  // fraction.
  EXPECT_EQ(o->toString(),
            "(x: 1 | y: 2.5 | w: 3 | h: 4 | visible: true | velocity: (x: 0.123 | y: -1))");

  std::vector<std::string> names = gx::classOf<GxObject>()->fieldNames();
  // The comparison covers the order as well as the names, so a new or moved field has to be
  // entered here at its own place.
  std::vector<std::string> expected{"ID",
                                    "active",
                                    "visible",
                                    "alive",
                                    "exists",
                                    "collisionType",
                                    "x",
                                    "y",
                                    "width",
                                    "height",
                                    "camera",
                                    "cameras",
                                    "pixelPerfectRender",
                                    "angle",
                                    "moves",
                                    "immovable",
                                    "solid",
                                    "scrollFactor",
                                    "velocity",
                                    "acceleration",
                                    "drag",
                                    "maxVelocity",
                                    "last",
                                    "mass",
                                    "elasticity",
                                    "angularVelocity",
                                    "angularAcceleration",
                                    "angularDrag",
                                    "maxAngular",
                                    "health",
                                    "touching",
                                    "wasTouching",
                                    "allowCollisions",
                                    "collisonXDrag",
                                    "_point",
                                    "_cameras"};
  EXPECT_EQ(names, expected);

  auto r = gx::make<Recorder>();
  gx::Dynamic d(r);
  // Property access goes through the virtual setter, which the log shows as "x4"; field access
  // below writes the value directly.
  gx::setProperty(d, "x", 4);
  gx::setField(d, "y", 9);
  EXPECT_EQ(r->log, "x0 y0 w h init x4 ");  // the plain field write bypasses set_y
  EXPECT_EQ(r->y, 9);
  gx::setProperty(d, "solid", false);
  // `solid` has no storage of its own here: writing it changes the allowed sides, and reading it
  // is answered from them.
  EXPECT_EQ(r->allowCollisions, GxObject::NONE);
  EXPECT_FALSE(gx::getProperty(d, "solid").toBool());
  EXPECT_THROW(gx::setProperty(d, "nothing", 1), gx::Error);

  gx::Dynamic args[] = {1.0, 2.0, 3.0};
  // Three arguments are enough for the registry; the height that was left out falls back to 0.
  auto made = gx::cast<GxObject>(gx::Registry::instance().create("gx.GxObject", args));
  EXPECT_EQ(made->get_width(), 3);
  EXPECT_EQ(made->get_height(), 0);
  made->destroy();
  r->destroy();
}

}  // namespace
