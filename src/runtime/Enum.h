#pragma once

#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A registered enum type: its full dotted name and its constructors in order.
class EnumType {
 public:
  EnumType(std::string name, std::vector<std::string> constructors);
  const std::string& name() const noexcept { return name_; }
  const std::vector<std::string>& constructors() const noexcept { return constructors_; }
  // Index of a constructor, -1 when the enum has none of that name.
  int indexOf(std::string_view constructor) const;

 private:
  std::string name_;
  std::vector<std::string> constructors_;
};

// One value of an enum type: a constructor and its arguments.
class EnumValue : public Object {
 public:
  EnumValue(const EnumType* type, int index, std::vector<Dynamic> args = {});
  const EnumType* type() const noexcept { return type_; }
  int index() const noexcept { return index_; }
  const std::string& constructorName() const { return type_->constructors()[index_]; }
  const std::vector<Dynamic>& args() const noexcept { return args_; }
  bool equals(const EnumValue& o) const;
  std::string toString() const override;

 private:
  const EnumType* type_;
  int index_;
  std::vector<Dynamic> args_;
};

}  // namespace gx
