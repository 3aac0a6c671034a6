/*
 * Turns the barrel and shoots shells, either at the nearest player or at a fixed angle. Both
 * routes work out the launch velocity first, then share turnThenFire, whose tween calls fireNow
 * when the turn ends. The tween stands for the pending shot, so cancelling it on a reset, on
 * destruction or for a newer shot also drops that shell. Shells go into ammoGroup, which the
 * cannon makes and adds to the level itself.
 */
#include "game/ent/mortar/Mortar.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/EntGroup.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "game/ent/mortar/MortarBall.h"
#include "game/ent/mortar/MortarMarker.h"
#include "game/ent/mortar/MortarShake.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/AngleTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using chr::qb::Quelbrand;
using gx::tweens::GxTween;

void Mortar::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/mortar.png"));
  // Origin and offset are both the pivot's place in the image, so (x, y) is the pivot and the
  // barrel turns about it.
  origin->set(11, 36);
  offset->set(11, 36);
  ammoGroup = gx::make<AmmoGroup>();
  if (Reg::s) Reg::s->ents->add(ammoGroup);
}

void Mortar::destroy() {
  // The turn's completion fires from this cannon.
  if (tween) tween->cancel();
  tween = nullptr;
  ammoGroup = nullptr;
  GxSprite::destroy();
}

void Mortar::resetEnt() {
  if (!tween) return;
  tween->cancel();
  tween = nullptr;
}

std::optional<Mortar::Aim> Mortar::aimAt(double aimTime, double T) const {
  if (!Reg::s) return std::nullopt;
  Quelbrand* target = nullptr;
  double best = 0;
  // Dead players count; on equal distances the later one wins.
  for (const gx::Ref<Quelbrand>& p : Reg::s->players) {
    const gx::Ref<gx::util::GxPoint> m = p->getMidpoint();
    const double d = std::hypot(m->x - x, m->y - y);
    if (!target || d <= best) {
      target = p.get();
      best = d;
    }
  }
  if (!target) return std::nullopt;
  Aim aim;
  aim.target = target->getMidpoint();
  gx::util::GxPoint& t = *aim.target;
  // Leads the player by its present horizontal speed over both turn and flight: at 100 px/s, 0.25
  // s and 0.5 s give 75 px.
  t.x += (aimTime + T) * target->velocity->x;
  t.y += target->height * 0.5;
  t.x += 16 - 5;
  t.y -= 4;
  t.x = std::min(t.x, x + MAX_RIGHT);
  const double lx = x - 5, ly = y - 5;
  const double g = target->acceleration->y;
  // Solves d = v * T + g * T * T / 2 for v, so T must not be zero. With T 0.5, g 1250 and a target
  // 200 px left at equal height, vx is -400, vy is -312.5 and the angle about -52.
  aim.vx = (t.x - lx) / T;
  aim.vy = (t.y - ly - 0.5 * g * T * T) / T;
  aim.angle = std::atan2(aim.vy, aim.vx) * 180 / std::numbers::pi + 90;
  return aim;
}

void Mortar::fire(double aimTime, double flightTime) {
  const std::optional<Aim> aim = aimAt(aimTime, flightTime);
  if (!aim) return;
  // The aim starts 5 px up and left of the pivot; the marker adds the 5 back and rounds to whole
  // pixels.
  gx::make<MortarMarker>(std::floor(aim->target->x + 5 + 0.5),
                         std::floor(aim->target->y + 5 + 0.5));
  turnThenFire(aim->angle, aimTime, aim->vx, aim->vy);
}

void Mortar::fireAtAngle(double time, double degrees) {
  // Taking off 90 undoes the barrel's zero at straight up: -45 becomes -135, a velocity of about
  // (-495, -495).
  const double r = (degrees - 90) * std::numbers::pi / 180;
  turnThenFire(degrees, time, std::cos(r) * FIXED_SPEED, std::sin(r) * FIXED_SPEED);
}

void Mortar::turnThenFire(double toAngle, double time, double vx, double vy) {
  // A shot still waiting on its turn is dropped, so two turns can't drive the angle at once.
  if (tween) tween->cancel();
  // The cannon cancels its turn when destroyed, so it outlives the call.
  auto done = gx::delegate([this, vx, vy](GxTween*) { fireNow(vx, vy); });
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"ease", gx::Convert<gx::tweens::EaseCurve>::to(
                   gx::tweens::EaseCurve(&gx::tweens::GxEase::cubeInOut))},
      {"complete", gx::Convert<GxTween::Complete>::to(GxTween::Complete(done))}});
  tween = GxTween::angle(this, angle, toAngle, time, options);
}

void Mortar::fireNow(double vx, double vy) {
  Audio::play(Audio::CANNON_SHOT);
  gx::make<MortarBall>(x, y, vx, vy, ammoGroup.get());
  MortarShake::stillCameras(0.005, 0.15);
}

void Mortar::registerClass() {
  gx::ClassBuilder<Mortar>("ent.mortar.Mortar")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>()
      .field("ammoGroup", &Mortar::ammoGroup)
      .field("tween", &Mortar::tween)
      .method("resetEnt", &Mortar::resetEnt)
      .method("fire", &Mortar::fire)
      .method("fireAtAngle", &Mortar::fireAtAngle)
      .method("fireNow", &Mortar::fireNow);
}

}  // namespace game::ent::mortar
