#pragma once

#include <cstdint>

#include "game/menu/Menu.h"
#include "game/menu/ScrollIcon.h"
#include "gx/GxObject.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"

namespace game::menu {

// The screen between the level intro and play: the level's name, a help
// line and, in single player, a blinking hint while the player pans a free
// camera over the frozen level. A start request glides the camera back,
// fades the screen out and starts play with the cameras on their players.
class PreLevelMenu : public Menu {
  GX_CLASS(PreLevelMenu, Menu)
 public:
  static constexpr double ACCELERATION = 900;
  static constexpr double START_SPEED = 100;
  static constexpr double MAX_SPEED = 1600;
  static constexpr double DRAG = 1200;
  static constexpr double RETURN_TIME = 0.28;
  static constexpr double TOP_MARGIN = 0.65;
  static constexpr double PULL_BACK = 0.33;

  void construct(std::uint32_t bgColor = 0);
  void update() override;
  void create() override;
  void close() override;
  void destroy() override;

  void tweenCB_scrollIconAlpha(double value);
  void tweenCB_camObjectX(double value);
  void tweenCB_camObjectY(double value);
  void focusOnBoss();

  static void registerClass();

  gx::Ref<gx::GxObject> camObject;
  gx::Ref<gx::util::GxPoint> backupScroll;
  bool tweening = false;
  gx::Ref<ScrollIcon> scrollIcon;
  gx::Ref<gx::tweens::GxTween> scrollIconTween;
  bool scrollIconHidden = false;

 private:
  void thawTimers();
  bool timersFrozen = false;
  void addTitle();
  void startBlinking();
  void onBlink(gx::tweens::GxTween* tween);
  void fadeOutHint(double duration, double (*ease)(double));
  bool cameraMoved() const;
  bool startRequested() const;
  void start();
  void pan();
  void keepNearLevel();
};

}  // namespace game::menu
