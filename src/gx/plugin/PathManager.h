#pragma once

#include <vector>

#include "gx/plugin/GxPlugin.h"
#include "gx/util/GxPath.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {

// Holds the running paths and advances the active ones once per frame.
class PathManager : public GxPlugin {
  GX_CLASS(PathManager, GxPlugin)
 public:
  void construct() { GxPlugin::construct(); }

  void destroy() override;
  void update() override;
  // Drops every path without stopping it or its object.
  void onStateSwitch() override { clear(); }

  void add(util::GxPath* path);
  // Swap-remove: the last path takes the freed index.
  void remove(util::GxPath* path);
  void clear();
  int count() const { return static_cast<int>(_paths.size()); }

  static void registerClass();

  std::vector<Ref<util::GxPath>> _paths;
};

}  // namespace gx::plugin
