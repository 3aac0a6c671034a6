#pragma once

#include "gx/GxSprite.h"
#include "gx/tweens/GxTween.h"

namespace game::ent {

// The full-screen darkness laid over a level's backdrop. Only its alpha
// changes: at rest 0 (0.58 in a dark level), darkened 0.44 (0.7) when the
// time is about to run out. Every change but lightenNow is a cubic ease-out
// tween; the overlay keeps its last tween and decides from it whether a
// request is honoured.
class Darkness : public gx::GxSprite {
  GX_CLASS(Darkness, gx::GxSprite)
 public:
  void construct();
  void destroy() override;

  void tweenCB_alpha(double value) { set_alpha(value); }
  // Dark level: rest at 0.58, eased there in 0.33 s.
  void makeSuperDark();
  // To the darkened level over duration seconds; ignored while a tween
  // runs.
  void darken(double duration);
  // To the rest level over duration seconds; ignored when no tween was ever
  // started, unless forced.
  void lighten(double duration = 0.4, bool force = false);
  // No longer a dark level; eased to 0 in 0.4 s.
  void superLighten();
  // To the rest level at once.
  void lightenNow();

  static void registerClass();

  bool superDark = false;
  gx::Ref<gx::tweens::GxTween> tween;

 private:
  bool tweenRunning() const;
  void cancelTween();
  void tweenTo(double target, double duration);
};

}  // namespace game::ent
