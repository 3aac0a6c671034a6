#include "game/util/KeyBinding.h"

#include <initializer_list>
#include <utility>

#include "game/Reg.h"
#include "game/util/SaveFields.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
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

void KeyBinding::load() {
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

bool KeyBinding::save() {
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
