#include "gx/plugin/TweenManager.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

#include <algorithm>

namespace gx::plugin {

void TweenManager::construct() {
  GxPlugin::construct();
  set_visible(false);
}

void TweenManager::update() {
  std::vector<Ref<tweens::GxTween>> done;
  done.swap(finished_);
  // The length is read anew each step; a tween removed during the pass
  // swaps the last one into its index.
  for (size_t i = 0; i < _tweens.size();) {
    tweens::GxTween* tween = _tweens[i++].get();
    if (!tween->active) continue;
    Ref<tweens::GxTween> keep(tween);  // an update may cancel its own tween
    tween->update();
    if (tween->finished) done.push_back(std::move(keep));
  }
  // Held by reference until the end, so a tween cancelled by an earlier
  // completion still finishes safely.
  for (auto& tween : done) tween->finish();
  done.clear();
  if (finished_.empty()) done.swap(finished_);
}

tweens::GxTween* TweenManager::remove(tweens::GxTween* tween) {
  if (!tween) return nullptr;
  Ref<tweens::GxTween> keep(tween);
  tween->active = false;
  tween->destroy();
  swapRemove(_tweens, tween);
  return tween;
}

void TweenManager::clear() {
  while (!_tweens.empty()) remove(_tweens.front().get());
}

void TweenManager::registerClass() {
  ClassBuilder<TweenManager>("gx.plugin.TweenManager")
      .extends<GxPlugin>()
      .constructor<>()
      .field("_tweens", &TweenManager::_tweens)
      .method("remove", &TweenManager::remove)
      .method("clear", &TweenManager::clear);
}

}  // namespace gx::plugin
