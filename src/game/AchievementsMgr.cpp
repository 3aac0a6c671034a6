#include "game/AchievementsMgr.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Steam.h"
#include "game/util/SaveFields.h"
#include "gx/GxG.h"
#include "gx/util/GxSave.h"
#include "runtime/StringMap.h"

namespace game {

namespace {
std::string slotKey(std::size_t i) {
  return "achievements" + std::to_string(i);
}
}  // namespace

void AchievementsMgr::construct(std::int32_t idx) {
  playerIdx = idx;
}

void AchievementsMgr::init() {
  instances.clear();
  for (std::int32_t i = 0; i < 4; ++i) instances.push_back(gx::make<AchievementsMgr>(i));
  Steam::whenAchievementStored = &AchievementsMgr::onAchievementStored;
}

void AchievementsMgr::load() {
  Reg::bindSave();
  for (std::size_t i = 0; i < instances.size(); ++i) {
    gx::Dynamic v = util::SaveFields::read(slotKey(i));
    if (auto* data = dynamic_cast<AchievementsSaveData*>(v.asObject()))
      instances[i]->loadThis(*data);
  }
  if (auto* names =
          dynamic_cast<gx::StringMap*>(util::SaveFields::read("achievements").asObject())) {
    achievementsMap.clear();
    for (const auto& [name, stored] : names->items)
      if (stored.isBool()) achievementsMap[name] = stored.toBool();
  }
  gx::GxG::save->close();
}

bool AchievementsMgr::save() {
  if (!Reg::bindSave()) return false;
  gx::Record* data = util::SaveFields::data();
  if (!data) {
    gx::GxG::save->destroy();
    return false;
  }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    gx::Ref<AchievementsSaveData> stored(
        dynamic_cast<AchievementsSaveData*>(data->get(slotKey(i)).asObject()));
    if (!stored) {
      stored = gx::make<AchievementsSaveData>();
      data->set(slotKey(i), gx::Dynamic(stored));
    }
    instances[i]->saveThis(*stored);
  }
  auto names = gx::make<gx::StringMap>();
  for (const auto& [name, stored] : achievementsMap) names->set(name, stored);
  data->set("achievements", gx::Dynamic(names));
  return gx::GxG::save->close();
}

void AchievementsMgr::onAchievementStored(const std::string& name) {
  achievementsMap[name] = true;
  save();
}

void AchievementsMgr::sendEvent(AchievementEvent event) {
  if (Reg::s && static_cast<std::size_t>(playerIdx) < Reg::s->players.size()) _sendEvent(event);
}

void AchievementsMgr::_sendEvent(AchievementEvent) {}

void AchievementsMgr::update(double dt) {
  if (onGround) timeOnGround += dt;
}

void AchievementsMgr::saveThis(AchievementsSaveData& data) const {
  data.lvlsInARow = lvlsInARow;
  data.flamePitDeaths = flamePitDeaths;
  data.crushDeaths = crushDeaths;
  data.journeyLvls = journeyLvls;
  data.raceOrMarathonLvls = raceOrMarathonLvls;
}

void AchievementsMgr::loadThis(const AchievementsSaveData& data) {
  flamePitDeaths = data.flamePitDeaths;
  crushDeaths = data.crushDeaths;
  journeyLvls = data.journeyLvls;
  raceOrMarathonLvls = data.raceOrMarathonLvls;
}

void AchievementsMgr::initStatics() {
  instances.clear();
  achievementsMap.clear();
}

void AchievementsMgr::registerClass() {
  gx::ClassBuilder<AchievementsMgr>("AchievementsMgr")
      .constructor<std::int32_t>({0})
      .field("playerIdx", &AchievementsMgr::playerIdx)
      .field("lvlsInARow", &AchievementsMgr::lvlsInARow)
      .field("flamePitDeaths", &AchievementsMgr::flamePitDeaths)
      .field("crushDeaths", &AchievementsMgr::crushDeaths)
      .field("journeyLvls", &AchievementsMgr::journeyLvls)
      .field("raceOrMarathonLvls", &AchievementsMgr::raceOrMarathonLvls)
      .field("onGround", &AchievementsMgr::onGround)
      .field("timeOnGround", &AchievementsMgr::timeOnGround)
      .field("maxTimeSpentOnGround", &AchievementsMgr::maxTimeSpentOnGround);
}

}  // namespace game
