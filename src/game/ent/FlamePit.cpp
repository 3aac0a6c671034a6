/*
 * Runs a one-shot trap as a small state machine held in two flags. update looks for a character in
 * range and starts the warning timer, whose callback erupt revives the flame and starts a second
 * timer, whose callback stopErupt kills the flame and marks the pit spent. erupting covers both
 * the warning and the flame, so nothing sets the pit off twice. doneSetup must run before any of
 * this, because it creates the flame the callbacks use.
 */
#include "game/ent/FlamePit.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/EntGroup.h"
#include "game/ent/FlamePitFlame.h"
#include "game/ent/FlamePitMarker.h"
#include "game/ent/char/Char.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGWorld.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxRect.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using gx::util::GxTimer;

void FlamePit::construct(double X, double Y) {
  erupting = erupted = false;
  triggerDistance = 64;
  GxSprite::construct(X, Y);
  setAnim();
}

void FlamePit::setAnim() {
  if (spawnCraters)
    util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/flamecrater.png"), 16, 5);
  else
    util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/flamepit.png"), 16, 4);
  animation->add("idle", {0}, 30, false);
  animation->add("warn", {1}, 30, false);
  animation->play("idle");
}

void FlamePit::doneSetup() {
  marker = gx::make<FlamePitMarker>(0.0, 0.0);
  // The marker's bottom edge rests on the pit's top, while the flame placed below shares the pit's
  // bottom edge and so reaches upward from it.
  marker->setPosition(x + 2, y - marker->height);
  flame = gx::make<FlamePitFlame>(0.0, 0.0);
  flame->setPosition(x, y + height - flame->height);
  if (Reg::s) {
    Reg::s->ents->add(marker);
    // Drawn above the level.
    Reg::s->hud->add(flame);
  }
  flame->kill();
  // The list holds a counted reference, so the pit stays alive until destroy removes it or the
  // list is cleared.
  pits.emplace_back(this);
}

void FlamePit::resetEnt() {
  // Only a pit caught in its warning or flame still shows the warn frame; a spent one went back to
  // idle in stopErupt.
  if (erupting) {
    animation->play("idle");
    flame->kill();
  }
  erupting = erupted = false;
  // Without this, a timer started before the restart would still call erupt and light the flame in
  // the fresh level.
  cancelTimer();
  flame->kill();
}

void FlamePit::cancelTimer() {
  if (timer) timer->cancel();
  timer = nullptr;
}

bool FlamePit::setsOff(const gx::GxObject& character) const {
  // Compares left edges and ignores height. With the pit at x 100 and a distance of 64, a
  // character at x 164 sets it off and one at 165 does not.
  if (std::abs(x - character.x) > triggerDistance) return false;
  if (!Reg::multiplayer) return true;
  // In a match only a living character inside the world counts.
  const auto* c = dynamic_cast<const chr::Char*>(&character);
  const double worldBottom = gx::GxG::worldBounds->y + gx::GxG::worldBounds->height;
  return c && c->affected && worldBottom > character.y + character.height;
}

void FlamePit::update() {
  GxSprite::update();
  if (erupted || erupting || !Reg::s) return;
  // The copy holds its own references, so the walk does not depend on the group staying unchanged.
  const std::vector<gx::Ref<gx::GxBasic>> chars = Reg::s->chars->members;
  for (const gx::Ref<gx::GxBasic>& member : chars) {
    const auto* character = dynamic_cast<const gx::GxObject*>(member.get());
    if (!character || !setsOff(*character)) continue;
    animation->play("warn");
    timer = gx::make<GxTimer>(WARN_TIME, GxTimer::Callback::bind(this, &FlamePit::erupt), 1);
    erupting = true;
    Audio::play(Audio::LASER);
    return;
  }
}

void FlamePit::erupt(GxTimer*) {
  // Takes the place of the finished warning timer, so cancelTimer reaches whichever stage is
  // pending. The pit is spent 0.3 + 0.5 = 0.8 s after it was set off.
  timer = gx::make<GxTimer>(FLAME_TIME, GxTimer::Callback::bind(this, &FlamePit::stopErupt), 1);
  flame->revive();
}

void FlamePit::stopErupt(GxTimer*) {
  animation->play("idle");
  erupting = false;
  erupted = true;
  flame->kill();
}

void FlamePit::destroy() {
  // The list may hold the last reference.
  gx::Ref<FlamePit> keep(this);
  // A pending timer holds the pit and would call it after its end.
  cancelTimer();
  if (marker) marker->destroy();
  marker = nullptr;
  if (flame) flame->destroy();
  flame = nullptr;
  // Compares by identity, so the other pits keep their set-up order.
  std::erase_if(pits, [this](const gx::Ref<FlamePit>& pit) { return pit.get() == this; });
  GxSprite::destroy();
}

void FlamePit::initStatics() {
  spawnCraters = false;
  pits.clear();
}

void FlamePit::registerClass() {
  gx::ClassBuilder<FlamePit>("ent.FlamePit")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .staticField("spawnCraters", &spawnCraters)
      .staticField("pits", &pits)
      .staticMethod("clearInstanceList", &FlamePit::clearInstanceList)
      .field("triggerDistance", &FlamePit::triggerDistance)
      .field("erupting", &FlamePit::erupting)
      .field("erupted", &FlamePit::erupted)
      .field("marker", &FlamePit::marker)
      .field("flame", &FlamePit::flame)
      .field("timer", &FlamePit::timer)
      .method("doneSetup", &FlamePit::doneSetup)
      .method("resetEnt", &FlamePit::resetEnt)
      .method("setAnim", &FlamePit::setAnim)
      .method("erupt", &FlamePit::erupt)
      .method("stopErupt", &FlamePit::stopErupt)
      .dataFields({"triggerDistance"});
}

}  // namespace game::ent
