#pragma once

#include <vector>

#include "gx/interfaces/IGxInput.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The engine's input managers (keyboard, mouse, game controllers) in one
// list, through which the frame loop and the focus handlers reach them all.
// Every listed object implements IGxInput.
class InputFrontEnd : public Object {
  GX_CLASS(InputFrontEnd, Object)
 public:
  void construct() {}

  // Appends the input unless one of the same short class name is listed;
  // returns it either way.
  template <class T>
  Ref<T> add(const Ref<T>& input) {
    static_assert(std::is_base_of_v<interfaces::IGxInput, T>);
    PluginFrontEnd::addUnique(list, input);
    return input;
  }
  // Puts newInput in oldInput's place; null (and no change) when oldInput is
  // not listed. oldInput is not destroyed.
  template <class T>
  Ref<T> replace(const Ref<T>& oldInput, const Ref<T>& newInput) {
    static_assert(std::is_base_of_v<interfaces::IGxInput, T>);
    for (Ref<Object>& listed : list) {
      if (listed.get() == oldInput.get()) {
        listed = newInput;
        return newInput;
      }
    }
    return nullptr;
  }

  void reset();
  void update();
  void onFocus();
  void onFocusLost();
  // Destroys every input; they stay listed.
  void destroy();

  static interfaces::IGxInput* asInput(Object* listed) {
    return dynamic_cast<interfaces::IGxInput*>(listed);
  }

  static void registerClass();

  std::vector<Ref<Object>> list;

 private:
  template <class F>
  void each(F call) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Ref<Object> keep = list[i];
      if (interfaces::IGxInput* input = asInput(keep.get())) call(*input);
    }
  }
};

}  // namespace gx::system::frontEnds
