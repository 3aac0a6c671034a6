/*
 * Runs the boss fight from the orc's update. The first update after set-up or a reset starts a
 * repeating timer, whose shoot callback has the cannon aim and shortens the interval. A final
 * playerTeleported redirects that timer to startVolley, which replaces it with a slower one for
 * fixed-angle shots. fireTimer holds whichever timer is current, and cancelFire runs before it is
 * replaced so that two can't fire side by side.
 */
#include "game/ent/mortar/MortarOrc.h"

#include <algorithm>
#include <cmath>

#include "game/AchievementEvent.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/EntGroup.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/mortar/Mortar.h"
#include "game/ent/mortar/MortarBase.h"
#include "game/ent/mortar/TorchFireTrail.h"
#include "game/util/ArtifactFix.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using gx::util::GxTimer;

namespace {

constexpr std::int32_t FRAME_WIDTH = 56;
constexpr std::int32_t FRAME_HEIGHT = 50;

// Halves round up, also below zero: 2.5 gives 3 and -2.5 gives -2.
double nearestWhole(double v) {
  return std::floor(v + 0.5);
}

}  // namespace

void MortarOrc::construct(double X, double Y) {
  fireSet = false;
  GxSprite::construct(X, Y);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/mortar_orc.png"), FRAME_WIDTH,
                              FRAME_HEIGHT);
  animation->add("idle", {0}, 3, false);
  // Seven frames at 16 a second last about 0.44 s, well inside the shortest interval of 1.2 s.
  animation->add("fire", {0, 1, 2, 3, 2, 1, 0}, 16, false);
  final = false;
  shakedHead = false;
}

void MortarOrc::destroy() {
  // The fire timer's callbacks are bound to this orc.
  cancelFire();
  mortar = nullptr;
  GxSprite::destroy();
}

void MortarOrc::doneSetup() {
  if (!Reg::s) return;
  const gx::Ref<gx::GxBasic> self(this);
  Reg::s->ents->add(self);
  Reg::s->ents->add(gx::make<TorchFireTrail>(this));
  mortar = gx::make<Mortar>(x - 4, y + height - 9);
  Reg::s->ents->add(mortar);
  // The base is added after the cannon it covers; its place is set late because that needs the
  // image's size.
  auto base = gx::make<MortarBase>(0.0, 0.0);
  base->set_x(nearestWhole(mortar->x - base->width * 0.5));
  base->set_y(nearestWhole(y + height - base->height));
  Reg::s->ents->add(base);
}

void MortarOrc::cancelFire() {
  if (fireTimer) fireTimer->cancel();
  fireTimer = nullptr;
}

// shakedHead is kept, so after a reset the head shake is not repeated and startFire shoots at
// once.
void MortarOrc::resetEnt() {
  fireSet = false;
  cancelFire();
}

gx::Ref<gx::util::GxPoint> MortarOrc::getFocusPoint() {
  return gx::make<gx::util::GxPoint>(x + width / 2, y + height / 2 - 24);
}

void MortarOrc::playerTeleported(std::int32_t, bool isFinal) {
  if (!isFinal) return;
  Reg::sendEvent(AchievementEvent::DefeatedMortarOrc);
  // The pending interval still runs out; then the volley starts.
  if (fireTimer) fireTimer->complete = GxTimer::Callback::bind(this, &MortarOrc::startVolley);
}

void MortarOrc::update() {
  // This comes before introduce: on the first update in single play shakedHead is still false, so
  // the first shot waits the full 1.5 s. The other way round, it would leave at once.
  if (!fireSet) startFire();
  introduce();
  GxSprite::update();
}

void MortarOrc::startFire() {
  fireSet = true;
  cancelFire();
  fireTimer =
      gx::make<GxTimer>(FIRST_INTERVAL, GxTimer::Callback::bind(this, &MortarOrc::shoot), 0);
  if (Reg::multiplayer || shakedHead) shoot(fireTimer.get());
}

void MortarOrc::introduce() {
  if (shakedHead || Reg::multiplayer) return;
  // Set before the players are looked at, so an empty list uses up the one chance as well.
  shakedHead = true;
  if (!Reg::s || Reg::s->players.empty()) return;
  chr::qb::Quelbrand* first = Reg::s->players.front().get();
  if (first->fsm) first->fsm->push(gx::make<chr::qb::ShakeHeadState>(first));
}

void MortarOrc::shoot(GxTimer* timer) {
  animation->play("fire");
  if (mortar) mortar->fire(AIM_TIME, FLIGHT_TIME);
  // The interval goes 1.5, 1.4, 1.3 and then stays at 1.2.
  if (timer) timer->time = std::max(timer->time - SPEED_UP, SHORTEST_INTERVAL);
}

void MortarOrc::startVolley(GxTimer*) {
  cancelFire();
  fireTimer =
      gx::make<GxTimer>(VOLLEY_INTERVAL, GxTimer::Callback::bind(this, &MortarOrc::volleyShot), 0);
  // The new timer first fires after 4 s, so the opening shot is made directly.
  volleyShot(fireTimer.get());
}

void MortarOrc::volleyShot(GxTimer*) {
  animation->play("fire");
  if (mortar) mortar->fireAtAngle(AIM_TIME, VOLLEY_ANGLE);
}

void MortarOrc::registerClass() {
  gx::ClassBuilder<MortarOrc>("ent.mortar.MortarOrc")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .implements<Boss>()
      .constructor<double, double>({0.0, 0.0})
      .field("final", &MortarOrc::final)
      .field("shakedHead", &MortarOrc::shakedHead)
      .field("mortar", &MortarOrc::mortar)
      .field("fireTimer", &MortarOrc::fireTimer)
      .field("fireSet", &MortarOrc::fireSet)
      .method("doneSetup", &MortarOrc::doneSetup)
      .method("resetEnt", &MortarOrc::resetEnt)
      .method("getFocusPoint", &MortarOrc::getFocusPoint)
      .method("playerTeleported", &MortarOrc::playerTeleported)
      .method("update", &MortarOrc::update)
      .method("shoot", &MortarOrc::shoot)
      .method("startVolley", &MortarOrc::startVolley)
      .method("volleyShot", &MortarOrc::volleyShot);
}

}  // namespace game::ent::mortar
