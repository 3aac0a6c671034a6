#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Enum.h"

namespace gx {

// The one registry of classes and enum types by full dotted name. Classes are
// registered explicitly at start-up (never by static initialisers), and
// creation by name is closed: only registered names can be created from
// outside data such as level files, save files or manifests.
class Registry {
 public:
  static Registry& instance();

  // Creates the class entry; a name can be registered once.
  Class* declareClass(const std::string& name);
  const EnumType* registerEnum(const std::string& name, std::vector<std::string> constructors);

  // Lookups give null for unknown names.
  const Class* findClass(std::string_view name) const;
  const EnumType* findEnum(std::string_view name) const;

  // Creation by name, refused for unregistered names.
  Ref<Object> create(std::string_view name, Args args = {}) const;

  std::vector<const Class*> classes() const;

 private:
  Registry() = default;
  std::map<std::string, std::unique_ptr<Class>, std::less<>> classes_;
  std::map<std::string, std::unique_ptr<EnumType>, std::less<>> enums_;
};

}  // namespace gx
