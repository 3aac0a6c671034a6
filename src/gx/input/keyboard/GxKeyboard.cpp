/*
 * Turns the stage's key events into per-key states that can be polled, recorded and replayed. An
 * event is filtered by acceptedEvent, gets its code from resolveKeyCode and changes the current
 * state of one slot; update then advances the slots once per call. Queries by name go through the
 * name map to a code, and events and code queries both reach a slot through keyAt, which gives
 * null where no key exists. Listening starts in construct and ends in destroy, and an empty slot
 * table marks a destroyed keyboard.
 */
#include "gx/input/keyboard/GxKeyboard.h"

#include <cctype>
#include <unordered_set>

#include "gx/GxGFrontEnds.h"
#include "gx/input/InputState.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/system/replay/CodeValuePair.h"
#include "platform/KeyboardEvent.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::keyboard {

namespace {
using Listener = platform::EventDispatcher::Listener;
using system::replay::CodeValuePair;

// Codes some platforms report for keys, keyed by "charCode_keyCode"; -1 sends
// the event to no key.
constexpr struct {
  // The text must have exactly the form resolveKeyCode builds, decimal numbers joined by an
  // underscore, or the entry is never found.
  const char* key;
  std::int32_t code;
} kNativeCorrection[] = {
    {"0_64", 45},   {"0_65", 35},     {"0_67", 34},     {"0_69", -1},     {"0_73", 33},
    {"0_266", 46},  {"123_222", 219}, {"125_187", 221}, {"126_233", 192}, {"0_80", 112},
    {"0_81", 113},  {"0_82", 114},    {"0_83", 115},    {"0_84", 116},    {"0_85", 117},
    {"0_86", 118},  {"0_87", 119},    {"0_88", 120},    {"0_89", 121},    {"0_90", 122},
    {"48_224", 48}, {"49_38", 49},    {"50_233", 50},   {"51_34", 51},    {"52_222", 52},
    {"53_40", 53},  {"54_189", 54},   {"55_232", 55},   {"56_95", 56},    {"57_231", 57},
    {"48_64", 96},  {"49_65", 97},    {"50_66", 98},    {"51_67", 99},    {"52_68", 100},
    {"53_69", 101}, {"54_70", 102},   {"55_71", 103},   {"56_72", 104},   {"57_73", 105},
    {"43_75", 107}, {"45_77", 109},   {"47_79", 191},   {"46_78", 110},   {"42_74", 106},
};

std::string upperCase(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// Passes both event types with their handlers to f. Adding and removing share this one list, so a
// handler added here is also the one removed in destroy.
template <class F>
void GxKeyboard::eachStageListener(F f) {
  f(platform::KeyboardEvent::KEY_DOWN, Listener::bind(this, &GxKeyboard::onKeyDown));
  f(platform::KeyboardEvent::KEY_UP, Listener::bind(this, &GxKeyboard::onKeyUp));
}

void GxKeyboard::construct() {
  enabled = true;
  _keyLookup.clear();
  _keyList.clear();
#define GX_ADD_KEY(keyName, keyCode) addKey(#keyName, keyCode);
  // The slots come before the listeners because acceptedEvent drops events while the table is
  // empty.
  GX_KEY_NAMES(GX_ADD_KEY)
#undef GX_ADD_KEY
  fillNativeCorrection();
  _stage = platform::Stage::current();
  if (_stage)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->addEventListener(type, l); });
  pressed = make<GxKeyList>(GxKey::PRESSED);
  justPressed = make<GxKeyList>(GxKey::JUST_PRESSED);
  justReleased = make<GxKeyList>(GxKey::JUST_RELEASED);
}

void GxKeyboard::addKey(const std::string& keyName, std::int32_t keyCode) {
  _keyLookup[keyName] = keyCode;
  const auto index = static_cast<std::size_t>(keyCode);
  // The table grows only when a code lies past its end, and the gaps stay null. Code 301 needs a
  // size of 302.
  if (_keyList.size() < index + 1) _keyList.resize(index + 1);
  _keyList[index] = make<GxKey>(keyName);
}

void GxKeyboard::fillNativeCorrection() {
  _nativeCorrection.clear();
  for (const auto& entry : kNativeCorrection) _nativeCorrection[entry.key] = entry.code;
}

GxKey* GxKeyboard::keyAt(std::int32_t keyCode) const {
  // The negative test comes first because the cast to an unsigned type would turn -1 into a huge
  // index. The correction code -1 ends here as null and so reaches no slot.
  if (keyCode < 0 || static_cast<std::size_t>(keyCode) >= _keyList.size()) return nullptr;
  return _keyList[static_cast<std::size_t>(keyCode)].get();
}

bool GxKeyboard::checkStatus(std::int32_t keyCode, std::int32_t status) const {
  const GxKey* key = keyAt(keyCode);
  // A code without a slot is false for every status, RELEASED included.
  return key && InputState::matches(key->current, status);
}

bool GxKeyboard::checkKeyStatus(const std::vector<std::string>& keyNames,
                                std::int32_t status) const {
  // One matching name is enough. "ANY" has no special meaning here, unlike in inKeyArray; it is
  // looked up like other names.
  for (const std::string& name : keyNames)
    if (checkStatus(getKeyCode(upperCase(name)), status)) return true;
  return false;
}

bool GxKeyboard::anyPressed(const std::vector<std::string>& keyNames) const {
  return checkKeyStatus(keyNames, GxKey::PRESSED);
}

bool GxKeyboard::anyJustPressed(const std::vector<std::string>& keyNames) const {
  return checkKeyStatus(keyNames, GxKey::JUST_PRESSED);
}

bool GxKeyboard::anyJustReleased(const std::vector<std::string>& keyNames) const {
  return checkKeyStatus(keyNames, GxKey::JUST_RELEASED);
}

std::string GxKeyboard::firstWithState(std::int32_t state) const {
  // Compares for equality instead of calling InputState::matches, which is what keeps the
  // just-pressed and pressed results apart.
  for (const Ref<GxKey>& key : _keyList)
    if (key && key->current == state) return key->name;
  return "";
}

std::string GxKeyboard::firstPressed() const {
  return firstWithState(GxKey::PRESSED);
}

std::string GxKeyboard::firstJustPressed() const {
  return firstWithState(GxKey::JUST_PRESSED);
}

std::string GxKeyboard::firstJustReleased() const {
  return firstWithState(GxKey::JUST_RELEASED);
}

bool GxKeyboard::isKeyName(const std::string& keyName) {
  // Built once, on the first call, from the same name list as the key table, so the check needs no
  // keyboard object.
  static const std::unordered_set<std::string> names = {
#define GX_KEY_NAME(keyName, keyCode) #keyName,
      GX_KEY_NAMES(GX_KEY_NAME)
#undef GX_KEY_NAME
  };
  return names.count(upperCase(keyName)) > 0;
}

std::int32_t GxKeyboard::getKeyCode(const std::string& keyName) const {
  auto found = _keyLookup.find(keyName);
  return found == _keyLookup.end() ? 0 : found->second;
}

std::vector<Ref<GxKey>> GxKeyboard::getIsDown() const {
  std::vector<Ref<GxKey>> down;
  for (const Ref<GxKey>& key : _keyList)
    if (key && InputState::isDown(key->current)) down.push_back(key);
  return down;
}

std::vector<Ref<CodeValuePair>> GxKeyboard::record() const {
  std::vector<Ref<CodeValuePair>> records;
  // The scan ends at TOTAL, not at the table's end, so a key above 255 is never recorded. The
  // just-pressed and just-released states are stored as they are.
  for (std::int32_t code = 0; code < TOTAL; ++code)
    if (const GxKey* key = keyAt(code); key && key->current != GxKey::RELEASED)
      records.push_back(make<CodeValuePair>(code, key->current));
  return records;
}

void GxKeyboard::playback(const std::vector<Ref<CodeValuePair>>& records) {
  // Keys that no pair mentions keep their state, and last is not touched, so the next update
  // advances from the earlier last and the replayed current.
  for (const Ref<CodeValuePair>& pair : records)
    if (GxKey* key = pair ? keyAt(pair->code) : nullptr; key && InputState::isState(pair->value))
      key->current = pair->value;
}

void GxKeyboard::reset() {
  // Both fields are cleared, so the next update finds no trace of a press or a release.
  for (const Ref<GxKey>& key : _keyList)
    if (key) key->current = key->last = GxKey::RELEASED;
}

void GxKeyboard::update() {
  // The advance reads the old last and current before either is overwritten; afterwards both hold
  // the same state until an event or a playback changes current.
  for (const Ref<GxKey>& key : _keyList)
    if (key) key->last = key->current = InputState::advance(key->last, key->current);
}

void GxKeyboard::onFocus() {}

void GxKeyboard::onFocusLost() {
  reset();
}

void GxKeyboard::destroy() {
  // The listeners must go before _stage is cleared, since removing them needs the stage. The null
  // test also lets destroy run twice.
  if (_stage)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->removeEventListener(type, l); });
  _stage = nullptr;
  _keyList.clear();
  _keyLookup.clear();
}

std::int32_t GxKeyboard::resolveKeyCode(const platform::KeyboardEvent& event) const {
  // For example, charCode 0 with keyCode 67 builds "0_67" and gives 34. With no entry the event's
  // own keyCode is used unchanged.
  const std::string key = std::to_string(event.charCode) + "_" + std::to_string(event.keyCode);
  auto found = _nativeCorrection.find(key);
  return found == _nativeCorrection.end() ? static_cast<std::int32_t>(event.keyCode)
                                          : found->second;
}

const platform::KeyboardEvent* GxKeyboard::acceptedEvent(platform::Event* event) const {
  // A destroyed keyboard has no key table; it must not touch the sound either.
  if (!enabled || _keyList.empty()) return nullptr;
  // The cast gives null for a null event or one of another type, so the handlers need only one
  // test.
  return dynamic_cast<const platform::KeyboardEvent*>(event);
}

void GxKeyboard::updateKeyStates(std::int32_t keyCode, bool down) {
  // The new state depends on the current one as well as on the direction; codes without a slot are
  // ignored.
  if (GxKey* key = keyAt(keyCode)) key->current = InputState::afterEvent(key->current, down);
}

void GxKeyboard::onKeyDown(platform::Event* event) {
  if (const platform::KeyboardEvent* key = acceptedEvent(event))
    updateKeyStates(resolveKeyCode(*key), true);
}

void GxKeyboard::onKeyUp(platform::Event* event) {
  const platform::KeyboardEvent* key = acceptedEvent(event);
  if (!key) return;
  const std::int32_t code = resolveKeyCode(*key);
  // Hot keys act on release only, so holding a key down does not repeat the volume step. They use
  // the corrected code, as the slot does.
  serveSoundHotKeys(code);
  updateKeyStates(code, false);
}

bool GxKeyboard::inKeyArray(const std::vector<std::string>& keyNames, std::int32_t keyCode) const {
  // "ANY" matches whatever code was released. Other names are looked up as spelled, without the
  // upper-casing that checkKeyStatus does.
  for (const std::string& name : keyNames)
    if (name == "ANY" || getKeyCode(name) == keyCode) return true;
  return false;
}

// The first list that holds the key acts: mute toggles, the volume keys
// unmute and step the volume by 0.1 through its clamping setter.
void GxKeyboard::serveSoundHotKeys(std::int32_t keyCode) const {
  system::frontEnds::SoundFrontEnd* sound = GxG::sound.get();
  if (!sound) return;
  if (inKeyArray(sound->muteKeys, keyCode)) {
    sound->muted = !sound->muted;
    // Muting leaves the volume itself alone: at 0.5 the handler receives 0 when muted and 0.5
    // again when unmuted.
    if (sound->volumeHandler) sound->volumeHandler(sound->muted ? 0 : sound->volume);
  } else if (inKeyArray(sound->volumeDownKeys, keyCode)) {
    sound->muted = false;
    sound->set_volume(sound->volume - 0.1);
  } else if (inKeyArray(sound->volumeUpKeys, keyCode)) {
    sound->muted = false;
    sound->set_volume(sound->volume + 0.1);
  }
}

void GxKeyboard::registerClass() {
  ClassBuilder<GxKeyboard>("gx.input.keyboard.GxKeyboard")
      .implements<interfaces::IGxInput>()
      .constructor<>()
      .field("enabled", &GxKeyboard::enabled)
      .field("pressed", &GxKeyboard::pressed)
      .field("justPressed", &GxKeyboard::justPressed)
      .field("justReleased", &GxKeyboard::justReleased)
      .field("_keyList", &GxKeyboard::_keyList)
      .method("checkStatus", &GxKeyboard::checkStatus)
      .method("checkKeyStatus", &GxKeyboard::checkKeyStatus)
      .method("anyPressed", &GxKeyboard::anyPressed)
      .method("anyJustPressed", &GxKeyboard::anyJustPressed)
      .method("anyJustReleased", &GxKeyboard::anyJustReleased)
      .method("firstPressed", &GxKeyboard::firstPressed)
      .method("firstJustPressed", &GxKeyboard::firstJustPressed)
      .method("firstJustReleased", &GxKeyboard::firstJustReleased)
      .method("getKeyCode", &GxKeyboard::getKeyCode)
      .method("getIsDown", &GxKeyboard::getIsDown)
      .method("record", &GxKeyboard::record)
      .method("playback", &GxKeyboard::playback)
      .method("reset", &GxKeyboard::reset)
      .method("update", &GxKeyboard::update)
      .method("onFocus", &GxKeyboard::onFocus)
      .method("onFocusLost", &GxKeyboard::onFocusLost)
      .method("destroy", &GxKeyboard::destroy);
}

}  // namespace gx::input::keyboard
