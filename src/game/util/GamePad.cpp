#include "game/util/GamePad.h"

#include "game/Reg.h"
#include "game/util/QBGamePad.h"
#include "game/util/SaveFields.h"
#include "gx/GxG.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/util/GxSave.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

void GamePad::construct(std::int32_t index, const std::string& stop, const std::string& jump,
                        const std::string& stopRight, const std::string& electrocute) {
  idx = index;
  defaultStopKey = stopKey = stop;
  defaultJumpKey = jumpKey = jump;
  defaultStopRightKey = stopRightKey = stopRight;
  defaultElectrocuteKey = electrocuteKey = electrocute;
  isSinglePlayer = false;
  hasController = false;
  load();
}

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
  const auto keys = defaultKeys(index);
  return gx::make<GamePad>(index, keys[0], keys[1], keys[2], keys[3]);
}

void GamePad::load() {
  Reg::bindSave();
  gx::Array* controls = SaveFields::read("controls").asArray();
  gx::Record* entry =
      controls && idx >= 0 && idx < controls->length() ? controls->get(idx).asRecord() : nullptr;
  if (entry) {
    // Older slots have no "electrocuteKey": the restart key keeps its default.
    for (auto [name, key] :
         {std::pair{"stopKey", &stopKey}, std::pair{"jumpKey", &jumpKey},
          std::pair{"stopRightKey", &stopRightKey}, std::pair{"electrocuteKey", &electrocuteKey}})
      if (auto v = SaveFields::readString(entry->get(name))) *key = *v;
  }
  gx::GxG::save->close();
}

bool GamePad::save() {
  if (!Reg::bindSave()) return false;
  gx::Record* data = SaveFields::data();
  if (!data || idx < 0 || idx > 3) {
    gx::GxG::save->destroy();
    return false;
  }
  gx::Ref<gx::Array> controls(data->get("controls").asArray());
  // A damaged slot may hold something else, or a shorter array, here.
  if (!controls) {
    controls = gx::make<gx::Array>();
    data->set("controls", gx::Dynamic(controls));
  }
  while (controls->length() < 4) controls->push(gx::Dynamic());
  controls->set(
      idx,
      gx::Dynamic(gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
          {"jumpKey", jumpKey},
          {"stopKey", stopKey},
          {"stopRightKey", stopRightKey},
          {"electrocuteKey", electrocuteKey}})));
  return gx::GxG::save->close();
}

// One action query: the controller predicate, the keyboard state, the key
// field it reads and the key only the single player's mapping adds.
struct GamePad::Action {
  bool (*predicate)(GxGamepad*);
  bool justPressed;
  std::string GamePad::*key;
  const char* singlePlayerKey;
};

namespace {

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
  if (hasController) {
    GxGamepad* pad = getGP(gp.get());
    return pad && action.predicate(pad);
  }
  if (!isSinglePlayer) return keyboard(action.justPressed, {this->*action.key});
  return keyboard(action.justPressed, {this->*action.key, action.singlePlayerKey}) ||
         padQuery(gp.get(), action.predicate);
}

bool GamePad::padQuery(GxGamepad* pad, bool (*predicate)(GxGamepad*)) const {
  GxGamepad* p = getGP(pad);
  return p && predicate(p);
}

GamePad::GxGamepad* GamePad::getGP(GxGamepad* pad) const {
  return isSinglePlayer ? lastActivePad() : pad;
}

bool GamePad::pressedStop() const {
  return query({&QBGamePad::btnStopLeft, false, &GamePad::stopKey, "LEFT"});
}
bool GamePad::pressedRightStop() const {
  return query({&QBGamePad::btnStopRight, false, &GamePad::stopRightKey, "RIGHT"});
}
bool GamePad::justPressedStop() const {
  return query({&QBGamePad::btnStopLeft, true, &GamePad::stopKey, "LEFT"});
}
bool GamePad::justPressedRightStop() const {
  return query({&QBGamePad::btnStopRight, true, &GamePad::stopRightKey, "RIGHT"});
}
bool GamePad::justPressedJump() const {
  return query({&QBGamePad::btnJump, true, &GamePad::jumpKey, "UP"});
}
bool GamePad::justPressedElectrocute() const {
  return query({&QBGamePad::restartBtn, true, &GamePad::electrocuteKey, "DOWN"});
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

std::string GamePad::getStopKeyName() const {
  return hasController ? "LEFT" : stopKey;
}
std::string GamePad::getJumpKeyName() const {
  return hasController ? "ABXY" : jumpKey;
}
std::string GamePad::getStopRightKeyName() const {
  return hasController ? "RIGHT" : stopRightKey;
}
std::string GamePad::getElectrocuteKeyName() const {
  return hasController ? "DOWN" : electrocuteKey;
}

void GamePad::setStopKey(const std::string& key) {
  stopKey = key;
  save();
}
void GamePad::setJumpKey(const std::string& key) {
  jumpKey = key;
  save();
}
void GamePad::setStopRightKey(const std::string& key) {
  stopRightKey = key;
  save();
}
void GamePad::setElectrocuteKey(const std::string& key) {
  electrocuteKey = key;
  save();
}

void GamePad::resetControls() {
  stopKey = defaultStopKey;
  jumpKey = defaultJumpKey;
  stopRightKey = defaultStopRightKey;
  electrocuteKey = defaultElectrocuteKey;
  save();
}

void GamePad::setGamepad(const gx::Ref<GxGamepad>& pad) {
  gp = pad;
  hasController = static_cast<bool>(pad);
}

std::int32_t GamePad::getControllerID() const {
  return hasController && gp ? gp->id : -1;
}

void GamePad::checkController() {
  if (hasController && gp && !gp->connected) hasController = false;
}

void GamePad::registerClass() {
  gx::ClassBuilder<GamePad>("util.GamePad")
      .constructor<std::int32_t, std::string, std::string, std::string, std::string>()
      .field("idx", &GamePad::idx)
      .field("isSinglePlayer", &GamePad::isSinglePlayer)
      .field("defaultStopKey", &GamePad::defaultStopKey)
      .field("defaultJumpKey", &GamePad::defaultJumpKey)
      .field("defaultStopRightKey", &GamePad::defaultStopRightKey)
      .field("defaultElectrocuteKey", &GamePad::defaultElectrocuteKey)
      .field("stopKey", &GamePad::stopKey)
      .field("jumpKey", &GamePad::jumpKey)
      .field("stopRightKey", &GamePad::stopRightKey)
      .field("electrocuteKey", &GamePad::electrocuteKey)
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
