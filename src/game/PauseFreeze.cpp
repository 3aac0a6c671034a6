/*
 * Switches the shared timer manager, the sound list and the camera list between frozen and
 * running. It stores no earlier state: a thaw acts on whatever the lists hold at that moment, so a
 * sound or camera added during the pause is covered too.
 */
#include "game/PauseFreeze.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/plugin/TimerManager.h"
#include "gx/system/GxSound.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/util/GxTimer.h"

namespace game {

namespace GxG = gx::GxG;

namespace {

void setTimersActive(bool active) {
  if (gx::util::GxTimer::manager) gx::util::GxTimer::manager->active = active;
}

// Every sound that still plays, the music left out.
template <class F>
void forEachEffectSound(F act) {
  if (!GxG::sound || !GxG::sound->list) return;
  // Walks a copy, so the list may change while act runs.
  const auto members = GxG::sound->list->members;
  for (const auto& s : members)
    if (s && s->exists && s != GxG::sound->music) act(*s);
}

void allowShakes(bool allow) {
  if (!GxG::cameras || !GxG::cameras->list) return;
  for (const auto& cam : *GxG::cameras->list)
    if (cam) cam->allowShake = allow;
}

}  // namespace

void PauseFreeze::freeze() {
  setTimersActive(false);
  forEachEffectSound([](gx::system::GxSound& s) { s.pause(); });
  allowShakes(false);
}

void PauseFreeze::thawTimers() {
  setTimersActive(true);
}

// Also lets the cameras shake again, which freeze had forbidden.
void PauseFreeze::thawSounds() {
  forEachEffectSound([](gx::system::GxSound& s) { s.resume(); });
  allowShakes(true);
}

void PauseFreeze::flagPlayersPaused() {
  // Outside a level Reg::s is null and there is nobody to tell.
  if (!Reg::s) return;
  for (const auto& p : Reg::s->players)
    if (p) p->justPaused = true;
}

}  // namespace game
