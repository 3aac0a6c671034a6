/*
 * Keeps one player's four key names in step with the save slot. Each operation binds the slot
 * through Reg, works on the record at idx in the "controls" array, and then lets the slot go, with
 * close where it is to be written and destroy where it is not. load and peek share readEntry and
 * differ in its repair flag; reset puts the defaults back and goes through save. The current keys
 * are what is read and written, while the defaults serve as the fallback for a damaged name.
 */
#include "game/util/KeyBinding.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "game/Reg.h"
#include "game/util/SaveFields.h"
#include "gx/GxGFrontEnds.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/util/GxSave.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

void KeyBinding::construct(std::int32_t index, const std::string& stop, const std::string& jump,
                           const std::string& stopRight, const std::string& electrocute) {
  idx = index;
  defaultStopKey = stopKey = stop;
  defaultJumpKey = jumpKey = jump;
  defaultStopRightKey = stopRightKey = stopRight;
  defaultElectrocuteKey = electrocuteKey = electrocute;
}

// Needs the slot bound first. The index is checked against the stored array's own length, so an
// array of 2 entries gives null for idx 3.
gx::Record* KeyBinding::savedEntry() const {
  gx::Array* controls = SaveFields::read("controls").asArray();
  return controls && idx >= 0 && idx < controls->length() ? controls->get(idx).asRecord() : nullptr;
}

void KeyBinding::load() {
  Reg::bindSave();
  // The entry is part of the slot's data, so names repaired in it go out with the close below.
  if (gx::Record* entry = savedEntry()) readEntry(*entry, true);
  gx::GxG::save->close();
}

void KeyBinding::peek() {
  if (!Reg::bindSave()) return;
  if (gx::Record* entry = savedEntry()) readEntry(*entry, false);
  gx::GxG::save->destroy();
}

bool KeyBinding::holds(const std::string& key) const {
  // The four-iterator equal compares lengths too, so "NUM" does not match "NUMPADONE". The casts
  // matter because toupper is undefined for negative char values.
  const auto same = [&key](const std::string& name) {
    return std::equal(name.begin(), name.end(), key.begin(), key.end(), [](char a, char b) {
      return std::toupper(static_cast<unsigned char>(a)) ==
             std::toupper(static_cast<unsigned char>(b));
    });
  };
  return same(stopKey) || same(jumpKey) || same(stopRightKey) || same(electrocuteKey);
}

void KeyBinding::readEntry(gx::Record& entry, bool repair) {
  struct Field {
    const char* name;
    const char* action;
    std::string* key;
    const std::string* fallback;
  };
  // Older slots have no "electrocuteKey": the restart key keeps its default.
  const Field fields[] = {{"stopKey", "stop", &stopKey, &defaultStopKey},
                          {"jumpKey", "jump", &jumpKey, &defaultJumpKey},
                          {"stopRightKey", "stop right", &stopRightKey, &defaultStopRightKey},
                          {"electrocuteKey", "restart", &electrocuteKey, &defaultElectrocuteKey}};
  std::string damaged;
  std::string defaults;
  for (const Field& f : fields) {
    const gx::Dynamic v = entry.get(f.name);
    if (v.isNull()) continue;
    // Other types become text only for the message: a stored number 65 is still refused by the
    // isString test below.
    const std::string name = v.isString() ? v.asString() : v.toString();
    if (v.isString() && gx::input::keyboard::GxKeyboard::isKeyName(name)) {
      *f.key = name;
      continue;
    }
    // A name no key answers to would leave the action dead. The default goes
    // into the slot too, which load writes back, so this is told once.
    *f.key = *f.fallback;
    // A peek falls back in memory only. The damage stays in the slot, so a later load still finds
    // and reports it.
    if (!repair) continue;
    entry.set(f.name, *f.fallback);
    // The separator comes before every item but the first, so two bad names read: stop ("x"), jump
    // ("y"). The list of defaults grows in the same order.
    damaged += (damaged.empty() ? "" : ", ") + std::string(f.action) + " (\"" +
               platform::Lib::printable(name) + "\")";
    defaults += (defaults.empty() ? "" : ", ") + *f.fallback;
  }
  if (!damaged.empty())
    platform::Lib::trace("Player " + std::to_string(idx + 1) +
                         "'s saved controls name no key for " + damaged +
                         "; the default keys are used instead: " + defaults);
}

bool KeyBinding::save() {
  if (!Reg::bindSave()) return false;
  gx::Record* data = SaveFields::data();
  // The limit of 3 goes with the padding to four entries below, which makes idx a valid position
  // for the set.
  if (!data || idx < 0 || idx > 3) {
    gx::GxG::save->destroy();
    return false;
  }
  gx::Ref<gx::Array> controls(data->get("controls").asArray());
  // A damaged slot may hold something else, or a shorter array, here.
  if (!controls) {
    // The new array has to be put into the record, or the slot would be written without it.
    controls = gx::make<gx::Array>();
    data->set("controls", gx::Dynamic(controls));
  }
  while (controls->length() < 4) controls->push(gx::Dynamic());
  // The entry is replaced whole: any other field of the old record is dropped, while the other
  // players' entries stay.
  controls->set(
      idx,
      gx::Dynamic(gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
          {"jumpKey", jumpKey},
          {"stopKey", stopKey},
          {"stopRightKey", stopRightKey},
          {"electrocuteKey", electrocuteKey}})));
  return gx::GxG::save->close();
}

// The keys in memory change first and stay at the defaults even when save returns false.
bool KeyBinding::reset() {
  stopKey = defaultStopKey;
  jumpKey = defaultJumpKey;
  stopRightKey = defaultStopRightKey;
  electrocuteKey = defaultElectrocuteKey;
  return save();
}

void KeyBinding::registerClass() {
  gx::ClassBuilder<KeyBinding>("util.KeyBinding")
      .constructor<std::int32_t, std::string, std::string, std::string, std::string>()
      .field("idx", &KeyBinding::idx)
      .field("defaultStopKey", &KeyBinding::defaultStopKey)
      .field("defaultJumpKey", &KeyBinding::defaultJumpKey)
      .field("defaultStopRightKey", &KeyBinding::defaultStopRightKey)
      .field("defaultElectrocuteKey", &KeyBinding::defaultElectrocuteKey)
      .field("stopKey", &KeyBinding::stopKey)
      .field("jumpKey", &KeyBinding::jumpKey)
      .field("stopRightKey", &KeyBinding::stopRightKey)
      .field("electrocuteKey", &KeyBinding::electrocuteKey)
      .method("load", &KeyBinding::load)
      .method("save", &KeyBinding::save)
      .method("reset", &KeyBinding::reset);
}

}  // namespace game::util
