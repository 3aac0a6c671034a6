#pragma once

#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"

namespace gx {

// A growable list of dynamic values, shared by reference. Reading past the end
// gives null; writing past the end extends the list with nulls.
class Array : public Object {
 public:
  Array() = default;
  explicit Array(std::vector<Dynamic> v) : items(std::move(v)) {}

  int length() const { return static_cast<int>(items.size()); }
  Dynamic get(int i) const;
  void set(int i, const Dynamic& v);
  void push(const Dynamic& v) { items.push_back(v); }
  std::string toString() const override;

  std::vector<Dynamic> items;
};

template <class T>
struct Convert<std::vector<T>> {
  static Dynamic to(const std::vector<T>& v) {
    auto a = make<Array>();
    a->items.reserve(v.size());
    for (const auto& e : v) a->items.push_back(Convert<T>::to(e));
    return Dynamic(a);
  }
  static std::vector<T> from(const Dynamic& d) {
    std::vector<T> out;
    if (d.isNull()) return out;
    Array* a = d.asArray();
    if (!a) throwTypeMismatch(d, "Array");
    out.reserve(a->items.size());
    for (const auto& e : a->items) out.push_back(Convert<T>::from(e));
    return out;
  }
};

}  // namespace gx
