#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/input/keyboard/GxKey.h"
#include "gx/input/keyboard/GxKeyList.h"
#include "gx/interfaces/IGxInput.h"
#include "gx/system/replay/CodeValuePair.h"
#include "platform/EventDispatcher.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class Event;
class KeyboardEvent;
}  // namespace platform

namespace gx::input::keyboard {

// The keyboard, kept as GxG::keys. It listens to the stage's "keyDown" and
// "keyUp", keeps one GxKey per known key code, advances their states once a
// step and answers queries by code or by name with the inclusive rule
// (PRESSED accepts JUST_PRESSED, RELEASED accepts JUST_RELEASED). Releasing
// one of the sound front end's hot keys also mutes or steps the volume.
// Unknown names and codes answer false; events after destroy do nothing.
class GxKeyboard : public Object, public interfaces::IGxInput {
  GX_CLASS(GxKeyboard, Object)
 public:
  // Codes 0 to 255, which the lists' ANY and record scan; the key table is
  // longer (PRINTSCREEN is 301).
  static constexpr std::int32_t TOTAL = 256;

  // Builds the key table and the name map, and listens to the live stage,
  // when there is one.
  void construct();

  bool checkStatus(std::int32_t keyCode, std::int32_t status) const;
  // Names are upper-cased; a name that is not a key counts as code 0, which
  // has no key. False for an empty list.
  bool checkKeyStatus(const std::vector<std::string>& keyNames, std::int32_t status) const;
  bool anyPressed(const std::vector<std::string>& keyNames) const;
  bool anyJustPressed(const std::vector<std::string>& keyNames) const;
  bool anyJustReleased(const std::vector<std::string>& keyNames) const;
  // The name of the lowest-coded key exactly in that state (a key in its
  // just-pressed step is not "pressed" here); "" when there is none.
  std::string firstPressed() const;
  std::string firstJustPressed() const;
  std::string firstJustReleased() const;
  // The code of the name as spelled; 0 for an unknown name.
  std::int32_t getKeyCode(const std::string& keyName) const;
  // Whether a query with the name can match a key: one of the key names, in
  // any case.
  static bool isKeyName(const std::string& keyName);
  // The slots that are down, in code order.
  std::vector<Ref<GxKey>> getIsDown() const;
  // (code, state) of every key from 0 to 255 that is not released, in code
  // order; empty when all are released.
  std::vector<Ref<system::replay::CodeValuePair>> record() const;
  // Each pair's state becomes its key's current state; pairs whose code has
  // no key or whose value is not a key state are skipped.
  void playback(const std::vector<Ref<system::replay::CodeValuePair>>& records);

  void reset() override;
  void update() override;
  // Does nothing.
  void onFocus() override;
  // The same as reset: keys held while the window loses focus count as
  // released, with no just-released step.
  void onFocusLost() override;
  // Stops listening to the stage and drops the key table and the name map.
  void destroy() override;

  void onKeyDown(platform::Event* event);
  void onKeyUp(platform::Event* event);

  static void registerClass();

  // While false, key events change nothing (the hot keys included).
  bool enabled = true;
  Ref<GxKeyList> pressed;
  Ref<GxKeyList> justPressed;
  Ref<GxKeyList> justReleased;
  // Indexed by key code; null where no key has the code.
  std::vector<Ref<GxKey>> _keyList;
  std::unordered_map<std::string, std::int32_t> _keyLookup;
  // "charCode_keyCode" of events some keyboards report with another code, to
  // the key's code.
  std::unordered_map<std::string, std::int32_t> _nativeCorrection;
  // The stage listened to, kept to stop listening in destroy.
  Ref<platform::EventDispatcher> _stage;

 private:
  void addKey(const std::string& keyName, std::int32_t keyCode);
  void fillNativeCorrection();
  std::int32_t resolveKeyCode(const platform::KeyboardEvent& event) const;
  GxKey* keyAt(std::int32_t keyCode) const;
  void updateKeyStates(std::int32_t keyCode, bool down);
  bool inKeyArray(const std::vector<std::string>& keyNames, std::int32_t keyCode) const;
  void serveSoundHotKeys(std::int32_t keyCode) const;
  std::string firstWithState(std::int32_t state) const;
  // The event as a key event, or null when it is none or the keyboard takes
  // no events (disabled or destroyed).
  const platform::KeyboardEvent* acceptedEvent(platform::Event* event) const;
  template <class F>
  void eachStageListener(F f);
};

}  // namespace gx::input::keyboard
