#include "game/menu/LvlData.h"

#include "game/Reg.h"
#include "game/util/SaveFields.h"
#include "gx/GxG.h"
#include "gx/util/GxSave.h"

namespace game::menu {

void LvlData::load(const std::string& levelName, std::int32_t index, std::int32_t total) {
  name = levelName;
  assetPath = "assets/data/" + levelName + ".tmx";
  idx = index;
  update(total);
}

void LvlData::update(std::int32_t total) {
  completed = total >= idx;
  locked = static_cast<std::int64_t>(total) + 1 < idx;
}

std::int32_t LvlData::getTotal() {
  Reg::bindSave();
  std::optional<double> v = util::SaveFields::readNumber("total");
  if (!v || *v < 0) return 0;
  return gx::toInt(*v);
}

void LvlData::setTotal(std::int32_t n) {
  if (!Reg::bindSave()) return;
  if (gx::Record* data = util::SaveFields::data()) data->set("total", n);
  gx::GxG::save->flush();
}

bool LvlData::hasNext(std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < Reg::lvls.size();
}

gx::Ref<LvlData> LvlData::getNext(std::int32_t i) {
  return hasNext(i) ? Reg::lvls[static_cast<std::size_t>(i)] : nullptr;
}

void LvlData::registerClass() {
  gx::ClassBuilder<LvlData>("menu.LvlData")
      .constructor<>()
      .field("assetPath", &LvlData::assetPath)
      .field("name", &LvlData::name)
      .field("idx", &LvlData::idx)
      .field("minTime", &LvlData::minTime)
      .field("locked", &LvlData::locked)
      .field("completed", &LvlData::completed)
      .method("load", &LvlData::load)
      .method("update", &LvlData::update);
}

}  // namespace game::menu
