#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::util {

// One player's input binding: the key names of stop, jump, stop right and
// restart ("electrocute"), an optional controller, and the queries the
// player's control state asks every step. The first three keys are kept per
// player index in the game's save slot under "controls", with the restart
// key (slots written before it was saved keep its default). Stop is the brake while the hero faces
// right (a left-hand key), stop right the brake while he faces left.
//
// The single player's mapping also answers to the arrow keys and to the
// controller used last; a lobby mapping answers to its own keys, or, once a
// controller is bound, to that controller alone.
class GamePad : public gx::Object {
  GX_CLASS(GamePad, gx::Object)
 public:
  using GxGamepad = gx::input::gamepad::GxGamepad;

  // The defaults and the current keys take the names given, then load()
  // reads the saved ones.
  void construct(std::int32_t idx, const std::string& stopKey, const std::string& jumpKey,
                 const std::string& stopRightKey, const std::string& electrocuteKey);

  // The default keys (stop, jump, stop right, restart) of a player index:
  // one row each for 0, 1 and 2, the keypad's for 3 and any other index.
  static std::array<std::string, 4> defaultKeys(std::int32_t idx);
  // A lobby player's mapping: the row's default keys, then the saved ones.
  static gx::Ref<GamePad> forPlayer(std::int32_t idx);

  // Reads entry idx of "controls"; anything missing, null or not text leaves
  // the key as it is.
  void load();
  // Writes the four keys into entry idx of "controls" (an array of
  // four entries, made anew when the slot has none or holds something else).
  // False when the slot could not be opened or written.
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
  std::string defaultStopKey;
  std::string defaultJumpKey;
  std::string defaultStopRightKey;
  std::string defaultElectrocuteKey;
  std::string stopKey;
  std::string jumpKey;
  std::string stopRightKey;
  std::string electrocuteKey;
  // A controller is bound and was connected at the last checkController.
  bool hasController = false;
  gx::Ref<GxGamepad> gp;

 private:
  struct Action;
  bool query(const Action& action) const;
  bool padQuery(GxGamepad* pad, bool (*predicate)(GxGamepad*)) const;
};

}  // namespace game::util
