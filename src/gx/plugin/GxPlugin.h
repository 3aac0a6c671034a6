#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gx/GxBasic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {

// Base of the objects on the engine's plugin list: updated once per frame
// before the current state and told when the game switches states.
class GxPlugin : public GxBasic {
  GX_CLASS(GxPlugin, GxBasic)
 public:
  void construct() { GxBasic::construct(); }

  virtual void onStateSwitch() {}
  // Deliberately not virtual: no plugin reacts to a resize.
  void onResize(std::int32_t width, std::int32_t height) {}

  static void registerClass();

 protected:
  // Removes the first occurrence of item by moving the last entry into its
  // index (order is not kept); returns it, or null when it was not listed.
  template <class T>
  static Ref<T> swapRemove(std::vector<Ref<T>>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return nullptr;
    Ref<T> removed = std::move(*it);
    *it = std::move(list.back());
    list.pop_back();
    return removed;
  }
};

}  // namespace gx::plugin
