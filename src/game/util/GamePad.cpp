/*
 * Answers whether a player is pressing an action, from the keyboard, a controller or both. Each
 * action method fills an Action and hands it to query(), which picks the source by hasController
 * and isSinglePlayer; the methods that take a pad go straight to padQuery(). The keys live in a
 * KeyBinding that two mappings may share, so a rebinding through one shows in the other.
 * setGamepad() switches a controller on, and checkController() has to be called after an unplug
 * before a lobby player's keys answer again.
 */
#include "game/util/GamePad.h"

#include "game/Reg.h"
#include "game/util/QBGamePad.h"
#include "gx/GxGInput.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

void GamePad::construct(std::int32_t index, const std::string& stop, const std::string& jump,
                        const std::string& stopRight, const std::string& electrocute) {
  idx = index;
  keys = gx::make<KeyBinding>(index, stop, jump, stopRight, electrocute);
  isSinglePlayer = false;
  hasController = false;
  // Works on the binding made above, so it has to come last; forPlayer() may swap that binding
  // afterwards.
  load();
}

// The order is the one construct() takes: stop, jump, stop right, electrocute. Index 0 gives A, W,
// D, S. Callers pick the entries by position, so a row must not be reordered.
std::array<std::string, 4> GamePad::defaultKeys(std::int32_t index) {
  switch (index) {
    case 0:
      return {"A", "W", "D", "S"};
    case 1:
      return {"H", "U", "K", "J"};
    case 2:
      return {"LEFT", "UP", "RIGHT", "DOWN"};
    default:
      return {"NUMPADFOUR", "NUMPADEIGHT", "NUMPADSIX", "NUMPADFIVE"};
  }
}

gx::Ref<GamePad> GamePad::forPlayer(std::int32_t index) {
  const auto defaults = defaultKeys(index);
  auto pad = gx::make<GamePad>(index, defaults[0], defaults[1], defaults[2], defaults[3]);
  // Two objects saving one entry would each overwrite the other's rebinding
  // with the keys it still holds.
  const GamePad* single = Reg::singlePlayerGP.get();
  // The pad's freshly loaded binding is dropped for the shared one, so both objects hold the same
  // keys and a save through either includes changes made through the other.
  if (single && single->keys && single->keys->idx == index) pad->keys = single->keys;
  return pad;
}

gx::Ref<KeyBinding> GamePad::savedKeys(std::int32_t index) {
  const auto defaults = defaultKeys(index);
  auto keys = gx::make<KeyBinding>(index, defaults[0], defaults[1], defaults[2], defaults[3]);
  keys->peek();
  return keys;
}

void GamePad::load() {
  keys->load();
}

bool GamePad::save() {
  return keys->save();
}

// One action query: the controller predicate, the keyboard state, the key
// field it reads and the key only the single player's mapping adds.
struct GamePad::Action {
  bool (*predicate)(GxGamepad*);
  bool justPressed;
  // A pointer to the KeyBinding member, so that one query() serves all four keys and reads the
  // name at the time of the call; a rebinding takes effect at once.
  std::string KeyBinding::*key;
  const char* singlePlayerKey;
};

namespace {

// True when any one of the keys matches; without a keyboard object the answer is false.
bool keyboard(bool justPressed, const std::vector<std::string>& keys) {
  const auto* board = gx::GxG::keys.get();
  if (!board) return false;
  return justPressed ? board->anyJustPressed(keys) : board->anyPressed(keys);
}

GamePad::GxGamepad* lastActivePad() {
  return gx::GxG::gamepads ? gx::GxG::gamepads->lastActive.get() : nullptr;
}

}  // namespace

bool GamePad::query(const Action& action) const {
  // A bound controller shuts the keyboard out, and justPressed has no effect on this path. For the
  // single player getGP() still swaps in the last active controller.
  if (hasController) {
    GxGamepad* pad = getGP(gp.get());
    return pad && action.predicate(pad);
  }
  if (!isSinglePlayer) return keyboard(action.justPressed, {keys.get()->*action.key});
  // With stopKey "A", pressedStop() tests A or LEFT and then the last active controller. That last
  // part ignores justPressed too, so a held stop button can answer a just-pressed query on every
  // step.
  return keyboard(action.justPressed, {keys.get()->*action.key, action.singlePlayerKey}) ||
         padQuery(gp.get(), action.predicate);
}

// Resolves the pad first, so the predicate is never called with null.
bool GamePad::padQuery(GxGamepad* pad, bool (*predicate)(GxGamepad*)) const {
  GxGamepad* p = getGP(pad);
  return p && predicate(p);
}

// isSinglePlayer decides alone: when it is set, the pad passed in is ignored, even a non-null one.
GamePad::GxGamepad* GamePad::getGP(GxGamepad* pad) const {
  return isSinglePlayer ? lastActivePad() : pad;
}

bool GamePad::pressedStop() const {
  return query({&QBGamePad::btnStopLeft, false, &KeyBinding::stopKey, "LEFT"});
}
bool GamePad::pressedRightStop() const {
  return query({&QBGamePad::btnStopRight, false, &KeyBinding::stopRightKey, "RIGHT"});
}
bool GamePad::justPressedStop() const {
  return query({&QBGamePad::btnStopLeft, true, &KeyBinding::stopKey, "LEFT"});
}
bool GamePad::justPressedRightStop() const {
  return query({&QBGamePad::btnStopRight, true, &KeyBinding::stopRightKey, "RIGHT"});
}
bool GamePad::justPressedJump() const {
  return query({&QBGamePad::btnJump, true, &KeyBinding::jumpKey, "UP"});
}
bool GamePad::justPressedElectrocute() const {
  return query({&QBGamePad::restartBtn, true, &KeyBinding::electrocuteKey, "DOWN"});
}

bool GamePad::gpStopLeft(GxGamepad* pad) const {
  return padQuery(pad, &QBGamePad::btnStopLeft);
}
bool GamePad::gpStopRight(GxGamepad* pad) const {
  return padQuery(pad, &QBGamePad::btnStopRight);
}
bool GamePad::gpJump(GxGamepad* pad) const {
  return padQuery(pad, &QBGamePad::btnJump);
}
bool GamePad::gpRestart(GxGamepad* pad) const {
  return padQuery(pad, &QBGamePad::restartBtn);
}

// The choice follows hasController alone, so a single player using the last active controller
// without binding it still sees key names.
std::string GamePad::getStopKeyName() const {
  return hasController ? "LEFT" : keys->stopKey;
}
std::string GamePad::getJumpKeyName() const {
  return hasController ? "ABXY" : keys->jumpKey;
}
std::string GamePad::getStopRightKeyName() const {
  return hasController ? "RIGHT" : keys->stopRightKey;
}
std::string GamePad::getElectrocuteKeyName() const {
  return hasController ? "DOWN" : keys->electrocuteKey;
}

// Unlike the setKey() accessors, these setters save after the change. The result of save() is
// dropped, and the new key stays in use whatever it was.
void GamePad::setStopKey(const std::string& key) {
  keys->stopKey = key;
  save();
}
void GamePad::setJumpKey(const std::string& key) {
  keys->jumpKey = key;
  save();
}
void GamePad::setStopRightKey(const std::string& key) {
  keys->stopRightKey = key;
  save();
}
void GamePad::setElectrocuteKey(const std::string& key) {
  keys->electrocuteKey = key;
  save();
}

void GamePad::resetControls() {
  keys->reset();
}

void GamePad::setGamepad(const gx::Ref<GxGamepad>& pad) {
  // The connected flag is not read here, so a pad already unplugged counts as bound until the next
  // checkController().
  gp = pad;
  hasController = static_cast<bool>(pad);
}

std::int32_t GamePad::getControllerID() const {
  // Testing gp alone would not do: checkController() leaves it set after an unplug, when the
  // answer must be -1.
  return hasController && gp ? gp->id : -1;
}

void GamePad::checkController() {
  // One way only: a controller plugged back in is not taken up again until setGamepad() is called
  // with it.
  if (hasController && gp && !gp->connected) hasController = false;
}

void GamePad::registerClass() {
  // The eight key names appear as properties of the pad, but they read and write the KeyBinding in
  // keys, without saving.
  gx::ClassBuilder<GamePad>("util.GamePad")
      .constructor<std::int32_t, std::string, std::string, std::string, std::string>()
      .field("idx", &GamePad::idx)
      .field("isSinglePlayer", &GamePad::isSinglePlayer)
      .accessor("defaultStopKey", &GamePad::key<&KeyBinding::defaultStopKey>,
                &GamePad::setKey<&KeyBinding::defaultStopKey>)
      .accessor("defaultJumpKey", &GamePad::key<&KeyBinding::defaultJumpKey>,
                &GamePad::setKey<&KeyBinding::defaultJumpKey>)
      .accessor("defaultStopRightKey", &GamePad::key<&KeyBinding::defaultStopRightKey>,
                &GamePad::setKey<&KeyBinding::defaultStopRightKey>)
      .accessor("defaultElectrocuteKey", &GamePad::key<&KeyBinding::defaultElectrocuteKey>,
                &GamePad::setKey<&KeyBinding::defaultElectrocuteKey>)
      .accessor("stopKey", &GamePad::key<&KeyBinding::stopKey>,
                &GamePad::setKey<&KeyBinding::stopKey>)
      .accessor("jumpKey", &GamePad::key<&KeyBinding::jumpKey>,
                &GamePad::setKey<&KeyBinding::jumpKey>)
      .accessor("stopRightKey", &GamePad::key<&KeyBinding::stopRightKey>,
                &GamePad::setKey<&KeyBinding::stopRightKey>)
      .accessor("electrocuteKey", &GamePad::key<&KeyBinding::electrocuteKey>,
                &GamePad::setKey<&KeyBinding::electrocuteKey>)
      .field("keys", &GamePad::keys)
      .field("hasController", &GamePad::hasController)
      .field("gp", &GamePad::gp)
      .method("load", &GamePad::load)
      .method("save", &GamePad::save)
      .method("pressedStop", &GamePad::pressedStop)
      .method("pressedRightStop", &GamePad::pressedRightStop)
      .method("justPressedStop", &GamePad::justPressedStop)
      .method("justPressedRightStop", &GamePad::justPressedRightStop)
      .method("justPressedJump", &GamePad::justPressedJump)
      .method("justPressedElectrocute", &GamePad::justPressedElectrocute)
      .method("gpStopLeft", &GamePad::gpStopLeft)
      .method("gpStopRight", &GamePad::gpStopRight)
      .method("gpJump", &GamePad::gpJump)
      .method("gpRestart", &GamePad::gpRestart)
      .method("getGP", &GamePad::getGP)
      .method("touchedLeft", &GamePad::touchedLeft)
      .method("touchingLeft", &GamePad::touchingLeft)
      .method("touchedRight", &GamePad::touchedRight)
      .method("touchingRight", &GamePad::touchingRight)
      .method("swipedDown", &GamePad::swipedDown)
      .method("getStopKeyName", &GamePad::getStopKeyName)
      .method("getJumpKeyName", &GamePad::getJumpKeyName)
      .method("getStopRightKeyName", &GamePad::getStopRightKeyName)
      .method("getElectrocuteKeyName", &GamePad::getElectrocuteKeyName)
      .method("setStopKey", &GamePad::setStopKey)
      .method("setJumpKey", &GamePad::setJumpKey)
      .method("setStopRightKey", &GamePad::setStopRightKey)
      .method("setElectrocuteKey", &GamePad::setElectrocuteKey)
      .method("resetControls", &GamePad::resetControls)
      .method("setGamepad", &GamePad::setGamepad)
      .method("hasGamepad", &GamePad::hasGamepad)
      .method("getControllerID", &GamePad::getControllerID)
      .method("checkController", &GamePad::checkController);
}

}  // namespace game::util
