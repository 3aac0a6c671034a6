#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gx/GxBasic.h"
#include "gx/GxCamera.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {

// A base object with a rectangle in the world, an angle, motion and collision
// state. Positions are written through set_x / set_y and sizes read through
// get_width / get_height everywhere, so a subclass that overrides them (the
// sprite group moves its children) sees every move and supplies its size to
// every test. The point fields come from the point pool and go back in
// destroy().
class GxObject : public GxBasic {
  GX_CLASS(GxObject, GxBasic)
 public:
  static constexpr std::int32_t NONE = 0;
  static constexpr std::int32_t LEFT = 0x0001;
  static constexpr std::int32_t RIGHT = 0x0010;
  static constexpr std::int32_t UP = 0x0100;
  static constexpr std::int32_t DOWN = 0x1000;
  static constexpr std::int32_t CEILING = UP;
  static constexpr std::int32_t FLOOR = DOWN;
  static constexpr std::int32_t WALL = LEFT | RIGHT;
  static constexpr std::int32_t ANY = LEFT | RIGHT | UP | DOWN;
  // Pixels of overlap tolerated beyond the two objects' motion this frame.
  static constexpr double SEPARATE_BIAS = 4.0;

  // A test of a pair of objects: separation, and the callbacks of the
  // collision tests.
  using PairCallback = std::function<bool(GxObject*, GxObject*)>;

  // Pushes two overlapping objects apart on x, then on y (the y pass sees
  // the new x); true when either pass separated them. Only objects that
  // moved differently this frame, by at most their motion plus
  // SEPARATE_BIAS, on sides that allow it, are separated; the touched sides
  // are added to touching. A pair with a tilemap is separated tile by tile.
  static bool separate(GxObject* object1, GxObject* object2);
  static bool separateX(GxObject* object1, GxObject* object2);
  // Also carries an object standing on an immovable, moving one along with
  // that one's horizontal motion, when its collisonXDrag is set.
  static bool separateY(GxObject* object1, GxObject* object2);
  // Swept rectangles of the pair being separated.
  static inline Ref<util::GxRect> _firstSeparateGxRect = util::GxRect::get();
  static inline Ref<util::GxRect> _secondSeparateGxRect = util::GxRect::get();

  // The size and position go through the virtual setters, then initVars.
  void construct(double x = 0, double y = 0, double width = 0, double height = 0);

  // Puts the points back and drops the own camera list; the position and
  // size stay.
  void destroy() override;
  // Remembers the position in last, moves when moves is set, and rolls
  // touching into wasTouching. Nothing once destroyed. Inline, as every
  // subclass's update starts with it.
  void update() override {
    if (!last) return;  // destroyed
    last->writeX(x);
    last->writeY(y);
    if (moves && !atRest()) updateMotion();
    wasTouching = touching;
    touching = NONE;
  }
  void draw() override {}
  virtual void initVars();
  void initMotionVars();
  // Half-step integration: each quantity advances by the mean of its old and
  // new velocity times GxG::elapsed.
  void updateMotion();
  // No velocity, acceleration or angular motion: updateMotion would change
  // nothing (it would write back the same position, velocity and angle), so
  // update skips it.
  bool atRest() const {
    const util::GxPoint& v = *velocity;
    const util::GxPoint& a = *acceleration;
    return v.x == 0 && v.y == 0 && a.x == 0 && a.y == 0 && angularVelocity == 0 &&
           angularAcceleration == 0;
  }

  // Strict on every side. A camera left null means GxG::camera. Groups are
  // tested member by member; killed members count.
  virtual bool overlaps(GxBasic* objectOrGroup, bool inScreenSpace = false,
                        GxCamera* camera = nullptr);
  // As overlaps with this object placed at (x, y). In screen space the
  // current positions are compared and x, y play no part.
  virtual bool overlapsAt(double x, double y, GxBasic* objectOrGroup, bool inScreenSpace = false,
                          GxCamera* camera = nullptr);
  // The point is a world position; the screen-space form puts a weak point
  // back.
  virtual bool overlapsPoint(const Ref<util::GxPoint>& point, bool inScreenSpace = false,
                             GxCamera* camera = nullptr);
  bool overlapsCallback(GxBasic* objectOrGroup, double x, double y, bool inScreenSpace,
                        GxCamera* camera);
  bool overlapsAtCallback(GxBasic* objectOrGroup, double x, double y, bool inScreenSpace,
                          GxCamera* camera);
  bool inWorldBounds();
  // Without a point, a new pooled point owned by the caller.
  Ref<util::GxPoint> getScreenXY(Ref<util::GxPoint> point = nullptr, GxCamera* camera = nullptr);
  Ref<util::GxPoint> getMidpoint(Ref<util::GxPoint> point = nullptr);
  virtual bool isOnScreen(GxCamera* camera = nullptr);
  bool isTouching(std::int32_t direction) const;
  bool justTouched(std::int32_t direction) const;
  // Kills the object once health reaches 0.
  void hurt(double damage);
  // Revives the object at (x, y) with no velocity and no contacts;
  // acceleration, angle, health, active and visible stay.
  virtual void reset(double x, double y);
  virtual void setPosition(double x = 0, double y = 0);
  virtual void setSize(double width, double height);

  virtual double set_x(double value);
  virtual double set_y(double value);
  virtual double set_width(double value);
  virtual double set_height(double value);
  virtual double get_width() const { return width; }
  virtual double get_height() const { return height; }
  // A view of allowCollisions.
  bool get_solid() const;
  virtual bool set_solid(bool value);
  virtual double set_angle(double value);
  virtual bool set_moves(bool value);
  virtual bool set_immovable(bool value);
  // The first own camera, or the first default camera.
  GxCamera* get_camera() const;
  GxCamera* set_camera(GxCamera* value);
  // The own list, or the shared default list itself.
  std::shared_ptr<CameraList> get_cameras() const;
  // Keeps the list itself, not a copy.
  virtual std::shared_ptr<CameraList> set_cameras(std::shared_ptr<CameraList> value);
  virtual bool set_pixelPerfectRender(bool value);
  // How separation reaches a tilemap: calls callback(tile, object) (with flip,
  // callback(object, tile)) for each colliding tile under the object, with
  // position standing for the map's corner when given; true when any did.
  // Tilemaps override it; other objects are never asked and answer false.
  virtual bool overlapsWithCallback(GxObject* object, const PairCallback& callback = nullptr,
                                    bool flip = false,
                                    const Ref<util::GxPoint>& position = nullptr);

  std::string toString() const override;

  static void registerClass();

  // Fields in the order the frame loop reads them (update, then draw), so
  // that each object's per-frame state shares as few cache lines as can be.
  double x = 0;
  double y = 0;
  double angle = 0;
  double angularVelocity = 0;
  double angularAcceleration = 0;
  double angularDrag = 0;
  double maxAngular = 10000;
  Ref<util::GxPoint> velocity;
  Ref<util::GxPoint> acceleration;
  // Applied on an axis only while that axis's acceleration is 0.
  Ref<util::GxPoint> drag;
  // 0 on an axis means no limit.
  Ref<util::GxPoint> maxVelocity;
  // The position at the start of the current update.
  Ref<util::GxPoint> last;
  Ref<util::GxPoint> scrollFactor;
  std::shared_ptr<CameraList> _cameras;
  std::int32_t touching = NONE;
  std::int32_t wasTouching = NONE;
  bool moves = true;
  bool pixelPerfectRender = false;
  bool immovable = false;
  // Whether the object is carried along by a moving object it stands on.
  bool collisonXDrag = true;
  std::int32_t allowCollisions = ANY;
  double width = 0;
  double height = 0;
  double mass = 1;
  double elasticity = 0;
  double health = 1;
  // Scratch for the screen-space tests.
  Ref<util::GxPoint> _point;
};

}  // namespace gx
