/*
 * Turns gameplay events into counters, tests and unlock requests, and moves the counters to and
 * from the save slot. An event goes through sendEvent, which drops it when the slot has no player,
 * then through the switch in _sendEvent, and ends in achievementComplete when a test holds.
 * Steam's answer returns through onAchievementStored, which marks the name and saves. The map of
 * stored names and the changed flag are shared by all instances. init has to run before load,
 * since load and save walk the instances it makes.
 */
#include "game/AchievementsMgr.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/Achievements.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Steam.h"
#include "game/ent/Timer.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/LvlData.h"
#include "game/util/SaveFields.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"
#include "runtime/ClassBuilder.h"
#include "runtime/StringMap.h"

namespace game {

using gx::GxObject;

namespace {

// Gives "achievements0" to "achievements3"; the bare "achievements" key holds the map of stored
// names, so the two never clash.
std::string slotKey(std::size_t i) {
  return "achievements" + std::to_string(i);
}

// Counters grow without bound; a value read from a damaged slot may already
// sit at the top of the range.
void bump(std::int32_t& counter) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

// The members of a hazard's per-level list: the class static listName of the
// class registered as className. Read by name, so the counters need nothing
// of the hazard classes but these names; empty while no such class is
// registered.
std::vector<gx::Ref<GxObject>> levelList(std::string_view className, std::string_view listName) {
  std::vector<gx::Ref<GxObject>> out;
  const gx::Class* cls = gx::Registry::instance().findClass(className);
  if (!cls || !cls->findStaticMember(listName)) return out;
  const gx::Dynamic list = cls->getStatic(listName);
  // Items that are not a GxObject are skipped. The result holds its own references, so callers can
  // loop over it whatever happens to the list.
  if (gx::Array* items = list.asArray())
    for (const gx::Dynamic& item : items->items)
      if (auto* object = dynamic_cast<GxObject*>(item.asObject())) out.emplace_back(object);
  return out;
}

bool erupting(GxObject* pit) {
  const gx::Dynamic target(pit);
  // A pit without the field, or with a value that is not a bool, counts as not erupting.
  if (!gx::hasField(target, "erupting")) return false;
  const gx::Dynamic flag = gx::getProperty(target, "erupting");
  return flag.isBool() && flag.toBool();
}

// Whether the hitbox overlaps the hazard grown by HITBOX_BORDER on every side.
bool closeTo(gx::util::GxRect* hitbox, const GxObject& hazard) {
  constexpr double b = AchievementsMgr::HITBOX_BORDER;
  // A hazard at x 100 and 16 wide gives a zone from 98 to 118: the border is taken off the
  // position once and added to the size twice.
  gx::Ref<gx::util::GxRect> zone = gx::util::GxRect::get(
      hazard.x - b, hazard.y - b, hazard.get_width() + 2 * b, hazard.get_height() + 2 * b);
  const bool close = zone->overlaps(hitbox);
  zone->put();
  return close;
}

}  // namespace

void AchievementsMgr::construct(std::int32_t idx) {
  playerIdx = idx;
}

// The new managers start with zero counters, so kept progress is back only after load.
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
  // The map in memory is cleared only once a saved one is found; without one, the names already
  // known stay.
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
  // Without a data record there is nothing to write into, so the save is dropped and the caller
  // gets false.
  if (!data) {
    gx::GxG::save->destroy();
    return false;
  }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    // A record already in the slot is updated in place; a missing one, or a value of another type,
    // is replaced by a new record.
    gx::Ref<AchievementsSaveData> stored(
        dynamic_cast<AchievementsSaveData*>(data->get(slotKey(i)).asObject()));
    if (!stored) {
      stored = gx::make<AchievementsSaveData>();
      data->set(slotKey(i), gx::Dynamic(stored));
    }
    instances[i]->saveThis(*stored);
  }
  // Built anew each time, so a saved name that is no longer in achievementsMap disappears from the
  // slot.
  auto names = gx::make<gx::StringMap>();
  for (const auto& [name, stored] : achievementsMap) names->set(name, stored);
  data->set("achievements", gx::Dynamic(names));
  // The write happens on close, so its result decides whether the save succeeded.
  return gx::GxG::save->close();
}

// If this save fails, the name stays in the map and goes out with the next one that succeeds.
void AchievementsMgr::onAchievementStored(const std::string& name) {
  achievementsMap[name] = true;
  save();
}

// The flag is shared and save writes every manager, so one call covers changes made for several
// players.
void AchievementsMgr::saveChangedCounters() {
  // A slot that could not be written is tried again after the next event.
  if (countersChanged) countersChanged = !save();
}

void AchievementsMgr::sendEvent(AchievementEvent event) {
  // With two players, slots 2 and 3 ignore every event. A negative index becomes a huge unsigned
  // number and is refused as well.
  if (Reg::s && static_cast<std::size_t>(playerIdx) < Reg::s->players.size()) _sendEvent(event);
}

void AchievementsMgr::_sendEvent(AchievementEvent event) {
  using E = AchievementEvent;
  switch (event) {
    case E::NewLvl:
      deathCounted = false;
      onGround = false;
      timeOnGround = 0;
      maxTimeSpentOnGround = 0;
      break;
    case E::PlayerDead:
      // countersChanged is not set here: loadThis ignores the saved run, so an outdated value in
      // the slot has no effect.
      lvlsInARow = 0;
      break;
    case E::PlayerDeadFlamePit:
      // A repeated report stops at countDeath and asks for nothing. The test is "at least", so the
      // 26th counted death asks again if the 25th did not get the name stored.
      if (countDeath(flamePitDeaths) && flamePitDeaths >= FLAME_PIT_DEATHS)
        achievementComplete(Achievements::ACH_FLAMEPIT_DIE_25_TIMES);
      break;
    case E::PlayerDeadCrushed:
      if (countDeath(crushDeaths) && crushDeaths >= CRUSH_DEATHS)
        achievementComplete(Achievements::ACH_CRUSHED_25_TIMES);
      break;
    case E::LvlComplete:
      levelCompleted();
      break;
    case E::DefeatedOrc:
      achievementComplete(Achievements::ACH_DEFEAT_ORC);
      break;
    case E::DefeatedSkeleton:
      achievementComplete(Achievements::ACH_DEFEAT_SKELETON);
      break;
    case E::DefeatedMortarOrc:
      achievementComplete(Achievements::ACH_DEFEAT_MORTAR_ORC);
      break;
    case E::DefeatedWizard:
      achievementComplete(Achievements::ACH_DEFEAT_EVIL_WIZARD);
      break;
    case E::PlayerOnGround:
      onGround = true;
      break;
    case E::PlayerOffGround:
      leftGround();
      break;
    case E::PlayerStop:
      closeCall();
      break;
    case E::PlayerJump:
      break;
  }
}

bool AchievementsMgr::countDeath(std::int32_t& counter) {
  // One mark serves both counters: a player burnt and then crushed in the same life adds to the
  // flame-pit count only.
  if (deathCounted) return false;
  deathCounted = true;
  bump(counter);
  countersChanged = true;
  return true;
}

void AchievementsMgr::levelCompleted() {
  // Counted before the tests, so the third level in a row already qualifies for the first name.
  bump(lvlsInARow);
  countersChanged = true;
  if (lvlsInARow >= LVLS_IN_A_ROW_3) achievementComplete(Achievements::ACH_FINISH_3_LVLS_IN_A_ROW);
  if (lvlsInARow >= LVLS_IN_A_ROW_5) achievementComplete(Achievements::ACH_FINISH_5_LVLS_IN_A_ROW);
  if (lvlsInARow >= LVLS_IN_A_ROW_10)
    achievementComplete(Achievements::ACH_FINISH_10_LVLS_IN_A_ROW);
  if (const menu::LvlData* lvl = Reg::curLvl.get()) {
    if (lvl->idx >= LVLS_FINISH_12) achievementComplete(Achievements::ACH_FINISH_12_LVLS);
    if (lvl->idx >= LVLS_FINISH_ALL_DEATH_CHALLENGE)
      achievementComplete(Achievements::ACH_FINISH_ALL_DEATH_CHALLENGE_LVLS);
    // With a minTime of 30, a curTime of 29.96 leaves 0.04 and qualifies; 29.9 leaves 0.1 and does
    // not.
    if (Reg::s && Reg::s->timer && lvl->minTime - Reg::s->timer->curTime <= LIGHTNING_TIME_LEFT)
      achievementComplete(Achievements::ACH_LIGHTNING_FINISH);
  }
  // Single-player levels, and multiplayer modes other than these three, change neither counter.
  if (Reg::multiplayer) {
    if (Reg::gameMode == Reg::JOURNEY) {
      bump(journeyLvls);
      if (journeyLvls >= LVLS_JOURNEY_10) achievementComplete(Achievements::ACH_10_LVLS_JOURNEY);
    } else if (Reg::gameMode == Reg::RACE || Reg::gameMode == Reg::MARATHON) {
      bump(raceOrMarathonLvls);
      if (raceOrMarathonLvls >= LVLS_RACE_OR_MARATHON_3)
        achievementComplete(Achievements::ACH_3_RACES_OR_MARATHONS);
      if (raceOrMarathonLvls >= LVLS_RACE_OR_MARATHON_8)
        achievementComplete(Achievements::ACH_8_RACES_OR_MARATHONS);
    }
  }
  // The level can end with the player still on the ground, before leftGround has taken this time
  // into the maximum.
  if (onGround) maxTimeSpentOnGround = std::max(maxTimeSpentOnGround, timeOnGround);
  if (maxTimeSpentOnGround <= MAX_TIME_SPENT_ON_GROUND)
    achievementComplete(Achievements::ACH_CONSTANT_JUMPING);
}

void AchievementsMgr::leftGround() {
  // Needs a live player for the lava value; the ground time below is handled even without one.
  if (const auto* p = player(); p && p->lavaIntensity >= LAVA_INTENSITY)
    achievementComplete(Achievements::ACH_LAVA_WALK);
  if (onGround) maxTimeSpentOnGround = std::max(maxTimeSpentOnGround, timeOnGround);
  onGround = false;
}

void AchievementsMgr::closeCall() {
  ent::chr::qb::Quelbrand* p = player();
  if (!p || !p->isTouching(GxObject::DOWN)) return;
  // One hitbox serves both loops, so it is given back only after the last test.
  gx::Ref<gx::util::GxRect> hitbox =
      gx::util::GxRect::get(p->x, p->y, p->get_width(), p->get_height());
  for (const gx::Ref<GxObject>& saw : levelList("ent.Saw", "saws"))
    if (closeTo(hitbox.get(), *saw)) achievementComplete(Achievements::ACH_CLOSE_TO_SAW);
  for (const gx::Ref<GxObject>& pit : levelList("ent.FlamePit", "pits"))
    if (erupting(pit.get()) && closeTo(hitbox.get(), *pit))
      achievementComplete(Achievements::ACH_CLOSE_TO_FLAMEPIT);
  hitbox->put();
}

ent::chr::qb::Quelbrand* AchievementsMgr::player() const {
  // The sign is tested before the cast. The pointer returned is not owned, and callers must expect
  // null.
  if (!Reg::s || playerIdx < 0 || static_cast<std::size_t>(playerIdx) >= Reg::s->players.size())
    return nullptr;
  return Reg::s->players[static_cast<std::size_t>(playerIdx)].get();
}

void AchievementsMgr::achievementComplete(const std::string& name) {
  const auto stored = achievementsMap.find(name);
  // A name present but false still asks. Nothing is marked here, because only Steam's report sets
  // the entry to true.
  if (stored != achievementsMap.end() && stored->second) return;
  Steam::setAchievement(name);
}

void AchievementsMgr::update(double dt) {
  if (onGround) timeOnGround += dt;
  if (deathCounted) {
    const ent::chr::qb::Quelbrand* p = player();
    // A counted death stays marked while the player exists with affected unset. If affected were
    // still set at the next update, the same death could be counted twice.
    if (!p || p->affected) deathCounted = false;
  }
}

void AchievementsMgr::saveThis(AchievementsSaveData& data) const {
  data.lvlsInARow = lvlsInARow;
  data.flamePitDeaths = flamePitDeaths;
  data.crushDeaths = crushDeaths;
  data.journeyLvls = journeyLvls;
  data.raceOrMarathonLvls = raceOrMarathonLvls;
}

// No threshold is tested on loading: a stored 30 flame-pit deaths asks for its name at the next
// counted one, as 31.
void AchievementsMgr::loadThis(const AchievementsSaveData& data) {
  flamePitDeaths = data.flamePitDeaths;
  crushDeaths = data.crushDeaths;
  journeyLvls = data.journeyLvls;
  raceOrMarathonLvls = data.raceOrMarathonLvls;
}

// Leaves no managers behind, so init has to follow before events or counters can be kept again.
void AchievementsMgr::initStatics() {
  instances.clear();
  achievementsMap.clear();
  countersChanged = false;
}

// The death mark and the statics are not registered, so they cannot be reached by name as these
// fields can.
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
