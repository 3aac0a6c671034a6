#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "gx/util/GxRandom.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"

namespace gx::util {

// List helpers that keep the list object and its storage: emptying and
// shortening pop from the end, removals move the last element into the gap.
// Each takes the list by reference, or by pointer where a null list is
// accepted.
class GxArrayUtil {
 public:
  GxArrayUtil() = delete;

  // Empties the list; with recursive, elements that are lists themselves are
  // emptied too. A null list gives null.
  template <class T>
  static std::vector<T>* clearArray(std::vector<T>* list, bool recursive = false) {
    if (!list) return nullptr;
    while (!list->empty()) {
      T element = std::move(list->back());
      list->pop_back();
      if (recursive) clearElement(element);
    }
    return list;
  }
  template <class T>
  static std::vector<T>& clearArray(std::vector<T>& list, bool recursive = false) {
    return *clearArray(&list, recursive);
  }
  static Array* clearArray(Array* list, bool recursive = false) {
    if (list) clearArray(&list->items, recursive);
    return list;
  }

  // Removes the first occurrence of element (by identity for objects), the
  // last element taking its place. An absent element changes nothing.
  template <class T, class E>
  static std::vector<T>& fastSplice(std::vector<T>& list, const E& element) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) swapAndPop(list, static_cast<std::int32_t>(it - list.begin()));
    return list;
  }

  // The index must lie within the list.
  template <class T>
  static std::vector<T>& swapAndPop(std::vector<T>& list, std::int32_t index) {
    std::size_t i = static_cast<std::size_t>(index);
    if (i + 1 != list.size()) list[i] = std::move(list.back());
    list.pop_back();
    return list;
  }

  // Shortens the list; a negative length or one not below the current length
  // changes nothing.
  template <class T>
  static void setLength(std::vector<T>& list, std::int32_t newLength) {
    if (newLength < 0 || static_cast<std::size_t>(newLength) >= list.size()) return;
    while (list.size() > static_cast<std::size_t>(newLength)) list.pop_back();
  }
  template <class T>
  static void setLength(std::vector<T>* list, std::int32_t newLength) {
    if (list) setLength(*list, newLength);
  }

  // A random element as GxRandom::getObject picks it; an empty value (null)
  // for an empty list.
  template <class T>
  static T getRandom(const std::vector<T>& list, std::int32_t startIndex = 0,
                     std::int32_t endIndex = 0) {
    return GxRandom::getObject(list, startIndex, endIndex);
  }

 private:
  template <class T>
  static void clearElement(T& element) {
    if constexpr (std::is_same_v<T, Dynamic>) {
      if (Array* inner = element.asArray()) clearArray(inner, true);
    } else if constexpr (requires { clearArray(&element, true); }) {
      clearArray(&element, true);
    }
  }
};

}  // namespace gx::util
