#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "gx/GxBasic.h"
#include "gx/group/AnyGroup.h"
#include "gx/group/GxTypedGroupIterator.h"
#include "gx/util/GxArrayUtil.h"
#include "gx/util/GxRandom.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilderFwd.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::group {

namespace detail {
// A missing callback fails when it would be called, like any null call.
inline void requireCallable(bool present) {
  if (!present) throw Error("Null function call");
}
}  // namespace detail

// An ordered list of members that is itself an engine object. Per-frame calls
// (update, draw, kill, destroy) pass on to the members in slot order; slots
// may be empty. Every loop re-reads length, so members appended during a loop
// are visited in the same pass. Each loop that calls out holds the group and
// the member it calls, so a member may remove or destroy itself (or a
// sibling, or the group) inside its own call. The group owns the list, not
// the members: it destroys them only in destroy and when set_maxSize cuts
// them off.
template <class T>
class GxTypedGroup : public GxBasic, public AnyGroup {
  GX_CLASS(GxTypedGroup, GxBasic)
  static_assert(std::is_base_of_v<GxBasic, T>, "group members are engine objects");

 public:
  using MemberFunction = std::function<void(T*)>;
  // (order, a, b): negative puts a before b.
  using Comparator = std::function<std::int32_t(std::int32_t, T*, T*)>;
  using Filter = typename GxTypedGroupIterator<T>::Filter;

  GxTypedGroup() { collisionType = COLLISION_GROUP; }

  // maxSize 0 means no limit; a limit turns recycling into rotation.
  void construct(std::int32_t maxSize = 0) {
    GxBasic::construct();
    set_maxSize(maxSize);
  }

  // Fills the first empty slot, else appends. A null object, one already in
  // the group, and one refused by a full group are returned as they are.
  virtual Ref<T> add(const Ref<T>& object) {
    if (!object) return nullptr;
    if (indexOf(object.get()) >= 0) return object;
    const std::int32_t free = getFirstNull();
    if (free >= 0) {
      members[static_cast<std::size_t>(free)] = object;
      return object;
    }
    if (maxSize > 0 && length >= maxSize) return object;
    members.push_back(object);
    ++length;
    return object;
  }

  // Empties the object's slot, or with splice takes the slot out. Null when
  // the object is not a member or the group is destroyed.
  Ref<T> remove(const Ref<T>& object, bool splice = false) {
    if (_membersDropped) return nullptr;
    const std::int32_t i = indexOf(object.get());
    if (i < 0) return nullptr;
    if (splice) {
      members.erase(members.begin() + i);
      --length;
    } else {
      members[static_cast<std::size_t>(i)] = nullptr;
    }
    return object;
  }

  Ref<T> replace(const Ref<T>& oldObject, const Ref<T>& newObject) {
    const std::int32_t i = indexOf(oldObject.get());
    if (i < 0) return nullptr;
    members[static_cast<std::size_t>(i)] = newObject;
    return newObject;
  }

  // Hands out a reusable member, or a new instance of the class created from
  // the arguments. With a maxSize the members are handed out in turn once the
  // group is full, alive or not; an empty slot met on the way gets a new
  // object. Without one, the first available member of the class is reused.
  Ref<T> recycle(const Class* objectClass = nullptr, const std::vector<Dynamic>& args = {},
                 bool force = false, bool revive = true) {
    if (maxSize > 0) {
      if (length < maxSize) return recycleCreate(objectClass, args);
      const std::int32_t i = _marker;
      if (++_marker >= maxSize) _marker = 0;
      Ref<T> basic(slot(i));
      if (!basic) {
        basic = createMember(objectClass, args);
        if (basic && static_cast<std::size_t>(i) < members.size())
          members[static_cast<std::size_t>(i)] = basic;
        return basic;
      }
      if (revive) basic->revive();
      return basic;
    }
    Ref<T> basic = getFirstAvailable(objectClass, force);
    if (basic) {
      if (revive) basic->revive();
      return basic;
    }
    return recycleCreate(objectClass, args);
  }

  // The first member that does not exist and is an instance of the class;
  // with force its class name must equal the class's.
  Ref<T> getFirstAvailable(const Class* objectClass = nullptr, bool force = false) const {
    for (std::int32_t i = 0; i < length; ++i) {
      T* m = slot(i);
      if (!m || m->exists) continue;
      if (objectClass && !objectClass->isInstance(m)) continue;
      if (force && !(objectClass && m->getClass() && m->getClass()->name() == objectClass->name()))
        continue;
      return Ref<T>(m);
    }
    return nullptr;
  }

  std::int32_t getFirstNull() const {
    for (std::int32_t i = 0; i < length; ++i)
      if (!slot(i)) return i;
    return -1;
  }

  Ref<T> getFirstExisting() const {
    return firstWhere([](T* m) { return m->exists; });
  }
  Ref<T> getFirstAlive() const {
    return firstWhere([](T* m) { return m->exists && m->alive; });
  }
  Ref<T> getFirstDead() const {
    return firstWhere([](T* m) { return !m->alive; });
  }

  // -1 when the group holds no member at all.
  std::int32_t countLiving() const {
    return countWhere([](T* m) { return m->exists && m->alive; });
  }
  std::int32_t countDead() const {
    return countWhere([](T* m) { return !m->alive; });
  }

  // A random slot's content between start and end (the whole list by
  // default); may be null.
  Ref<T> getRandom(std::int32_t startIndex = 0, std::int32_t endIndex = 0) const {
    if (startIndex < 0) startIndex = 0;
    if (endIndex <= 0) endIndex = length;
    return util::GxRandom::getObject(members, startIndex, endIndex);
  }

  void forEach(const MemberFunction& function) {
    eachWhere(function, [](T*) { return true; });
  }
  void forEachAlive(const MemberFunction& function) {
    eachWhere(function, [](T* m) { return m->exists && m->alive; });
  }
  void forEachDead(const MemberFunction& function) {
    eachWhere(function, [](T* m) { return !m->alive; });
  }
  void forEachExists(const MemberFunction& function) {
    eachWhere(function, [](T* m) { return m->exists; });
  }
  void forEachOfType(const Class* objectClass, const MemberFunction& function) {
    eachWhere(function, [objectClass](T* m) { return objectClass && objectClass->isInstance(m); });
  }

  // Sets a property on every member through its setter; nested groups pass it
  // on to their own members when recurse is set. A sprite group is not a
  // nested group here: its own setters pass the value on.
  void setAll(const std::string& name, const Dynamic& value, bool recurse = true) override {
    eachOrNested(
        recurse, [&](AnyGroup* g) { g->setAll(name, value, recurse); },
        [&](T* m) { gx::setProperty(Dynamic(m), name, value); });
  }

  void callAll(const std::string& name, const std::vector<Dynamic>& args = {},
               bool recurse = true) override {
    eachOrNested(
        recurse, [&](AnyGroup* g) { g->callAll(name, args, recurse); },
        [&](T* m) { gx::callMethod(Dynamic(m), name, args); });
  }

  // Sorts the members in place; empty slots go to the end and never reach the
  // comparator. Members that compare equal keep their order.
  void sort(const Comparator& function, std::int32_t order = -1) {
    if (members.empty()) return;
    auto filled = std::stable_partition(members.begin(), members.end(),
                                        [](const Ref<T>& m) { return static_cast<bool>(m); });
    if (filled - members.begin() > 1) detail::requireCallable(static_cast<bool>(function));
    std::stable_sort(members.begin(), filled, [&](const Ref<T>& a, const Ref<T>& b) {
      return function(order, a.get(), b.get()) < 0;
    });
  }

  Ref<GxTypedGroupIterator<T>> iterator(Filter filter = nullptr) {
    return make<GxTypedGroupIterator<T>>(&members, std::move(filter), Ref<Object>(this));
  }

  void update() override {
    const Ref<Object> self(this);
    for (std::int32_t i = 0; i < length; ++i) {
      T* m = slot(i);
      if (m && m->exists && m->active) Ref<T>(m)->update();
    }
  }

  void draw() override {
    const Ref<Object> self(this);
    for (std::int32_t i = 0; i < length; ++i) {
      T* m = slot(i);
      if (m && m->exists && m->visible) Ref<T>(m)->draw();
    }
  }

  void kill() override {
    const Ref<Object> self(this);
    for (std::int32_t i = 0; i < length; ++i) {
      T* m = slot(i);
      if (m && m->exists) Ref<T>(m)->kill();
    }
    GxBasic::kill();
  }

  // Destroys the members and drops the list; length keeps its value. The
  // list is dropped before the members hear of it, so a member's destroy
  // that reaches back into the group finds it empty.
  void destroy() override {
    GxBasic::destroy();
    if (_membersDropped) return;
    _membersDropped = true;
    std::vector<Ref<T>> dropped;
    dropped.swap(members);
    for (const Ref<T>& m : dropped)
      if (m) m->destroy();
  }

  // Empties the group without killing or destroying the former members.
  void clear() {
    length = 0;
    util::GxArrayUtil::clearArray(members);
  }

  std::int32_t set_maxSize(std::int32_t size) {
    maxSize = size == std::numeric_limits<std::int32_t>::min()
                  ? std::numeric_limits<std::int32_t>::max()
                  : std::abs(size);
    if (_marker >= maxSize) _marker = 0;
    if (maxSize == 0 || _membersDropped || maxSize >= length) return maxSize;
    // Cut off first, then destroyed: a destroy cannot meet a half-cut list.
    std::vector<Ref<T>> cut;
    if (members.size() > static_cast<std::size_t>(maxSize))
      cut.assign(std::make_move_iterator(members.begin() + maxSize),
                 std::make_move_iterator(members.end()));
    util::GxArrayUtil::setLength(members, maxSize);
    length = static_cast<std::int32_t>(members.size());
    for (const Ref<T>& m : cut)
      if (m) m->destroy();
    return maxSize;
  }

  // False once destroy has dropped the member list.
  bool hasMembers() const noexcept { return !_membersDropped; }

  std::int32_t memberCount() const override { return length; }
  GxBasic* memberAt(std::int32_t index) const override { return slot(index); }

  // Registers this instantiation for access by name.
  static ClassBuilder<GxTypedGroup> registerAs(const std::string& name);

  std::vector<Ref<T>> members;
  // 0: no limit. Written through set_maxSize.
  std::int32_t maxSize = 0;
  // Slots in use; read-only outside the group.
  std::int32_t length = 0;
  // The slot that rotating recycling hands out next.
  std::int32_t _marker = 0;

 protected:
  // The content of a slot; null for an empty slot or one past the list.
  T* slot(std::int32_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < members.size()
               ? members[static_cast<std::size_t>(i)].get()
               : nullptr;
  }

 private:
  std::int32_t indexOf(const T* object) const {
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].get() == object) return static_cast<std::int32_t>(i);
    return -1;
  }

  Ref<T> createMember(const Class* objectClass, const std::vector<Dynamic>& args) {
    if (!objectClass) return nullptr;
    Ref<Object> created = objectClass->create(args);
    T* t = dynamic_cast<T*>(created.get());
    if (!t) throw Error(objectClass->name() + " cannot be a member of this group");
    return Ref<T>(t);
  }
  // A new object goes through add and is not revived.
  Ref<T> recycleCreate(const Class* objectClass, const std::vector<Dynamic>& args) {
    Ref<T> created = createMember(objectClass, args);
    return created ? add(created) : nullptr;
  }

  // Members that are groups (not sprite groups) go to onGroup when recursing.
  template <class G, class M>
  void eachOrNested(bool recurse, G onGroup, M onMember) {
    const Ref<Object> self(this);
    for (std::int32_t i = 0; i < length; ++i) {
      const Ref<T> m(slot(i));
      if (!m) continue;
      AnyGroup* g = recurse && m->collisionType == COLLISION_GROUP
                        ? dynamic_cast<AnyGroup*>(m.get())
                        : nullptr;
      if (g)
        onGroup(g);
      else
        onMember(m.get());
    }
  }

  template <class P>
  Ref<T> firstWhere(P pred) const {
    for (std::int32_t i = 0; i < length; ++i)
      if (T* m = slot(i); m && pred(m)) return Ref<T>(m);
    return nullptr;
  }
  template <class P>
  std::int32_t countWhere(P pred) const {
    std::int32_t count = -1;
    for (std::int32_t i = 0; i < length; ++i) {
      T* m = slot(i);
      if (!m) continue;
      if (count < 0) count = 0;
      if (pred(m)) ++count;
    }
    return count;
  }
  template <class P>
  void eachWhere(const MemberFunction& function, P pred) {
    const Ref<Object> self(this);
    for (std::int32_t i = 0; i < length; ++i) {
      const Ref<T> m(slot(i));
      if (!m || !pred(m.get())) continue;
      detail::requireCallable(static_cast<bool>(function));
      function(m.get());
    }
  }

  bool _membersDropped = false;
};

namespace detail {
template <class T>
std::function<void(T*)> memberFunction(const Dynamic& f) {
  if (f.isNull()) return nullptr;
  Ref<Object> keep = f.objectRef();
  if (!f.isFunction()) throwTypeMismatch(f, "Function");
  return [keep](T* m) {
    Dynamic arg(m);
    static_cast<Function*>(keep.get())->call(Args(&arg, 1));
  };
}
}  // namespace detail

template <class T>
ClassBuilder<GxTypedGroup<T>> GxTypedGroup<T>::registerAs(const std::string& name) {
  using G = GxTypedGroup<T>;
  using D = Dynamic;
  ClassBuilder<G> b(name);
  b.template extends<GxBasic>()
      .template constructor<std::int32_t>({0})
      .field("members", &G::members)
      .property("maxSize", &G::maxSize, &G::set_maxSize)
      .field("length", &G::length)
      .field("_marker", &G::_marker)
      .method("add", &G::add)
      .method("remove", &G::remove, {false})
      .method("replace", &G::replace)
      .method("recycle", &G::recycle, {nullptr, nullptr, false, true})
      .method("getFirstAvailable", &G::getFirstAvailable, {nullptr, false})
      .method("getFirstNull", &G::getFirstNull)
      .method("getFirstExisting", &G::getFirstExisting)
      .method("getFirstAlive", &G::getFirstAlive)
      .method("getFirstDead", &G::getFirstDead)
      .method("countLiving", &G::countLiving)
      .method("countDead", &G::countDead)
      .method("getRandom", &G::getRandom, {0, 0});
  auto each = [&b](const char* methodName, void (G::*fn)(const MemberFunction&)) {
    b.method(
        methodName,
        [fn](G& g, Args a) {
          (g.*fn)(detail::memberFunction<T>(a[0]));
          return D();
        },
        1);
  };
  each("forEach", &G::forEach);
  each("forEachAlive", &G::forEachAlive);
  each("forEachDead", &G::forEachDead);
  each("forEachExists", &G::forEachExists);
  b.method(
       "forEachOfType",
       [](G& g, Args a) {
         g.forEachOfType(Convert<const Class*>::from(a[0]), detail::memberFunction<T>(a[1]));
         return D();
       },
       2)
      .method("setAll", &G::setAll, {true})
      .method("callAll", &G::callAll, {nullptr, true})
      .method(
          "sort",
          [](G& g, Args a) {
            Comparator cmp;
            if (!a[0].isNull()) {
              Ref<Object> keep = a[0].objectRef();
              if (!a[0].isFunction()) throwTypeMismatch(a[0], "Function");
              cmp = [keep](std::int32_t o, T* x, T* y) {
                const D argv[] = {D(o), D(x), D(y)};
                return static_cast<Function*>(keep.get())->call(argv).toInt();
              };
            }
            g.sort(cmp, a.size() > 1 ? a[1].toInt() : -1);
            return D();
          },
          2, 1)
      .method(
          "iterator",
          [](G& g, Args a) {
            Filter filter;
            if (!a.empty() && !a[0].isNull()) {
              Ref<Object> keep = a[0].objectRef();
              if (!a[0].isFunction()) throwTypeMismatch(a[0], "Function");
              filter = [keep](T* m) {
                const D arg(m);
                return static_cast<Function*>(keep.get())->call(Args(&arg, 1)).toBool();
              };
            }
            return D(g.iterator(std::move(filter)));
          },
          1, 0)
      .method("update", &G::update)
      .method("draw", &G::draw)
      .method("kill", &G::kill)
      .method("destroy", &G::destroy)
      .method("clear", &G::clear)
      .method("set_maxSize", &G::set_maxSize);
  return b;
}

}  // namespace gx::group
