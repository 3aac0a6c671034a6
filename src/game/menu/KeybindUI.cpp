/*
 * Lets one player rebind four actions and shows the current keys beside the buttons. A row button
 * goes through listenFor(), which records the action and raises waitingForBind; update() then
 * waits for a released key, asks playerHolding() whether another player has it, and passes a free
 * one to bind(). The GamePad in gp is the source of truth: update() reads the labels from it in
 * each frame, so a binding or a reset shows up without further calls. The action constants, the
 * ACTIONS table and the label array in update() share one index order.
 */
#include "game/menu/KeybindUI.h"

#include <array>
#include <string>

#include "game/Translation.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/FlyText.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/util/GamePad.h"
#include "game/util/KeyBinding.h"
#include "game/util/KeyLabel.h"
#include "gx/GxGInput.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace {

using util::GamePad;

// A getter and setter pair, so that update() and bind() can handle the actions by index. The
// RESTART entry goes through the electrocute key's accessors.
struct Action {
  std::string (GamePad::*get)() const;
  void (GamePad::*set)(const std::string&);
};

// In the order of STOP, JUMP, STOPRIGHT, RESTART.
const std::array<Action, 4> ACTIONS = {{
    {&GamePad::getStopKeyName, &GamePad::setStopKey},
    {&GamePad::getJumpKeyName, &GamePad::setJumpKey},
    {&GamePad::getStopRightKeyName, &GamePad::setStopRightKey},
    {&GamePad::getElectrocuteKeyName, &GamePad::setElectrocuteKey},
}};

// A missing translation gives an empty caption.
std::string text(const char* key) {
  return Translation::get(key).value_or("");
}

}  // namespace

// The order matters: rows take their y from the button above, the second column takes its from the
// first, and the labels need finished buttons. With a null pad the panel is still built, but
// update() leaves the labels empty and the row buttons do nothing.
void KeybindUI::construct(const gx::Ref<util::GamePad>& pad) {
  GxSpriteGroup::construct();
  gp = pad;
  waitingForBind = false;
  currentlySetting = STOP;
  btnStop = rowButton("CTRL_STOP", &KeybindUI::onStopBtn, UI::MARGIN, UI::MARGIN);
  btnJump = rowButton("CTRL_JUMP", &KeybindUI::onJumpBtn, UI::MARGIN,
                      btnStop->y + btnStop->get_height() + UI::MARGIN);
  btnStopRight = rowButton("CTRL_STOP_RIGHT", &KeybindUI::onStopRightBtn, UI::MARGIN,
                           btnJump->y + btnJump->get_height() + UI::MARGIN);
  btnRestart = rowButton("CTRL_RESTART", &KeybindUI::onRestartBtn, 160, btnStop->y);
  btnReset = rowButton("CTRL_RESET", &KeybindUI::onResetBtn, btnRestart->x, btnJump->y);
  labelStop = besideLabel(*btnStop);
  labelJump = besideLabel(*btnJump);
  labelStopRight = besideLabel(*btnStopRight);
  labelRestart = besideLabel(*btnRestart);
}

gx::Ref<UIButton> KeybindUI::rowButton(const char* key, void (KeybindUI::*handler)(), double x,
                                       double y) {
  auto button =
      gx::make<UIButton>(0, 0, text(key), gx::delegate([this, handler] { (this->*handler)(); }));
  button->set_x(x);
  add(button);
  button->set_y(y);
  return button;
}

// The label starts without text; update() fills it in.
gx::Ref<UIText> KeybindUI::besideLabel(const UIButton& button) {
  auto label = gx::make<UIText>();
  add(label);
  label->set_x(button.x + button.get_width() + UI::MARGIN);
  label->set_y(button.y + UI::MARGIN + 1);
  return label;
}

void KeybindUI::onStopBtn() {
  listenFor(STOP);
}

void KeybindUI::onJumpBtn() {
  listenFor(JUMP);
}

void KeybindUI::onStopRightBtn() {
  listenFor(STOPRIGHT);
}

void KeybindUI::onRestartBtn() {
  listenFor(RESTART);
}

void KeybindUI::listenFor(std::int32_t action) {
  // While one action waits for its key, other row buttons are ignored, so currentlySetting cannot
  // change in the middle of a binding.
  if (waitingForBind || !gp || gp->hasGamepad()) return;
  startListening();
  currentlySetting = action;
}

gx::Ref<multi::FlyText> KeybindUI::message(const std::string& line, bool immediateFlyAway) {
  auto msg = gx::make<multi::FlyText>(line, nullptr, 0, immediateFlyAway);
  add(msg);
  // Centred on the span of the jump and stop-right rows.
  const double bottom = btnStopRight->y + btnStopRight->get_height();
  // With the jump row at y 30, the lower edge at 70 and a message height of 10, y is 30 + 20 - 5 =
  // 45.
  msg->set_y(btnJump->y + (bottom - btnJump->y) / 2 - msg->get_height() / 2);
  msg->setDuration(0.5, 0.4);
  return msg;
}

void KeybindUI::startListening() {
  waitingForBind = true;
  // This message does not fly away by itself; update() sends it off when a key arrives.
  curMsg = message(text("CTRL_BIND"), false);
}

void KeybindUI::stopListeningForBinds() {
  waitingForBind = false;
}

void KeybindUI::onResetBtn() {
  if (gp) gp->resetControls();
  // A new message is made just when the last one no longer exists, so repeated clicks do not stack
  // copies.
  if (!curResetMsg || !curResetMsg->exists) curResetMsg = message(text("CTRL_RESET_MSG"), true);
}

void KeybindUI::update() {
  GxSpriteGroup::update();
  if (!gp) return;
  const std::array<UIText*, 4> labels = {labelStop.get(), labelJump.get(), labelStopRight.get(),
                                         labelRestart.get()};
  for (std::size_t i = 0; i < ACTIONS.size(); ++i)
    labels[i]->set_text(util::KeyLabel::of((*gp.*ACTIONS[i].get)()));
  if (!waitingForBind) return;
  // Blanks the awaited action's label after the loop has filled it, which marks the row being set.
  labels[static_cast<std::size_t>(currentlySetting)]->set_text("");
  // Binding happens on release. The string is empty when there is no keyboard or nothing was
  // released, and the wait then goes on.
  const std::string key = gx::GxG::keys ? gx::GxG::keys->firstJustReleased() : "";
  // ENTER and ESCAPE drive the menus: they are never bound.
  if (key.empty() || key == "ENTER" || key == "ESCAPE") return;
  // The wait ends before the ownership test, so a refused key also ends it and the row button has
  // to be pressed again.
  waitingForBind = false;
  // A message still flying in cannot leave yet, so it is told to go as soon as it has arrived.
  if (curMsg && curMsg->exists) {
    if (curMsg->doneFlyingIn)
      curMsg->flyAway();
    else
      curMsg->setImmediatelyFlyAway(true);
  }
  // Another player's key is refused: taking it would make one press move
  // two players, and a swap would change that player's keys behind his back.
  if (const std::int32_t owner = playerHolding(key); owner >= 0) {
    if (!curTakenMsg || !curTakenMsg->exists) curTakenMsg = message(takenText(owner), true);
    return;
  }
  bind(key);
}

// Needs a non-null gp, which update() has checked. The player's own index is skipped, because a
// clash among his own actions is settled by the exchange in bind().
std::int32_t KeybindUI::playerHolding(const std::string& key) const {
  const auto& setups = multi::MultiMenu::setups;
  for (std::int32_t i = 0; i < PLAYERS; ++i) {
    if (i == gp->idx) continue;
    const auto slot = static_cast<std::size_t>(i);
    // The lobby's mapping while its players exist, else the keys the lobby
    // would give that player.
    const bool live = slot < setups.size() && setups[slot] && setups[slot]->gp;
    gx::Ref<util::KeyBinding> keys = live ? setups[slot]->gp->keys : util::GamePad::savedKeys(i);
    if (keys && keys->holds(key)) return i;
  }
  return -1;
}

std::string KeybindUI::takenText(std::int32_t player) {
  std::string line = text("CTRL_KEY_TAKEN");
  const std::size_t at = line.find("%s");
  // Players are counted from 1 on screen, so index 0 is shown as "1". A text without "%s" is used
  // unchanged.
  if (at != std::string::npos) line.replace(at, 2, std::to_string(player + 1));
  return line;
}

// With STOP on A and JUMP on B, binding B to STOP first gives JUMP the A and then STOP the B. The
// exchange must come before the final set, which overwrites the old key it reads. Choosing the key
// the action already has exchanges nothing.
void KeybindUI::bind(const std::string& key) {
  const Action& setting = ACTIONS[static_cast<std::size_t>(currentlySetting)];
  for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
    if (static_cast<std::int32_t>(i) == currentlySetting) continue;
    if ((*gp.*ACTIONS[i].get)() == key) {
      // The other action takes over the key being replaced.
      (*gp.*ACTIONS[i].set)((*gp.*setting.get)());
      break;
    }
  }
  (*gp.*setting.set)(key);
}

// Drops the panel's own references before the base class destroys the group; with gp null, a late
// update() returns before it touches the labels.
void KeybindUI::destroy() {
  gp = nullptr;
  btnReset = btnStop = btnJump = btnStopRight = btnRestart = nullptr;
  labelStop = labelJump = labelStopRight = labelRestart = nullptr;
  curMsg = curResetMsg = curTakenMsg = nullptr;
  GxSpriteGroup::destroy();
}

void KeybindUI::registerClass() {
  gx::ClassBuilder<KeybindUI>("menu.KeybindUI")
      .extends<gx::group::GxSpriteGroup>()
      .constructor<gx::Ref<util::GamePad>>({nullptr})
      .field("gp", &KeybindUI::gp)
      .field("btnReset", &KeybindUI::btnReset)
      .field("btnStop", &KeybindUI::btnStop)
      .field("btnJump", &KeybindUI::btnJump)
      .field("btnStopRight", &KeybindUI::btnStopRight)
      .field("btnRestart", &KeybindUI::btnRestart)
      .field("labelStop", &KeybindUI::labelStop)
      .field("labelJump", &KeybindUI::labelJump)
      .field("labelStopRight", &KeybindUI::labelStopRight)
      .field("labelRestart", &KeybindUI::labelRestart)
      .field("curMsg", &KeybindUI::curMsg)
      .field("curResetMsg", &KeybindUI::curResetMsg)
      .field("curTakenMsg", &KeybindUI::curTakenMsg)
      .field("waitingForBind", &KeybindUI::waitingForBind)
      .field("currentlySetting", &KeybindUI::currentlySetting)
      .method("onStopBtn", &KeybindUI::onStopBtn)
      .method("onJumpBtn", &KeybindUI::onJumpBtn)
      .method("onStopRightBtn", &KeybindUI::onStopRightBtn)
      .method("onRestartBtn", &KeybindUI::onRestartBtn)
      .method("onResetBtn", &KeybindUI::onResetBtn)
      .method("startListening", &KeybindUI::startListening)
      .method("stopListeningForBinds", &KeybindUI::stopListeningForBinds);
}

}  // namespace game::menu
