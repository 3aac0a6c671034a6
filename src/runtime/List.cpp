/*
 * Removes by value and prints a linked list, walking it from the front.
 */
#include "runtime/List.h"

namespace gx {

bool List::remove(const Dynamic& v) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (*it == v) {
      items.erase(it);
      // The erased iterator is invalid, so the loop must not advance it.
      return true;
    }
  }
  return false;
}

std::string List::toString() const {
  std::string s = "{";
  bool first = true;
  for (const auto& v : items) {
    if (!first) s += ", ";
    first = false;
    s += v.toString();
  }
  return s + "}";
}

}  // namespace gx
