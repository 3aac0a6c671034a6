#pragma once

#include "gx/GxSprite.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxTimer.h"

namespace game::ent::mortar {

// Where an aimed shell will land: fades in over 0.1 s, shows until 0.7 s,
// fades out over 0.2 s and then takes itself out of the play state.
class MortarMarker : public gx::GxSprite {
  GX_CLASS(MortarMarker, gx::GxSprite)
 public:
  // Centred on (X, Y) in whole pixels.
  void construct(double X, double Y);
  void destroy() override;
  void update() override;
  void tweenCB_alpha(double value) { set_alpha(value); }

  static void registerClass();

  bool disappearing = false;

 private:
  void fadeOut(gx::util::GxTimer*);
  void cancelTimers();

  gx::Ref<gx::tweens::GxTween> tween;
  gx::Ref<gx::util::GxTimer> timer;
};

}  // namespace game::ent::mortar
