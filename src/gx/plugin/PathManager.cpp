/*
 * Keeps a list of paths and updates the active ones, leaving inactive ones listed. The list holds
 * references, and clear also resets each path's _inManager flag.
 */
#include "gx/plugin/PathManager.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

#include <algorithm>

namespace gx::plugin {

void PathManager::destroy() {
  clear();
  GxPlugin::destroy();
}

void PathManager::update() {
  for (size_t i = 0; i < _paths.size();) {
    // This reference keeps the path alive if its own update removes it from the list.
    Ref<util::GxPath> path = _paths[i++];
    if (path->active) path->update();
  }
}

void PathManager::add(util::GxPath* path) {
  _paths.emplace_back(path);
}

void PathManager::remove(util::GxPath* path) {
  swapRemove(_paths, path);
}

void PathManager::clear() {
  std::vector<Ref<util::GxPath>> dropped;
  // Swapped out first, so _paths is already empty when the references are released.
  dropped.swap(_paths);
  // Told they are off the list, so a later restart lists them again.
  for (auto& p : dropped) p->_inManager = false;
}

void PathManager::registerClass() {
  ClassBuilder<PathManager>("gx.plugin.PathManager")
      .extends<GxPlugin>()
      .constructor<>()
      .field("_paths", &PathManager::_paths)
      .method("add", &PathManager::add)
      .method("remove", &PathManager::remove)
      .method("clear", &PathManager::clear);
}

}  // namespace gx::plugin
