#pragma once

#include <cstdint>
#include <vector>
#include "game/menu/UIText.h"
#include "game/menu/multi/FlyText.h"

#include "game/menu/Menu.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/PlayerSetup.h"
#include "gx/group/GxGroup.h"

namespace gx {
class GxSprite;
}

namespace gx::input::gamepad {
class GxGamepad;
}
namespace gx::util {
class GxTimer;
}

namespace game::menu::multi {

// The local multiplayer lobby: four player slots on a floor strip. When at
// least two have joined and all who joined are ready, a countdown of flying
// messages runs and the game-mode choice opens. ENTER (on release) or a
// controller's START opens the lobby's own menu and un-readies everybody.
class MultiMenu : public Menu {
  GX_CLASS(MultiMenu, Menu)
 public:
  MultiMenu();
  ~MultiMenu() override;

  // One record per lobby slot, index = slot; empty for single-player play.
  // It outlives the lobby: the levels and the results scene read it.
  static inline std::vector<gx::Ref<PlayerSetup>> setups;
  // The slots of the open lobby, index = slot.
  static inline std::vector<gx::Ref<CharacterSelector>> selectors;
  // The dust of the lobby's characters.
  static inline gx::Ref<gx::group::GxGroup> emitters;

  static void initStatics();
  // Hands a controller no slot uses yet to the first slot without one, in
  // the order 4th, 2nd, 3rd, 1st; a controller in use never moves.
  static void handOverController(const gx::Ref<gx::input::gamepad::GxGamepad>& pad);
  // The default keyboard mapping of a slot, with its saved bindings.
  static gx::Ref<util::GamePad> createGP(std::int32_t idx);

  // loadLast: rebuild the slots from setups (after a match).
  void construct(bool loadLast = false, bool fadeIn = false);
  void create() override;
  void update() override;
  void close() override;
  void destroy() override;

  gx::Ref<CharacterSelector> makeSelector(std::int32_t i, gx::Ref<util::GamePad> gp,
                                          gx::Ref<PlayerSetup> setup);
  void openSubMenu();
  void start(gx::util::GxTimer* timer);
  void fade();
  void count3();
  void count2();
  void count1();
  void cancelCount();

  static void registerClass();

  gx::Ref<UIText> hint;
  gx::Ref<gx::GxSprite> tiles;
  bool closing = false;
  bool countingDown = false;
  gx::Ref<FlyText> curFlyText;
  bool loadLast = false;
  bool fadeIn = false;

 private:
  void buildSlots();
  void checkSubMenuKeys();
  void checkReady();
  void fly(const std::string& message, void (MultiMenu::*next)(), double in, double out,
           bool sound);
};

}  // namespace game::menu::multi
