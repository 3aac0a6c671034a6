#pragma once

#include <list>
#include <string>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A linked list of dynamic values, shared by reference: cheap insertion at
// both ends and removal while iterating.
class List : public Object {
 public:
  // Appends at the end.
  void add(const Dynamic& v) { items.push_back(v); }
  // Inserts at the front.
  void push(const Dynamic& v) { items.push_front(v); }
  // Removes the first element equal to v; false when there is none.
  bool remove(const Dynamic& v);
  int length() const { return static_cast<int>(items.size()); }
  std::string toString() const override;

  std::list<Dynamic> items;
};

}  // namespace gx
