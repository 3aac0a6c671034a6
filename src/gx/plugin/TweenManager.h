#pragma once

#include <vector>

#include "gx/plugin/GxPlugin.h"
#include "gx/tweens/GxTween.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {

// Owns every listed tween and advances them once per frame; completions run
// after all tweens have advanced.
class TweenManager : public GxPlugin {
  GX_CLASS(TweenManager, GxPlugin)
 public:
  void construct();

  void update() override;
  // Every tween is deactivated and destroyed.
  void onStateSwitch() override { clear(); }

  // Appends (no duplicate check) and, when asked, starts the tween.
  template <class T>
  Ref<T> add(Ref<T> tween, bool start = false) {
    if (!tween) return tween;
    _tweens.emplace_back(tween.get());
    if (start) tween->start();
    return tween;
  }
  // Deactivates and destroys the tween, and swap-removes it when listed.
  tweens::GxTween* remove(tweens::GxTween* tween);
  void clear();
  int count() const { return static_cast<int>(_tweens.size()); }

  static void registerClass();

  std::vector<Ref<tweens::GxTween>> _tweens;

 private:
  // Reused between passes so that finishing costs no allocation per frame.
  std::vector<Ref<tweens::GxTween>> finished_;
};

}  // namespace gx::plugin
