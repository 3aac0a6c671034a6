#include "game/util/GamePad.h"

#include "game/Reg.h"
#include "game/util/SaveFields.h"
#include "gx/GxG.h"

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

void GamePad::load() {
  Reg::bindSave();
  gx::Array* controls = SaveFields::read("controls").asArray();
  gx::Record* entry =
      controls && idx >= 0 && idx < controls->length() ? controls->get(idx).asRecord() : nullptr;
  if (entry) {
    for (auto [name, key] : {std::pair{"stopKey", &stopKey}, std::pair{"jumpKey", &jumpKey},
                             std::pair{"stopRightKey", &stopRightKey}})
      if (auto v = SaveFields::readString(entry->get(name))) *key = *v;
  }
  gx::GxG::save->close();
}

void GamePad::save() {
  if (!Reg::bindSave()) return;
  gx::Record* data = SaveFields::data();
  if (!data || idx < 0 || idx > 3) return gx::GxG::save->destroy();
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
          {"jumpKey", jumpKey}, {"stopKey", stopKey}, {"stopRightKey", stopRightKey}})));
  gx::GxG::save->close();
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
      .method("load", &GamePad::load)
      .method("save", &GamePad::save);
}

}  // namespace game::util
