#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/util/KeyBinding.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::util {

// One player's input binding: the keys of stop, jump, stop right and restart
// ("electrocute", held in a KeyBinding that is saved per player index), an
// optional controller, and the queries the player's control state asks every
// step. Stop is the brake while the hero faces right (a left-hand key), stop
// right the brake while he faces left.
//
// The single player's mapping also answers to the arrow keys and to the
// controller used last; a lobby mapping answers to its own keys, or, once a
// controller is bound, to that controller alone.
class GamePad : public gx::Object {
  GX_CLASS(GamePad, gx::Object)
 public:
  using GxGamepad = gx::input::gamepad::GxGamepad;

  // A key binding of its own whose defaults and current keys take the names
  // given, then load() reads the saved ones.
  void construct(std::int32_t idx, const std::string& stopKey, const std::string& jumpKey,
                 const std::string& stopRightKey, const std::string& electrocuteKey);

  // The default keys (stop, jump, stop right, restart) of a player index:
  // one row each for 0, 1 and 2, the keypad's for 3 and any other index.
  static std::array<std::string, 4> defaultKeys(std::int32_t idx);
  // A lobby player's mapping: the row's default keys, then the saved ones.
  // Index 0 saves as the single player's entry, so it shares the single
  // player's key binding once that exists.
  static gx::Ref<GamePad> forPlayer(std::int32_t idx);
  // The keys a player index has in the slot (its row's defaults where the
  // slot has none), read without writing anything.
  static gx::Ref<KeyBinding> savedKeys(std::int32_t idx);

  // The key binding's load and save (see KeyBinding).
  void load();
  bool save();

  // The six action queries. With a controller bound the keys are not read;
  // its stop and restart predicates read held buttons and sticks, so the
  // "just pressed" forms of those answer the held state (only jump is
  // edge-triggered).
  bool pressedStop() const;
  bool pressedRightStop() const;
  bool justPressedStop() const;
  bool justPressedRightStop() const;
  bool justPressedJump() const;
  bool justPressedElectrocute() const;

  // The controller predicates for a pad (the single player's: the last
  // active controller instead); false for none.
  bool gpStopLeft(GxGamepad* pad) const;
  bool gpStopRight(GxGamepad* pad) const;
  bool gpJump(GxGamepad* pad) const;
  bool gpRestart(GxGamepad* pad) const;
  // The last active controller for the single player, else pad.
  GxGamepad* getGP(GxGamepad* pad) const;

  // This build has no touch input: always false.
  bool touchedLeft() const { return false; }
  bool touchingLeft() const { return false; }
  bool touchedRight() const { return false; }
  bool touchingRight() const { return false; }
  bool swipedDown() const { return false; }

  // The names the menus show: the key's name, or the controller's buttons.
  std::string getStopKeyName() const;
  std::string getJumpKeyName() const;
  std::string getStopRightKeyName() const;
  std::string getElectrocuteKeyName() const;

  // Each change is saved at once.
  void setStopKey(const std::string& key);
  void setJumpKey(const std::string& key);
  void setStopRightKey(const std::string& key);
  void setElectrocuteKey(const std::string& key);
  void resetControls();

  // Binds a controller (none: unbinds).
  void setGamepad(const gx::Ref<GxGamepad>& pad);
  bool hasGamepad() const { return hasController; }
  // The bound controller's id; -1 while none is in use.
  std::int32_t getControllerID() const;
  // Stops using a bound controller that has been unplugged (it stays in gp).
  void checkController();

  static void registerClass();

  std::int32_t idx = 0;
  bool isSinglePlayer = false;
  // Never null (an object made from a save has empty keys); possibly shared
  // with another mapping of the same index.
  gx::Ref<KeyBinding> keys{new KeyBinding()};
  // A controller is bound and was connected at the last checkController.
  bool hasController = false;
  gx::Ref<GxGamepad> gp;

 private:
  struct Action;
  bool query(const Action& action) const;
  // A key of the binding by name, read and written without saving.
  template <std::string KeyBinding::*Key>
  std::string key() const {
    return keys.get()->*Key;
  }
  template <std::string KeyBinding::*Key>
  void setKey(const std::string& value) {
    keys.get()->*Key = value;
  }
  bool padQuery(GxGamepad* pad, bool (*predicate)(GxGamepad*)) const;
};

}  // namespace game::util
