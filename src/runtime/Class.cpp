/*
 * Finds members by name and runs the accessors or calls stored with them. The free functions at
 * the end take any value: resolve decides whether it is a record, a class value or a registered
 * object, and the access then goes to that record's fields, that class's statics or the object's
 * class. Instance lookups need only one list, since a class starts with a copy of its base's
 * members. Bound callables point into the member lists, so registration has to be finished before
 * the first one is made.
 */
#include "runtime/Class.h"

#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace gx {

std::string Class::shortName() const {
  auto dot = name_.rfind('.');
  return dot == std::string::npos ? name_ : name_.substr(dot + 1);
}

// Compares by identity, so a class counts as its own subclass. Each step up the base chain also
// searches that level's interfaces, recursively, because an interface may have bases and
// interfaces of its own.
bool Class::isSubclassOf(const Class* other) const noexcept {
  if (!other) return false;
  for (const Class* c = this; c; c = c->base_) {
    if (c == other) return true;
    for (const Class* i : c->interfaces_)
      if (i->isSubclassOf(other)) return true;
  }
  return false;
}

bool Class::isInstance(const Object* o) const noexcept {
  if (!o) return false;
  const Class* c = o->getClass();
  // An object whose getClass gives null is an instance of nothing here.
  return c && c->isSubclassOf(this);
}

Ref<Object> Class::create(Args args) const {
  // The factory is empty unless the builder was given a constructor or a factory.
  if (!factory_) throw Error("Class " + name_ + " cannot be created from arguments");
  return factory_(args);
}

Ref<Object> Class::createEmpty() const {
  // The builder sets this factory only for types that are default-constructible and not abstract.
  if (!emptyFactory_) throw Error("Class " + name_ + " cannot be created empty");
  return emptyFactory_();
}

const Member* Class::findMember(std::string_view name) const noexcept {
  // Search from the end so that a subclass's redeclaration wins.
  for (auto it = members_.rbegin(); it != members_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

// No walk up the bases is needed: extends copies the base's list as it stands at that moment.
bool Class::isDataField(std::string_view name) const noexcept {
  for (const auto& f : dataFields_)
    if (f == name) return true;
  return false;
}

// The whole entry is replaced, not merged, so a getter or setter the inherited entry had is lost
// unless it is declared again.
void Class::addMember(Member m) {
  for (auto& existing : members_) {
    if (existing.name == m.name) {  // an override keeps its inherited place
      existing = std::move(m);
      return;
    }
  }
  members_.push_back(std::move(m));
}

std::vector<std::string> Class::fieldNames() const {
  std::vector<std::string> out;
  for (const auto& m : members_)
    if (m.kind == Member::Kind::Field) out.push_back(m.name);
  return out;
}

std::vector<std::string> Class::methodNames() const {
  std::vector<std::string> out;
  for (const auto& m : members_)
    if (m.kind == Member::Kind::Method) out.push_back(m.name);
  return out;
}

// With method set, a field of that name is refused; without it, either kind is accepted and the
// caller has to tell them apart.
const Member& Class::member(std::string_view name, bool method) const {
  const Member* m = findMember(name);
  if (!m || (method && m->kind != Member::Kind::Method))
    throw Error(shortName() + " has no " + (method ? "method" : "field") + " '" +
                std::string(name) + "'");
  return *m;
}

Dynamic Class::getField(Object& o, std::string_view name) const {
  const Member& m = member(name, false);
  // Reading a method by name gives a callable bound to the object.
  if (m.kind == Member::Kind::Method) return Dynamic(bindMethod(o, name));
  if (!m.getField)
    throw Error(shortName() + " field '" + std::string(name) + "' is a property only");
  return m.getField(o);
}

void Class::setField(Object& o, std::string_view name, const Dynamic& v) const {
  const Member& m = member(name, false);
  // Methods are refused here as well, since the builder gives them no setField.
  if (!m.setField)
    throw Error(shortName() + " field '" + std::string(name) + "' cannot be written");
  m.setField(o, v);
}

// The getter goes first and the plain read is the fallback, so a field declared without a getter
// reads the same in both forms.
Dynamic Class::getProperty(Object& o, std::string_view name) const {
  const Member& m = member(name, false);
  if (m.kind == Member::Kind::Method) return Dynamic(bindMethod(o, name));
  if (m.getProperty) return m.getProperty(o);
  if (!m.getField) throw Error(shortName() + " field '" + std::string(name) + "' cannot be read");
  return m.getField(o);
}

void Class::setProperty(Object& o, std::string_view name, const Dynamic& v) const {
  const Member& m = member(name, false);
  // Returning here keeps the plain store from also running after the setter.
  if (m.setProperty) return m.setProperty(o, v);
  if (!m.setField)
    throw Error(shortName() + " field '" + std::string(name) + "' cannot be written");
  m.setField(o, v);
}

Ref<Function> Class::bindMethod(Object& o, std::string_view name) const {
  const Member& m = member(name, true);
  // The callable holds its own reference, so the object outlives other holders for as long as the
  // callable exists.
  Ref<Object> keep(&o);
  const Member* mp = &m;
  return make<Function>([keep, mp](Args a) { return mp->invoke(*keep, a); }, m.arity, m.required,
                        CallableId::ofNamed(&o, mp));
}

Dynamic Class::callMethod(Object& o, std::string_view name, Args args) const {
  const Member& m = member(name, true);
  const int n = static_cast<int>(args.size());
  // The count must be checked before the call, because filling in defaults indexes their list
  // without a check. With arity 3 and 1 required, four arguments report 3 as expected and none
  // report 1.
  if (n > m.arity || n < m.required)
    throw ArgumentCountError(n > m.arity ? m.arity : m.required, n);
  return m.invoke(o, args);
}

const StaticMember* Class::findStaticMember(std::string_view name) const noexcept {
  for (const auto& m : statics_)
    if (m.name == name) return &m;
  return nullptr;
}

void Class::addStaticMember(StaticMember m) {
  // Unlike instance members, which may be redeclared, a static name can be taken only once per
  // class.
  if (findStaticMember(m.name)) throw Error(name_ + " declares the static '" + m.name + "' twice");
  statics_.push_back(std::move(m));
}

std::vector<std::string> Class::staticFieldNames() const {
  std::vector<std::string> out;
  for (const auto& m : statics_)
    if (m.kind == StaticMember::Kind::Field) out.push_back(m.name);
  return out;
}

std::vector<std::string> Class::staticMethodNames() const {
  std::vector<std::string> out;
  for (const auto& m : statics_)
    if (m.kind == StaticMember::Kind::Method) out.push_back(m.name);
  return out;
}

const StaticMember& Class::staticMember(std::string_view name, bool method) const {
  const StaticMember* m = findStaticMember(name);
  if (!m || (method && m->kind != StaticMember::Kind::Method))
    throw Error(shortName() + " has no static " + (method ? "method" : "field") + " '" +
                std::string(name) + "'");
  return *m;
}

Dynamic Class::getStatic(std::string_view name) const {
  const StaticMember& m = staticMember(name, false);
  if (m.kind == StaticMember::Kind::Field) return m.get();
  // A static function has no receiver to keep alive; the class itself stands in as the target of
  // the identity.
  const StaticMember* mp = &m;
  return Dynamic(make<Function>([mp](Args a) { return mp->invoke(a); }, m.arity, m.required,
                                CallableId::ofNamed(this, mp)));
}

void Class::setStatic(std::string_view name, const Dynamic& v) const {
  const StaticMember& m = staticMember(name, false);
  // The setter is empty for const fields and for static functions.
  if (!m.set) throw Error(shortName() + " static '" + std::string(name) + "' cannot be written");
  m.set(v);
}

Dynamic Class::callStatic(std::string_view name, Args args) const {
  const StaticMember& m = staticMember(name, true);
  const int n = static_cast<int>(args.size());
  if (n > m.arity || n < m.required)
    throw ArgumentCountError(n > m.arity ? m.arity : m.required, n);
  return m.invoke(args);
}

namespace {

// What a by-name access reaches: an anonymous record, the statics of a class
// value, or a registered object.
struct Target {
  Object* obj = nullptr;
  const Class* cls = nullptr;
  Record* rec = nullptr;
  const Class* statics = nullptr;
};

// Fills in either rec, statics, or obj and cls together, and throws when none applies. Callers can
// therefore use obj and cls unchecked once the other two are ruled out.
Target resolve(const Dynamic& t, std::string_view name) {
  Target r;
  if (Record* rec = t.asRecord()) {
    r.rec = rec;
    return r;
  }
  if (const Class* c = t.asClass()) {
    r.statics = c;
    return r;
  }
  r.obj = t.asObject();
  r.cls = r.obj ? r.obj->getClass() : nullptr;
  if (!r.cls) throw Error("Cannot access field '" + std::string(name) + "' of " + t.toString());
  return r;
}

}  // namespace

Dynamic getProperty(const Dynamic& t, std::string_view name) {
  Target r = resolve(t, name);
  if (r.statics) return r.statics->getStatic(name);
  return r.rec ? r.rec->get(name) : r.cls->getProperty(*r.obj, name);
}

void setProperty(const Dynamic& t, std::string_view name, const Dynamic& v) {
  Target r = resolve(t, name);
  if (r.statics) return r.statics->setStatic(name, v);
  if (r.rec) return r.rec->set(name, v);
  r.cls->setProperty(*r.obj, name, v);
}

// Differs from getProperty only for registered objects, where the getter is bypassed and a member
// without plain storage throws.
Dynamic getField(const Dynamic& t, std::string_view name) {
  Target r = resolve(t, name);
  if (r.statics) return r.statics->getStatic(name);
  return r.rec ? r.rec->get(name) : r.cls->getField(*r.obj, name);
}

void setField(const Dynamic& t, std::string_view name, const Dynamic& v) {
  Target r = resolve(t, name);
  if (r.statics) return r.statics->setStatic(name, v);
  if (r.rec) return r.rec->set(name, v);
  r.cls->setField(*r.obj, name, v);
}

Dynamic callMethod(const Dynamic& t, std::string_view name, Args args) {
  Target r = resolve(t, name);
  if (r.statics) return r.statics->callStatic(name, args);
  // A record has no member table, so the field's value is itself called and no argument count is
  // checked here.
  if (r.rec) return r.rec->get(name).call(args);
  return r.cls->callMethod(*r.obj, name, args);
}

// Does not go through resolve, which would throw: a value without a class simply has no fields.
bool hasField(const Dynamic& t, std::string_view name) {
  if (Record* rec = t.asRecord()) return rec->has(name);
  if (const Class* c = t.asClass()) return c->findStaticMember(name) != nullptr;
  Object* o = t.asObject();
  const Class* c = o ? o->getClass() : nullptr;
  return c && c->findMember(name) != nullptr;
}

const Class* classOf(const Dynamic& v) {
  Object* o = v.asObject();
  return o ? o->getClass() : nullptr;
}

}  // namespace gx
