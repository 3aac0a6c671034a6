#pragma once

#include <cstddef>
#include <vector>

#include "platform/BitmapData.h"
#include "runtime/Ref.h"

namespace gx::util {

// Release helpers that accept null and always return null, so that a field is
// released and cleared in one assignment:
//   velocity = GxDestroyUtil::put(velocity);
class GxDestroyUtil {
 public:
  GxDestroyUtil() = delete;

  // Frees a bitmap's pixels when it is not null (disposing twice is harmless).
  static std::nullptr_t dispose(platform::BitmapData* bitmap) {
    if (bitmap) bitmap->dispose();
    return nullptr;
  }
  static std::nullptr_t dispose(const Ref<platform::BitmapData>& bitmap) {
    return dispose(bitmap.get());
  }

  // Calls destroy() of a destroyable object when it is not null.
  template <class T>
  static std::nullptr_t destroy(T* object) {
    if (object) object->destroy();
    return nullptr;
  }
  template <class T>
  static std::nullptr_t destroy(const Ref<T>& object) {
    return destroy(object.get());
  }

  // Empties the list from the last element to the first, destroying each
  // element that is not null. The list object itself stays.
  template <class T>
  static std::nullptr_t destroyArray(std::vector<T>* list) {
    if (!list) return nullptr;
    while (!list->empty()) {
      T element = std::move(list->back());
      list->pop_back();
      destroy(element);
    }
    return nullptr;
  }
  template <class T>
  static std::nullptr_t destroyArray(std::vector<T>& list) {
    return destroyArray(&list);
  }

  // Calls put() of a pooled object when it is not null.
  template <class T>
  static std::nullptr_t put(T* object) {
    if (object) object->put();
    return nullptr;
  }
  template <class T>
  static std::nullptr_t put(const Ref<T>& object) {
    return put(object.get());
  }

  // Empties the list from the last element to the first, putting each element
  // that is not null back into its pool.
  template <class T>
  static std::nullptr_t putArray(std::vector<T>* list) {
    if (!list) return nullptr;
    while (!list->empty()) {
      T element = std::move(list->back());
      list->pop_back();
      put(element);
    }
    return nullptr;
  }
  template <class T>
  static std::nullptr_t putArray(std::vector<T>& list) {
    return putArray(&list);
  }
};

}  // namespace gx::util
