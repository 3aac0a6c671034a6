#pragma once

#include <cstdint>
#include <string>

#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/FlyText.h"
#include "game/util/GamePad.h"
#include "gx/group/GxSpriteGroup.h"

namespace game::menu {

// One player's key binding panel: a button per action (stop, jump, stop
// right, restart) with the bound key's name beside it, and Reset. A row's
// button waits for the next released key and binds it; a key already bound
// to another action is exchanged with it, so no key is bound twice. A key of
// another player is refused with a message naming that player. ENTER and
// ESCAPE are never bound. A player with a controller cannot rebind. Every
// change is saved by the player's GamePad at once.
class KeybindUI : public gx::group::GxSpriteGroup {
  GX_CLASS(KeybindUI, gx::group::GxSpriteGroup)
 public:
  static constexpr std::int32_t STOP = 0;
  static constexpr std::int32_t JUMP = 1;
  static constexpr std::int32_t STOPRIGHT = 2;
  static constexpr std::int32_t RESTART = 3;
  // Player indices whose keys a binding must not take.
  static constexpr std::int32_t PLAYERS = 4;

  void construct(const gx::Ref<util::GamePad>& gp = nullptr);
  void update() override;
  void destroy() override;

  void onStopBtn();
  void onJumpBtn();
  void onStopRightBtn();
  void onRestartBtn();
  void onResetBtn();
  void startListening();
  void stopListeningForBinds();

  static void registerClass();

  gx::Ref<util::GamePad> gp;
  gx::Ref<UIButton> btnReset;
  gx::Ref<UIButton> btnStop;
  gx::Ref<UIButton> btnJump;
  gx::Ref<UIButton> btnStopRight;
  gx::Ref<UIButton> btnRestart;
  gx::Ref<UIText> labelStop;
  gx::Ref<UIText> labelJump;
  gx::Ref<UIText> labelStopRight;
  gx::Ref<UIText> labelRestart;
  gx::Ref<multi::FlyText> curMsg;
  gx::Ref<multi::FlyText> curResetMsg;
  // The message refusing another player's key.
  gx::Ref<multi::FlyText> curTakenMsg;
  bool waitingForBind = false;
  std::int32_t currentlySetting = STOP;

 private:
  gx::Ref<UIButton> rowButton(const char* key, void (KeybindUI::*handler)(), double x, double y);
  gx::Ref<UIText> besideLabel(const UIButton& button);
  void listenFor(std::int32_t action);
  gx::Ref<multi::FlyText> message(const std::string& line, bool immediateFlyAway);
  void bind(const std::string& key);
  // The other player index that has the key, or -1.
  std::int32_t playerHolding(const std::string& key) const;
  static std::string takenText(std::int32_t player);
};

}  // namespace game::menu
