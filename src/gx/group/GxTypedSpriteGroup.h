/*
 * Makes a set of sprites behave as one sprite by overriding the sprite setters. A typical setter
 * compares the new value with the group's own, sends the children either the difference (x, y,
 * angle) or the value itself through transformChildren() and a static transform, and then stores
 * it. Offset, origin, scale and scroll factor are callback points instead, whose callback runs the
 * same walk. Queries such as isOnScreen() and get_width() go the other way and are answered from
 * the children. The inner group exists from construct() to destroy(); outside that span
 * transformChildren() does nothing.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "gx/GxSprite.h"
#include "gx/group/GxTypedGroup.h"
#include "gx/util/GxCallbackPoint.h"
#include "gx/util/GxDestroyUtil.h"
#include "runtime/ClassBuilderFwd.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace gx::group {

// A sprite that shows nothing of its own but owns a group of sprites, its
// children, and keeps them in step: moving, turning, fading, flipping,
// recolouring, hiding, deactivating or killing it does the same to each
// existing child, and a child added to it is placed relative to it. The
// collision code reaches the children through the field "group". Every
// walk over the children holds the group and the child it calls, so children
// may leave or destroy the group from inside those calls.
template <class T>
class GxTypedSpriteGroup : public GxSprite {
  GX_CLASS(GxTypedSpriteGroup, GxSprite)
  static_assert(std::is_base_of_v<GxSprite, T>, "children are sprites");

 public:
  using Group = GxTypedGroup<T>;

  // The base is constructed while group is still null, so a position it sets cannot reach any
  // children; transformChildren() returns at once without a group.
  void construct(double x = 0, double y = 0, std::int32_t maxSize = 0) {
    GxSprite::construct(x, y);
    group = make<Group>(maxSize);
  }

  // Builds the four points that carry changes to the children. The default values are set only
  // after pointWith() has made the points, and while group is null their callbacks find no
  // children to change.
  void initVars() override {
    collisionType = COLLISION_SPRITEGROUP;
    offset = pointWith(&GxTypedSpriteGroup::offsetTransform);
    origin = pointWith(&GxTypedSpriteGroup::originTransform);
    scale = pointWith(&GxTypedSpriteGroup::scaleTransform);
    scrollFactor = pointWith(&GxTypedSpriteGroup::scrollFactorTransform);
    scale->set(1, 1);
    scrollFactor->set(1, 1);
    initMotionVars();
    // Kept so that code reading any object's last position or scratch point
    // finds one.
    last = util::GxPoint::get(x, y);
    _point = util::GxPoint::get();
  }

  // The order matters: the points go first, and group is nulled before GxSprite::destroy(), so a
  // setter run by the base teardown finds no children to change.
  void destroy() override {
    for (Ref<util::GxPoint>* p : {&offset, &origin, &scale, &scrollFactor}) {
      if (*p) (*p)->destroy();
      *p = nullptr;
    }
    if (group) group->destroy();
    group = nullptr;
    GxSprite::destroy();
  }

  void kill() override {
    GxBasic::kill();
    // The local handle keeps the inner group alive through the call, even if a child destroys this
    // sprite group and so nulls the member. revive(), update() and draw() do the same.
    if (const Ref<Group> g = group) g->kill();
  }
  void revive() override {
    GxBasic::revive();
    if (const Ref<Group> g = group) g->revive();
  }
  // A child may destroy this group during its update: the motion is then
  // gone with the group's points.
  void update() override {
    // Keeps this object alive to the end of the method, since a child's update may drop the last
    // other handle to it while moves and velocity are still to be read.
    const Ref<Object> self(this);
    if (const Ref<Group> g = group) g->update();
    if (moves && velocity) updateMotion();
  }
  void draw() override {
    if (const Ref<Group> g = group) g->draw();
  }

  // Adjusts the sprite to this group (position, alpha, scroll factor,
  // cameras) even when the inner group then refuses it.
  virtual Ref<T> add(const Ref<T>& sprite) {
    if (!sprite || !group) return sprite;
    // Turns a position relative to the group into an absolute one: a sprite at 10, 5 added to a
    // group at 100, 50 lands on 110, 55. Each call shifts again, so adding the same sprite twice
    // would bring it to 210, 105.
    sprite->set_x(sprite->x + x);
    sprite->set_y(sprite->y + y);
    // Here the two alphas are multiplied, 0.5 in a group at 0.5 giving 0.25, whereas a later
    // change through set_alpha() overwrites the child's alpha.
    sprite->set_alpha(sprite->alpha * alpha);
    sprite->scrollFactor->set(scrollFactor->x, scrollFactor->y);
    sprite->set_cameras(_cameras);
    return group->add(sprite);
  }
  // This method does not turn back what add() did: it leaves the sprite's absolute position,
  // scaled alpha, scroll factor and cameras alone.
  Ref<T> remove(const Ref<T>& sprite, bool splice = false) {
    return group ? group->remove(sprite, splice) : nullptr;
  }
  // Goes straight to the inner group, so newSprite does not get the placement, alpha scaling or
  // cameras that add() gives.
  Ref<T> replace(const Ref<T>& oldSprite, const Ref<T>& newSprite) {
    return group ? group->replace(oldSprite, newSprite) : nullptr;
  }
  // Bypasses add() as replace() does, so the caller has to place the returned sprite in absolute
  // coordinates. The result is null without a group.
  Ref<T> recycle(const Class* objectClass = nullptr, const std::vector<Dynamic>& args = {},
                 bool force = false) {
    return group ? group->recycle(objectClass, args, force, true) : nullptr;
  }
  // This and the forwards down to get_members() use group without a test, so they may be called
  // only between construct() and destroy().
  Ref<T> getFirstAvailable(const Class* objectClass = nullptr, bool force = false) const {
    return group->getFirstAvailable(objectClass, force);
  }
  std::int32_t getFirstNull() const { return group->getFirstNull(); }
  Ref<T> getFirstExisting() const { return group->getFirstExisting(); }
  Ref<T> getFirstAlive() const { return group->getFirstAlive(); }
  Ref<T> getFirstDead() const { return group->getFirstDead(); }
  std::int32_t countLiving() const { return group->countLiving(); }
  std::int32_t countDead() const { return group->countDead(); }
  Ref<T> getRandom(std::int32_t startIndex = 0, std::int32_t endIndex = 0) const {
    return group->getRandom(startIndex, endIndex);
  }
  void forEach(const typename Group::MemberFunction& f) { group->forEach(f); }
  void forEachAlive(const typename Group::MemberFunction& f) { group->forEachAlive(f); }
  void forEachDead(const typename Group::MemberFunction& f) { group->forEachDead(f); }
  void forEachExists(const typename Group::MemberFunction& f) { group->forEachExists(f); }
  void setAll(const std::string& name, const Dynamic& value, bool recurse = true) {
    group->setAll(name, value, recurse);
  }
  void callAll(const std::string& name, const std::vector<Dynamic>& args = {},
               bool recurse = true) {
    group->callAll(name, args, recurse);
  }
  void clear() { group->clear(); }
  void sort(const typename Group::Comparator& f, std::int32_t order = -1) { group->sort(f, order); }
  const std::vector<Ref<T>>& get_members() const { return group->members; }
  // The length and maxSize accessors can also be called without a group; both then read as 0.
  std::int32_t get_length() const { return group ? group->length : 0; }
  std::int32_t get_maxSize() const { return group ? group->maxSize : 0; }
  std::int32_t set_maxSize(std::int32_t size) { return group ? group->set_maxSize(size) : size; }

  // Calls fn(child, value) for every existing child.
  template <class F, class V>
  void transformChildren(F fn, const V& value) {
    // Held for the whole walk, because fn may lead a child to destroy this sprite group, which
    // nulls the member.
    const Ref<Group> g = group;
    if (!g) return;
    // The size is read again on each pass and the child is held by a handle, because fn may change
    // the list. An index survives a reallocation of the vector, which an iterator would not.
    for (std::size_t i = 0; i < g->members.size(); ++i) {
      const Ref<T> child = g->members[i];
      // A child that does not exist misses the change and is not caught up later: if the group
      // moves by 10 meanwhile, the child is 10 behind when it comes back, unless it is placed
      // anew.
      if (child && child->exists) fn(child.get(), value);
    }
  }
  // Each (function, value) pair in order for every existing child; nothing
  // when there are fewer values than functions.
  template <class F>
  void multiTransformChildren(const std::vector<F>& functions, const std::vector<double>& values) {
    const Ref<Group> g = group;
    // The size test keeps values[f] in range below; surplus values are ignored.
    if (!g || values.size() < functions.size()) return;
    for (std::size_t i = 0; i < g->members.size(); ++i) {
      const Ref<T> child = g->members[i];
      if (!child || !child->exists) continue;
      for (std::size_t f = 0; f < functions.size(); ++f) functions[f](child.get(), values[f]);
    }
  }

  void setPosition(double x = 0, double y = 0) override {
    using Fn = void (*)(T*, double);
    // The differences are taken before set_x() and set_y() change the group: going from 10, 20 to
    // 15, 18 sends 5 and -2 to each existing child. Unlike set_x(), this does not ask whether the
    // group itself exists.
    multiTransformChildren<Fn>({&xTransform, &yTransform}, {x - this->x, y - this->y});
    // Without the flag the two setters would send the differences a second time, and a child at x
    // 12 would end at 22 instead of 17.
    _skipTransformChildren = true;
    set_x(x);
    set_y(y);
    _skipTransformChildren = false;
  }
  // Reviving comes first because setPosition() passes over children that do not exist. The loop
  // then hands the same absolute x and y to each filled slot, existing or not, rather than an
  // offset.
  void reset(double x, double y) override {
    revive();
    setPosition(x, y);
    const Ref<Group> g = group;
    if (!g) return;
    for (std::size_t i = 0; i < g->members.size(); ++i)
      if (const Ref<T> child = g->members[i]) child->reset(x, y);
  }

  // The difference has to be worked out before the base setter runs, while x is still the old
  // value. Going from 100 to 130 takes a child at 110 to 140. When the group does not exist, the
  // children stay where they are.
  double set_x(double value) override {
    if (!_skipTransformChildren && exists && x != value) transformChildren(&xTransform, value - x);
    return GxSprite::set_x(value);
  }
  double set_y(double value) override {
    if (!_skipTransformChildren && exists && y != value) transformChildren(&yTransform, value - y);
    return GxSprite::set_y(value);
  }
  // Adds the turn to each child's own angle: from 30 to 45, a child at 10 goes to 25. No positions
  // are changed here, so the children are not swung around the group.
  double set_angle(double value) override {
    if (exists && angle != value) transformChildren(&angleTransform, value - angle);
    return angle = value;
  }
  double set_alpha(double value) override {
    // Clamped before the comparison, so asking for 1.5 at alpha 1 changes nothing. The children
    // then get the value itself, not a factor: on a change to 0.5, a child at 0.2 goes to 0.5.
    value = std::clamp(value, 0.0, 1.0);
    if (exists && alpha != value) transformChildren(&alphaTransform, value);
    return alpha = value;
  }
  // As in the similar setters below, the value is copied to the children only when the group's own
  // value changes. A child that was given a different value keeps it until then.
  std::int32_t set_facing(std::int32_t value) override {
    if (exists && facing != value) transformChildren(&facingTransform, value);
    return facing = value;
  }
  bool set_flipX(bool value) override {
    if (exists && flipX != value) transformChildren(&flipXTransform, value);
    return flipX = value;
  }
  bool set_flipY(bool value) override {
    if (exists && flipY != value) transformChildren(&flipYTransform, value);
    return flipY = value;
  }
  std::int32_t set_color(std::int32_t value) override {
    if (exists && color != value) transformChildren(&gColorTransform, value);
    return color = value;
  }
  std::string set_blend(const std::string& value) override {
    if (exists && blend != value) transformChildren(&blendTransform, value);
    return blend = value;
  }
  // Works even when the group does not exist. The test compares pointers, so another list with
  // equal contents counts as a change, and the children are handed the very same list.
  std::shared_ptr<CameraList> set_cameras(std::shared_ptr<CameraList> value) override {
    if (value != get_cameras()) transformChildren(&camerasTransform, value);
    return GxSprite::set_cameras(value);
  }
  bool set_visible(bool value) override {
    if (exists && visible != value) transformChildren(&visibleTransform, value);
    return GxSprite::set_visible(value);
  }
  bool set_active(bool value) override {
    if (exists && active != value) transformChildren(&activeTransform, value);
    return GxSprite::set_active(value);
  }
  bool set_alive(bool value) override {
    if (exists && alive != value) transformChildren(&aliveTransform, value);
    return GxSprite::set_alive(value);
  }
  // Cannot test exists first as its neighbours do, or a change from false to true would be
  // ignored. The walk still visits only existing children, so setting true does not reach a child
  // that is itself switched off.
  bool set_exists(bool value) override {
    if (exists != value) transformChildren(&existsTransform, value);
    return GxSprite::set_exists(value);
  }
  bool set_moves(bool value) override {
    if (exists && moves != value) transformChildren(&movesTransform, value);
    return moves = value;
  }
  bool set_immovable(bool value) override {
    if (exists && immovable != value) transformChildren(&immovableTransform, value);
    return immovable = value;
  }
  bool set_solid(bool value) override {
    if (exists && get_solid() != value) transformChildren(&solidTransform, value);
    return GxSprite::set_solid(value);
  }
  bool set_pixelPerfectRender(bool value) override {
    if (exists && pixelPerfectRender != value) transformChildren(&pixelPerfectTransform, value);
    return GxSprite::set_pixelPerfectRender(value);
  }

  // This and the two point tests ask only existing, visible children. With no such child the
  // answer is false, wherever the group stands.
  bool isOnScreen(GxCamera* camera = nullptr) override {
    return anyChild([&](T* c) { return c->isOnScreen(camera); });
  }
  bool overlapsPoint(const Ref<util::GxPoint>& point, bool inScreenSpace = false,
                     GxCamera* camera = nullptr) override {
    return anyChild([&](T* c) { return c->overlapsPoint(point, inScreenSpace, camera); });
  }
  bool pixelsOverlapPoint(const Ref<util::GxPoint>& point, std::int32_t mask = 0xFF,
                          GxCamera* camera = nullptr) override {
    return anyChild([&](T* c) { return c->pixelsOverlapPoint(point, mask, camera); });
  }
  // Every child's replacement, the places joined in child order.
  std::optional<std::vector<Ref<util::GxPoint>>> replaceColor(
      std::int32_t color, std::int32_t newColor, bool fetchPositions = false) override {
    // Holds a list only when positions are asked for, so a caller can tell "not asked" (no value)
    // from "nothing found" (an empty list).
    std::optional<std::vector<Ref<util::GxPoint>>> all;
    if (fetchPositions) all.emplace();
    if (!group) return all;
    // Unlike the point tests above, this also reaches children that are hidden or do not exist.
    for (std::size_t i = 0; i < group->members.size(); ++i) {
      Ref<T> child = group->members[i];
      if (!child) continue;
      auto part = child->replaceColor(color, newColor, fetchPositions);
      if (all && part) all->insert(all->end(), part->begin(), part->end());
    }
    return all;
  }

  // A new sprite group (unless target is one) holding clones of the
  // children; this group's own settings are not copied.
  Ref<GxSprite> clone(Ref<GxSprite> target = nullptr) override {
    // The cast gives null both for a null target and for a sprite of another type; either way a
    // new group is made at 0, 0.
    Ref<GxTypedSpriteGroup> result(dynamic_cast<GxTypedSpriteGroup*>(target.get()));
    if (!result) result = make<GxTypedSpriteGroup>(0.0, 0.0, get_maxSize());
    // Needed for a target that was passed in, whose limit may differ from this group's.
    result->set_maxSize(get_maxSize());
    if (const Ref<Group> g = group)
      for (std::size_t i = 0; i < g->members.size(); ++i)
        if (const Ref<T> child = g->members[i]) {
          Ref<GxSprite> copy = child->clone();
          // add() places the copy relative to the result: in a new group at 0, 0 its x and y stay
          // as cloned, while a target at 100, 0 shifts it right by 100. A clone that is not a T is
          // dropped.
          if (auto* t = dynamic_cast<T*>(copy.get())) result->add(Ref<T>(t));
        }
    return result;
  }

  // The span of the filled slots; 0 when none is filled.
  double get_width() const override {
    return span([](T* c) { return c->x; }, [](T* c) { return c->get_width(); });
  }
  double get_height() const override {
    return span([](T* c) { return c->y; }, [](T* c) { return c->get_height(); });
  }
  // The size follows from the children, so an assignment changes nothing and only hands its value
  // back.
  double set_width(double value) override { return value; }
  double set_height(double value) override { return value; }

  // The group has no image of its own, so the graphic calls from here to updateFrameData() are
  // accepted without effect. The loaders return this, which keeps chained calls working.
  Ref<platform::BitmapData> get_pixels() const override { return nullptr; }
  Ref<platform::BitmapData> set_pixels(const Ref<platform::BitmapData>& pixels) override {
    return pixels;
  }
  system::layer::frames::GxFrame* set_frame(system::layer::frames::GxFrame* value) override {
    return value;
  }
  GxSprite* loadGraphicFromSprite(GxSprite*) override { return this; }
  GxSprite* loadGraphic(const Dynamic&, bool = false, std::int32_t = 0, std::int32_t = 0,
                        bool = false, const std::string& = "") override {
    return this;
  }
  GxSprite* loadRotatedGraphic(const Dynamic&, std::int32_t = 16, std::int32_t = -1, bool = false,
                               bool = false, const std::string& = "") override {
    return this;
  }
  GxSprite* loadGraphicFromTexture(const Dynamic&, bool = false, const std::string& = "") override {
    return this;
  }
  GxSprite* loadRotatedGraphicFromTexture(const Dynamic&, const std::string&, std::int32_t = 16,
                                          bool = false, bool = false) override {
    return this;
  }
  GxSprite* makeGraphic(std::int32_t, std::int32_t, std::int32_t = 0, bool = false,
                        const std::string& = "") override {
    return this;
  }
  void stamp(GxSprite*, std::int32_t = 0, std::int32_t = 0) override {}
  void calcFrame(bool = false) override {}
  void resetHelpers() override {}
  void updateColorTransform() override {}
  void updateFrameData() override {}

  // The x, y and angle transforms add to the child's value; the others overwrite it. They go
  // through the child's setters, so a child that is itself a sprite group passes the change on to
  // its own children.
  static void xTransform(T* s, double dx) { s->set_x(s->x + dx); }
  static void yTransform(T* s, double dy) { s->set_y(s->y + dy); }
  static void angleTransform(T* s, double da) { s->set_angle(s->angle + da); }
  static void alphaTransform(T* s, double a) { s->set_alpha(a); }
  static void facingTransform(T* s, std::int32_t f) { s->set_facing(f); }
  static void flipXTransform(T* s, bool f) { s->set_flipX(f); }
  static void flipYTransform(T* s, bool f) { s->set_flipY(f); }
  static void gColorTransform(T* s, std::int32_t c) { s->set_color(c); }
  static void blendTransform(T* s, const std::string& b) { s->set_blend(b); }
  static void visibleTransform(T* s, bool v) { s->set_visible(v); }
  static void activeTransform(T* s, bool v) { s->set_active(v); }
  static void aliveTransform(T* s, bool v) { s->set_alive(v); }
  static void existsTransform(T* s, bool v) { s->set_exists(v); }
  static void movesTransform(T* s, bool v) { s->set_moves(v); }
  static void immovableTransform(T* s, bool v) { s->set_immovable(v); }
  static void solidTransform(T* s, bool v) { s->set_solid(v); }
  static void pixelPerfectTransform(T* s, bool v) { s->set_pixelPerfectRender(v); }
  static void camerasTransform(T* s, const std::shared_ptr<CameraList>& c) { s->set_cameras(c); }
  // The child's point takes the group point's x, then its y.
  static void offsetTransform(T* s, util::GxPoint* p) { copyPoint(s->offset.get(), p); }
  static void originTransform(T* s, util::GxPoint* p) { copyPoint(s->origin.get(), p); }
  static void scaleTransform(T* s, util::GxPoint* p) { copyPoint(s->scale.get(), p); }
  static void scrollFactorTransform(T* s, util::GxPoint* p) { copyPoint(s->scrollFactor.get(), p); }

  // Returns the builder instead of ending the chain here, so that a caller can add further members
  // for its own T.
  static ClassBuilder<GxTypedSpriteGroup> registerAs(const std::string& name) {
    using G = GxTypedSpriteGroup;
    ClassBuilder<G> b(name);
    b.template extends<GxSprite>()
        .template constructor<double, double, std::int32_t>({0.0, 0.0, 0})
        .field("group", &G::group)
        .accessor("length", &G::get_length, nullptr)
        .accessor("maxSize", &G::get_maxSize, &G::set_maxSize)
        .field("_skipTransformChildren", &G::_skipTransformChildren)
        .method("add", &G::add)
        .method("remove", &G::remove, {false})
        .method("countLiving", &G::countLiving)
        .method("countDead", &G::countDead)
        .method("clear", &G::clear);
    return b;
  }

  // Null until construct() has made it, and again after destroy().
  Ref<Group> group;
  // Raised by setPosition() around its calls to set_x() and set_y(); while it is true those two
  // change only the group.
  bool _skipTransformChildren = false;

 private:
  static void copyPoint(util::GxPoint* to, util::GxPoint* from) {
    // Either point may be missing, for instance on a child sprite group after its destroy().
    if (!to || !from) return;
    to->set_x(from->x);
    to->set_y(from->y);
  }

  // The point reaches this group through a weak handle: a point kept after
  // the group is freed changes only itself.
  Ref<util::GxPoint> pointWith(void (*transform)(T*, util::GxPoint*)) {
    // A strong handle would form a cycle, since the group owns the point and the point owns the
    // callback.
    Weak<GxTypedSpriteGroup> self(this);
    return make<util::GxCallbackPoint>(
        util::GxCallbackPoint::Callback([self, transform](util::GxPoint* p) {
          if (GxTypedSpriteGroup* g = self.get()) g->transformChildren(transform, p);
        }));
  }

  template <class P>
  bool anyChild(P pred) const {
    const Ref<Group> g = group;
    if (!g) return false;
    for (std::size_t i = 0; i < g->members.size(); ++i) {
      const Ref<T> child = g->members[i];
      // The filled, existing and visible tests come before pred, and the first hit ends the walk,
      // so later children are not asked.
      if (child && child->exists && child->visible && pred(child.get())) return true;
    }
    return false;
  }

  template <class Pos, class Size>
  double span(Pos pos, Size size) const {
    if (!group || group->length == 0) return 0;
    // Start values that the first child replaces. With one child at 10 of size 20 and another at
    // 50 of size 5, lo becomes 10 and hi 55, giving 45.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    // Slots can be empty although length is above 0; without this flag the result would then be
    // minus infinity.
    bool any = false;
    for (std::size_t i = 0; i < group->members.size(); ++i) {
      T* child = group->members[i].get();
      if (!child) continue;
      any = true;
      lo = std::min(lo, pos(child));
      hi = std::max(hi, pos(child) + size(child));
    }
    return any ? hi - lo : 0;
  }
};

}  // namespace gx::group
