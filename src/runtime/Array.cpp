/*
 * Index access where a read outside the list gives null and leaves it unchanged, while a write may
 * grow it.
 */
#include "runtime/Array.h"

#include "runtime/Num.h"

namespace gx {

Dynamic Array::get(int i) const {
  if (i < 0 || i >= length()) return Dynamic();
  return items[static_cast<size_t>(i)];
}

void Array::set(int i, const Dynamic& v) {
  if (i < 0) throw Error("Array index out of range: " + gx::formatInt(i));
  // Setting index 5 of a two-item list makes its length 6.
  if (i >= length()) items.resize(static_cast<size_t>(i) + 1);
  items[static_cast<size_t>(i)] = v;
}

std::string Array::toString() const {
  std::string s = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) s += ",";
    s += items[i].toString();
  }
  return s + "]";
}

}  // namespace gx
