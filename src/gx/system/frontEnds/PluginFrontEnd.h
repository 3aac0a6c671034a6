#pragma once

#include <cstdint>
#include <vector>

#include "gx/plugin/GxPlugin.h"
#include "gx/util/GxStringUtil.h"
#include "runtime/Class.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The engine's plugins: objects outside any state that survive state
// switches and that the frame loop updates and draws around the current
// state. Made with the path, timer and tween managers listed.
class PluginFrontEnd : public Object {
  GX_CLASS(PluginFrontEnd, Object)
 public:
  void construct();

  // Appends the plugin unless one of the same short class name is listed;
  // returns it either way.
  template <class T>
  Ref<T> add(const Ref<T>& plugin) {
    addUnique(list, plugin);
    return plugin;
  }
  // The first listed plugin that is an instance of the class, or null.
  plugin::GxPlugin* get(const Class* type) const;
  // Takes out the occurrence nearest the end; never destroys it.
  Ref<plugin::GxPlugin> remove(const Ref<plugin::GxPlugin>& plugin);
  // Takes out every instance of the class; true when one was removed.
  bool removeType(const Class* type);

  // Walks by index, re-reading the length: a plugin appended by another's
  // update is updated in the same walk.
  void update();
  void draw();
  void onStateSwitch();
  void onResize(std::int32_t width, std::int32_t height);

  // The list logic shared with the input front end: duplicates are refused
  // by short class name alone, even across packages.
  template <class L, class T>
  static void addUnique(std::vector<Ref<L>>& to, const Ref<T>& item) {
    if (!item) return;
    const std::string name = util::GxStringUtil::getClassName(item.get(), true);
    for (const Ref<L>& listed : to)
      if (util::GxStringUtil::getClassName(listed.get(), true) == name) return;
    to.push_back(item);
  }

  static void registerClass();

  std::vector<Ref<plugin::GxPlugin>> list;
};

}  // namespace gx::system::frontEnds
