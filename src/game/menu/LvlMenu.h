#pragma once

#include "game/menu/Button.h"
#include "game/menu/Menu.h"
#include "gx/tweens/GxTween.h"

namespace game::menu {

// The level selection: five pages of sixteen level icons stacked one screen
// height apart, the camera scrolling between them; "<-", "->" and BACK stay
// on the screen. Picking a level stores it in Reg::curLvl and starts it.
class LvlMenu : public Menu {
  GX_CLASS(LvlMenu, Menu)
 public:
  static constexpr int PAGE_SIZE = 16;
  static constexpr int ROW_SIZE = 8;
  static constexpr double ROW_STEP = 42;

  // With neither multiplayer flag the joined players are forgotten.
  void construct(bool isMultiSelectContext = false, bool isMultiInGameContext = false,
                 bool isInGame = false);
  void create() override;
  void destroy() override;

  void onLvl();
  void onNext();
  void onPrev();
  void onBack();

  static void registerClass();

  gx::Ref<Button> prev;
  gx::Ref<Button> next;
  gx::Ref<Button> back;
  double maxScrollY = 0;
  bool isMultiSelectContext = false;
  bool isMultiInGameContext = false;
  bool isInGame = false;
  gx::Ref<gx::tweens::GxTween> curTween;

 private:
  void addIcons();
  void addControls();
  void showSavedPage();
  void scrollTo(double target, double duration);
  // The fixed controls (and the cursor) go with the page (1) or stay on
  // the screen (0), keeping where they are seen now.
  void pinControls(double scrollFactorY, double shift, bool withCursor);
};

}  // namespace game::menu
