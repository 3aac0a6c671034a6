#pragma once

#include "gx/GxState.h"
#include "gx/util/GxTimer.h"

namespace gx {
class GxSprite;
}

namespace game {

// The maker's splash: two colour bands, the two halves of the title sliding
// in from the sides and the robot rising from below, the robot's cheer, then
// the menus. It reads no input.
class NinebellGamesPreloaderState : public gx::GxState {
  GX_CLASS(NinebellGamesPreloaderState, gx::GxState)
 public:
  NinebellGamesPreloaderState();
  ~NinebellGamesPreloaderState() override;

  // Seconds from create to the entry tweens.
  static constexpr double OFFSET = 0.25;
  // Seconds of each entry tween; four times it runs from the tweens' start
  // to the switch to the menus.
  static constexpr double DURATION = 0.75;
  // Seconds from the tweens' start to the cheer.
  static constexpr double ANIM_CUE = 1.0;
  static double EASE(double t);

  void construct() { GxState::construct(0); }
  void create() override;
  void destroy() override;
  void animateRobot(gx::util::GxTimer* timer);

  static void registerClass();

  gx::Ref<gx::GxSprite> t1;
  gx::Ref<gx::GxSprite> t2;
  gx::Ref<gx::GxSprite> robot;

 private:
  void enter(gx::util::GxTimer* timer);
  gx::Ref<gx::GxSprite> addTitle(const char* graphic);
};

}  // namespace game
