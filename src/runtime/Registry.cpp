/*
 * Owns the class and enum types in two maps by name, and creates objects from a class name. The
 * single registry is built on the first instance() call. Registration throws on a duplicate name,
 * while lookups hand out raw pointers that the maps still own.
 */
#include "runtime/Registry.h"
#include "runtime/ClassBuilder.h"

namespace gx {

Registry& Registry::instance() {
  static Registry r;
  return r;
}

Class* Registry::declareClass(const std::string& name) {
  if (classes_.count(name)) throw Error("Class " + name + " is registered twice");
  auto& slot = classes_[name];
  // The entry lives behind a unique_ptr, so the returned pointer stays valid as more names are
  // added.
  slot = std::make_unique<Class>(name);
  return slot.get();
}

const EnumType* Registry::registerEnum(const std::string& name,
                                       std::vector<std::string> constructors) {
  if (enums_.count(name)) throw Error("Enum " + name + " is registered twice");
  auto& slot = enums_[name];
  slot = std::make_unique<EnumType>(name, std::move(constructors));
  return slot.get();
}

const Class* Registry::findClass(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const EnumType* Registry::findEnum(std::string_view name) const {
  auto it = enums_.find(name);
  return it == enums_.end() ? nullptr : it->second.get();
}

Ref<Object> Registry::create(std::string_view name, Args args) const {
  const Class* c = findClass(name);
  if (!c) throw Error("Class not found " + std::string(name));
  return c->create(args);
}

std::vector<const Class*> Registry::classes() const {
  std::vector<const Class*> out;
  // The map iterates by name, so the result is sorted by name, not by registration order.
  for (const auto& [n, c] : classes_) out.push_back(c.get());
  return out;
}

}  // namespace gx
