#pragma once

#include <cstdint>

#include "game/menu/LvlGfx.h"
#include "game/menu/Menu.h"
#include "game/menu/SlideText.h"
#include "game/menu/UIButton.h"

namespace game::menu {

// Shown when a level is finished, over the level that goes on running: the
// level's icon between REPLAY and NEXT_LEVEL, SELECT_LEVEL below. A first
// completion slides LEVEL_COMPLETE in, raises the saved total by one and
// turns the gem green. It decides what follows: the next level, the wrap of
// a race or marathon, the level selection or the end screen.
class PortalMenu : public Menu {
  GX_CLASS(PortalMenu, Menu)
 public:
  void construct(bool skipEffects = false);
  void update() override;
  void create() override;
  void close() override;

  void onRedo();
  void onNext();
  void onLvlSelect();
  void goToNext();
  void preTransition();
  void addCompleteGem();

  static void registerClass();

  gx::Ref<LvlGfx> lvlGfx;
  gx::Ref<UIButton> redo;
  gx::Ref<UIButton> next;
  gx::Ref<UIButton> lvlSelect;
  gx::Ref<SlideText> slideText;
  bool skipEffects = false;
  bool darknessSet = false;
  double yOffset = 15;

 private:
  void flashCameras();
  void addButtons();
  void liftDarknessOnce();
  void toLevelSelection();
  // The level a race or marathon plays after the last of the list.
  static gx::Ref<LvlData> wrapLevel();
};

}  // namespace game::menu
