#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

class Function;
class Class;
template <class I>
const Class* registerInterface(const std::string& name);

// One member reachable by name. A field has a direct read and write; a
// property adds a getter and/or setter that the property form goes through;
// a member with no storage ("camera", "solid") exists only in property form.
struct Member {
  enum class Kind { Field, Method };

  std::string name;
  Kind kind = Kind::Field;
  std::function<Dynamic(Object&)> getField;                  // plain read; empty: property only
  std::function<void(Object&, const Dynamic&)> setField;     // plain store; empty: property only
  std::function<Dynamic(Object&)> getProperty;               // through the getter; empty: getField
  std::function<void(Object&, const Dynamic&)> setProperty;  // through the setter; empty: setField
  // Methods: the call, its parameter count and how many of those are required.
  std::function<Dynamic(Object&, Args)> invoke;
  int arity = 0;
  int required = 0;
};

// One class-wide member reachable by name on the class itself: a static field
// (read and written directly) or a static function (no receiver). Statics
// belong to the class that declares them; a subclass does not list its
// base's.
struct StaticMember {
  enum class Kind { Field, Method };

  std::string name;
  Kind kind = Kind::Field;
  std::function<Dynamic()> get;
  std::function<void(const Dynamic&)> set;  // empty: read-only
  std::function<Dynamic(Args)> invoke;
  int arity = 0;
  int required = 0;
};

// A class as a value: its full dotted name, base, factories and the members
// reachable by name (the base's first, then its own, in declaration order).
// Classes are made by ClassBuilder and live in the Registry for the whole run.
class Class {
 public:
  using Factory = std::function<Ref<Object>(Args)>;

  explicit Class(std::string name) : name_(std::move(name)) {}
  Class(const Class&) = delete;
  Class& operator=(const Class&) = delete;

  const std::string& name() const noexcept { return name_; }
  // The name after the last ".".
  std::string shortName() const;
  const Class* base() const noexcept { return base_; }
  const std::vector<const Class*>& interfaces() const noexcept { return interfaces_; }
  bool isInterface() const noexcept { return interface_; }

  // True for this class, any class it extends, and any interface it or its
  // bases implement.
  bool isSubclassOf(const Class* other) const noexcept;
  bool isInstance(const Object* o) const noexcept;

  // Creates an instance from an argument list through the class's real
  // constructor. Throws when the class cannot be created from arguments.
  Ref<Object> create(Args args = {}) const;
  bool canCreate() const noexcept { return static_cast<bool>(factory_); }
  // Creates an instance with field defaults only, its constructor body not run
  // (what a save file's class instances are read into).
  Ref<Object> createEmpty() const;

  const std::vector<Member>& members() const noexcept { return members_; }
  const Member* findMember(std::string_view name) const noexcept;
  // Field and property names, in the order they are reported.
  std::vector<std::string> fieldNames() const;
  std::vector<std::string> methodNames() const;

  // Access by name on an instance of this class. Unknown names throw
  // gx::Error naming the field.
  Dynamic getField(Object& o, std::string_view name) const;
  void setField(Object& o, std::string_view name, const Dynamic& v) const;
  Dynamic getProperty(Object& o, std::string_view name) const;
  void setProperty(Object& o, std::string_view name, const Dynamic& v) const;
  // Outside data (a level file) may create only classes that declare it
  // (ClassBuilder::dataFields), and write only the members they list there
  // or their base lists.
  bool isDataClass() const noexcept { return dataClass_; }
  const std::vector<std::string>& dataFields() const noexcept { return dataFields_; }
  bool isDataField(std::string_view name) const noexcept;

  // A method as a callable bound to the object.
  Ref<Function> bindMethod(Object& o, std::string_view name) const;
  Dynamic callMethod(Object& o, std::string_view name, Args args = {}) const;

  // Class-wide members, in declaration order. Unknown names throw gx::Error
  // naming the member.
  const std::vector<StaticMember>& staticMembers() const noexcept { return statics_; }
  const StaticMember* findStaticMember(std::string_view name) const noexcept;
  std::vector<std::string> staticFieldNames() const;
  std::vector<std::string> staticMethodNames() const;
  // A static field's value, or a static function as a callable.
  Dynamic getStatic(std::string_view name) const;
  void setStatic(std::string_view name, const Dynamic& v) const;
  Dynamic callStatic(std::string_view name, Args args = {}) const;

 private:
  template <class T>
  friend class ClassBuilder;
  template <class I>
  friend const Class* registerInterface(const std::string& name);
  friend class Registry;

  const Member& member(std::string_view name, bool method) const;
  const StaticMember& staticMember(std::string_view name, bool method) const;
  void addMember(Member m);
  void addStaticMember(StaticMember m);

  std::string name_;
  const Class* base_ = nullptr;
  std::vector<const Class*> interfaces_;
  bool interface_ = false;
  Factory factory_;
  std::function<Ref<Object>()> emptyFactory_;
  std::vector<Member> members_;
  bool dataClass_ = false;
  std::vector<std::string> dataFields_;
  std::vector<StaticMember> statics_;
};

// Reflection on any value: through its class for registered objects, through
// the record's fields for anonymous records, and through the class-wide
// members for a class value (the field and property forms are the same
// there).
Dynamic getProperty(const Dynamic& target, std::string_view name);
void setProperty(const Dynamic& target, std::string_view name, const Dynamic& v);
Dynamic getField(const Dynamic& target, std::string_view name);
void setField(const Dynamic& target, std::string_view name, const Dynamic& v);
Dynamic callMethod(const Dynamic& target, std::string_view name, Args args = {});
bool hasField(const Dynamic& target, std::string_view name);
// The registered class of an object, null otherwise.
const Class* classOf(const Dynamic& v);
template <class T>
const Class* classOf() {
  return ClassSlot<T>::cls;
}

}  // namespace gx
