/*
 * Starts levels, moves the camera between levels and menus, passes gameplay events to the
 * achievement managers and stores the options. The two transitions share one path: makeWorldFixed
 * ties the screen-fixed parts to the level, scrollCamera runs a tween through tweenCB_cam, and
 * timers report when the scroll is over. loadOpts and saveOpts use the same "opt_" names, so a new
 * option needs a line in both and a start value in initStatics.
 */
#include "game/Reg.h"

#include <algorithm>
#include <cmath>

#include "game/AchievementsMgr.h"
#include "game/AchievementsSaveData.h"
#include "game/Audio.h"
#include "game/ComicState.h"
#include "game/PlayState.h"
#include "game/Translation.h"
#include "game/ent/Timer.h"
#include "game/menu/LvlData.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/GamePad.h"
#include "game/util/SaveFields.h"
#include "game/util/WindowZoom.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/NumTween.h"
#include "gx/util/GxSave.h"

namespace game {

namespace GxG = gx::GxG;
using util::SaveFields;

namespace {

// Appends to the list. Members that are no GxObject, null ones included, fail the cast and are
// left out.
void addMembers(std::vector<gx::Ref<gx::GxObject>>& parts, gx::group::GxGroup* group) {
  if (!group) return;
  for (const gx::Ref<gx::GxBasic>& member : group->members)
    if (auto* o = dynamic_cast<gx::GxObject*>(member.get())) parts.emplace_back(o);
}

gx::tweens::GxTween::Options eased(double (*curve)(double)) {
  return gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"ease", gx::Convert<gx::tweens::EaseCurve>::to(gx::tweens::EaseCurve(curve))}});
}

// The tween starts from the camera's present scroll, so a caller that wants another start must set
// it first.
void scrollCamera(double to, double (*curve)(double)) {
  gx::tweens::GxTween::num(GxG::camera->scroll->y, to, 0.33, eased(curve),
                           gx::Delegate<void(double)>(&Reg::tweenCB_cam));
}

}  // namespace

void Reg::openPlayState() {
  // Only the level with idx 1, with at most one player set up, goes by way of the comic. The
  // switch waits in the fade's callback; without a camera there is nothing to fade and the level
  // opens directly.
  if (curLvl && curLvl->idx == 1 && menu::multi::MultiMenu::setups.size() <= 1 && GxG::camera) {
    GxG::camera->fade(0xFFFFFFFF, 1, false,
                      [] { GxG::switchState(gx::make<ComicState>(ComicState::INTRO)); });
    return;
  }
  openPlayStateRedo();
}

void Reg::openPlayStateRedo() {
  GxG::switchState(gx::make<PlayState>(true));
}

void Reg::startGameMode(std::int32_t mode) {
  gameMode = mode;
  // Four zeros however many play, one for each player index from 0 to 3.
  scores.assign(4, 0);
}

void Reg::tweenCB_cam(double value) {
  // The tween may still report after the camera is gone.
  if (GxG::camera) GxG::camera->scroll->y = value;
}

std::vector<gx::Ref<gx::GxObject>> Reg::screenFixedParts() {
  std::vector<gx::Ref<gx::GxObject>> parts;
  // A running play state takes precedence over the menu backdrop; with neither the list is empty.
  if (s) {
    if (s->weather) parts.push_back(s->weather);
    addMembers(parts, s->clouds.get());
    if (s->timer) addMembers(parts, s->timer->bars.get());
  } else if (m) {
    addMembers(parts, m->clouds.get());
  }
  return parts;
}

void Reg::makeWorldFixed() {
  for (const gx::Ref<gx::GxObject>& o : screenFixedParts()) {
    // Adding the scroll makes up for the factor going from 0 to 1, so nothing jumps on the screen:
    // at scroll 200 a part at y 10 moves to 210 and is still drawn at 210 - 200 = 10.
    o->set_y(GxG::camera->scroll->y + o->y);
    o->scrollFactor->y = 1;
  }
  // A camera that still followed a target would work against the scroll tween.
  GxG::camera->follow(nullptr);
}

void Reg::beginTransitionUp(gx::util::GxTimer::Callback callback) {
  if (!GxG::camera) return;
  makeWorldFixed();
  // The view ends one screen height above the world's top: with the top at 0 and a height of 180
  // it scrolls to -180.
  scrollCamera(GxG::worldBounds->y - GxG::height, &gx::tweens::GxEase::cubeIn);
  // Persistent: it goes on through the state switch the callback asks for.
  Audio::play(Audio::AIR_RUSH, true);
  // Longer than the 0.33 of the scroll, so the callback finds the level already out of view.
  gx::make<gx::util::GxTimer>(0.5, std::move(callback), 1);
}

void Reg::endTransitionUp(gx::util::GxTimer::Callback callback) {
  if (!GxG::camera) return;
  makeWorldFixed();
  // The parts were shifted by this scroll value, so it must be read before the camera moves. It
  // serves twice: as the tween's target and as the amount taken off again on arrival.
  const double saved = GxG::camera->scroll->y;
  // The view starts just below the world and rises into it: with y 0 and height 720 it begins at
  // 720.
  GxG::camera->scroll->y = GxG::worldBounds->y + GxG::worldBounds->height;
  auto arrived = gx::delegate([saved, callback](gx::util::GxTimer* timer) {
    for (const gx::Ref<gx::GxObject>& o : screenFixedParts()) {
      // Undoes makeWorldFixed: with a saved scroll of 200, a part at 210 returns to 10 and is
      // fixed to the screen again.
      o->set_y(o->y - saved);
      o->scrollFactor->y = 0;
    }
    if (callback) callback(timer);
  });
  // A wait of 0.2 and a scroll of 0.33 put the callback 0.53 after the call. The camera is tested
  // again because it can go during the wait.
  gx::make<gx::util::GxTimer>(0.2, gx::delegate([saved, arrived](gx::util::GxTimer*) {
                                if (!GxG::camera) return;
                                scrollCamera(saved, &gx::tweens::GxEase::cubeOut);
                                gx::make<gx::util::GxTimer>(0.33, arrived, 1);
                              }),
                              1);
}

void Reg::loadAchievements() {
  AchievementsMgr::init();
  AchievementsMgr::load();
}

void Reg::sendEvent(AchievementEvent event) {
  // Looping over a copy keeps the managers alive and the loop valid even if handling an event
  // changes the list.
  std::vector<gx::Ref<AchievementsMgr>> managers = AchievementsMgr::instances;
  for (const auto& mgr : managers) mgr->sendEvent(event);
  AchievementsMgr::saveChangedCounters();
}

void Reg::sendPlayerEvent(AchievementEvent event, std::int32_t playerIdx) {
  if (playerIdx < 0 || static_cast<std::size_t>(playerIdx) >= AchievementsMgr::instances.size())
    return;
  // This reference keeps the manager alive until its event is handled.
  gx::Ref<AchievementsMgr> mgr = AchievementsMgr::instances[static_cast<std::size_t>(playerIdx)];
  mgr->sendEvent(event);
  AchievementsMgr::saveChangedCounters();
}

void Reg::updateAchievements(double dt) {
  std::vector<gx::Ref<AchievementsMgr>> managers = AchievementsMgr::instances;
  for (const auto& mgr : managers) mgr->update(dt);
}

bool Reg::bindSave() {
  // The file is the user's to change: it may create the game's save records
  // and nothing else.
  return GxG::save->bind(menu::LvlData::SAVE_ID, {AchievementsSaveData::staticClass()});
}

bool Reg::saveOpts() {
  bool saved = false;
  if (bindSave()) {
    if (gx::Record* data = SaveFields::data()) {
      data->set("opt_useFlash", useFlash);
      data->set("opt_shakeMult", shakeMult);
      data->set("opt_fullscreen", fullscreen);
      data->set("opt_musicVolume", musicVolume);
      data->set("opt_sfxVolume", sfxVolume);
      data->set("opt_zoom", zoom);
      data->set("opt_lvlPage", lvlPage);
      data->set("opt_langIdx", langIdx);
      saved = GxG::save->close();
    } else {
      GxG::save->destroy();
    }
  }
  // save() stands first so that the keys are written even when the options were not; the other way
  // round, && would pass over it. The mapping exists only once loadOpts has run.
  if (singlePlayerGP) saved = singlePlayerGP->save() && saved;
  return saved;
}

void Reg::loadOpts() {
  bindSave();
  // A value that cannot be read leaves the option as it was.
  if (auto v = SaveFields::readBool("opt_useFlash")) useFlash = *v;
  if (auto v = SaveFields::readNumber("opt_shakeMult"); v && *v >= 0) shakeMult = *v;
  if (auto v = SaveFields::readBool("opt_fullscreen")) {
    fullscreen = *v;
    GxG::set_fullscreen(fullscreen);
  }
  if (auto v = SaveFields::readNumber("opt_musicVolume")) musicVolume = std::clamp(*v, 0.0, 1.0);
  if (auto v = SaveFields::readNumber("opt_sfxVolume")) sfxVolume = std::clamp(*v, 0.0, 1.0);
  if (auto v = SaveFields::readNumber("opt_zoom")) {
    // Clamping comes before the conversion so that the number fits an integer: 0.4 becomes 1 and
    // 5000 becomes 1000.
    zoom = gx::toInt(std::clamp(*v, 1.0, 1000.0));
    applyZoom();
  }
  // The cap of 1.0e9 keeps the conversion within 32 bits.
  if (auto v = SaveFields::readNumber("opt_lvlPage"); v && *v >= 0)
    lvlPage = gx::toInt(std::min(*v, 1.0e9));
  if (auto v = SaveFields::readNumber("opt_langIdx")) {
    // The non-negative remainder: a damaged slot must not pick no language.
    std::int32_t lang = gx::toInt(std::fmod(*v, Translation::NUM_LANGS));
    // fmod keeps the sign of its first operand: with five languages, -7 gives -2, which becomes 3.
    langIdx = lang < 0 ? lang + Translation::NUM_LANGS : lang;
  }
  GxG::save->close();
  singlePlayerGP = gx::make<util::GamePad>(0, "A", "W", "D", "S");
  singlePlayerGP->isSinglePlayer = true;
  singlePlayerGP->load();
}

void Reg::applyZoom() {
  util::WindowZoom::apply();
}

// Sets the fields only: neither the window's scale nor full screen is applied here. s and m are
// borrowed, so clearing them frees no state.
void Reg::initStatics() {
  zoom = 2;
  lvls.clear();
  curLvl = nullptr;
  s = nullptr;
  darknessAlpha = 0;
  inGamePauseMenuActive = false;
  multiplayer = false;
  scores.clear();
  gameMode = JOURNEY;
  chosenStartLvlIdx = 0;
  m = nullptr;
  lvlText.clear();
  useFlash = true;
  shakeMult = 1;
  fullscreen = false;
  musicVolume = 1;
  sfxVolume = 1;
  lvlPage = 0;
  langIdx = 0;
  singlePlayerGP = nullptr;
}

}  // namespace game
