/*
 * Flies a shell from launch to its end and kills the players near its explosion. Construction
 * takes three trails from the pools and enters the shell in its group and in the collision list.
 * The shell ends by leaving the bottom of the world or by a contact, reported through onCollide or
 * seen in update. Either way scheduleKill waits a second before the final kill. killScheduled
 * stays set from then on, so a shell gets one scheduled end.
 */
#include "game/ent/mortar/MortarBall.h"

#include <cmath>
#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Pool.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "game/ent/mortar/MortarEmitter.h"
#include "game/ent/mortar/MortarShake.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxRect.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using chr::qb::Quelbrand;
using gx::util::GxTimer;

namespace {

// Gives null when there is no pool or the pool yields nothing, so callers treat trails and bursts
// as optional.
gx::Ref<MortarEmitter> fromPool(Pool* pool, MortarBall* shell, AmmoGroup* group) {
  gx::Ref<MortarEmitter> emitter = pool ? pool->get<MortarEmitter>() : nullptr;
  if (!emitter) return nullptr;
  emitter->config(shell);
  if (group) group->add(emitter);
  return emitter;
}

void removeFrom(AmmoGroup* group, const gx::Ref<gx::GxBasic>& member) {
  if (group && member) group->remove(member, true);
}

}  // namespace

void MortarBall::construct(double X, double Y, double vx, double vy, AmmoGroup* into) {
  killTimer = gx::make<GxTimer>();
  killScheduled = false;
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/mortar_ball.png"));
  // The image must be loaded first, as its size is what moves the shell from corner to centre.
  set_x(x - width / 2);
  set_y(y - height / 2);
  velocity->set(vx, vy);
  acceleration->y = GRAVITY;
  group = into;
  smokeTrail1 = fromPool(Pools::mortarSmokeTrails1.get(), this, into);
  smokeTrail2 = fromPool(Pools::mortarSmokeTrails2.get(), this, into);
  fireTrail = fromPool(Pools::mortarFireTrails.get(), this, into);
  const gx::Ref<gx::GxBasic> self(this);
  if (into) into->add(self);
  if (Reg::s) Reg::s->toCollide->add(self);
}

void MortarBall::destroy() {
  // The pending end holds this shell: it must not run on a destroyed one.
  if (killTimer) killTimer->cancel();
  killTimer = nullptr;
  group = nullptr;
  smokeTrail1 = smokeTrail2 = fireTrail = nullptr;
  GxSprite::destroy();
}

void MortarBall::onCollide(Quelbrand*) {
  explode();
}

void MortarBall::update() {
  GxSprite::update();
  const gx::util::GxRect* world = gx::GxG::worldBounds.get();
  // y grows downwards, so this is the shell's top edge past the world's bottom. Without the
  // killScheduled test the timer would restart each frame and the end would not come.
  if (!killScheduled && world && y > world->y + world->height) {
    scheduleKill(&MortarBall::endFallen);
  } else if (wasTouching != NONE) {
    explode();
  }
}

void MortarBall::scheduleKill(void (MortarBall::*end)(GxTimer*)) {
  killScheduled = true;
  if (killTimer) killTimer->cancel();
  killTimer = gx::make<GxTimer>(1.0, GxTimer::Callback::bind(this, end), 1);
}

void MortarBall::endFallen(GxTimer*) {
  // The group lets go of the trails before kill, which clears the references needed to find them.
  AmmoGroup* home = group.get();
  removeFrom(home, smokeTrail1);
  removeFrom(home, smokeTrail2);
  removeFrom(home, fireTrail);
  removeFrom(home, gx::Ref<gx::GxBasic>(this));
  kill();
}

void MortarBall::endExploded(GxTimer*) {
  kill();
}

void MortarBall::explode() {
  Audio::play(Audio::CANNON_EXPLOSION);
  for (MortarEmitter* trail : {fireTrail.get(), smokeTrail2.get(), smokeTrail1.get()})
    if (trail) trail->on = false;
  // Only the plain kill: the trails fade out for a second more.
  GxSprite::kill();
  fromPool(Pools::mortarSmokeExplosions.get(), this, group.get());
  fromPool(Pools::mortarDebrisExplosions.get(), this, group.get());
  fromPool(Pools::mortarFireExplosions.get(), this, group.get());
  MortarShake::stillCameras(0.01, 0.25);
  blast();
  // A shell already falling out of the world keeps its pending endFallen, which also takes it and
  // its trails out of the group.
  if (!killScheduled) scheduleKill(&MortarBall::endExploded);
}

void MortarBall::blast() {
  if (!Reg::s) return;
  const gx::Ref<gx::util::GxPoint> centre = getMidpoint();
  // A copy, so a change to the play state's list during the loop can't upset the iteration.
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& p : players) {
    if (!p->affected) continue;
    const gx::Ref<gx::util::GxPoint> m = p->getMidpoint();
    // Measured between midpoints, and the edge counts as a hit: offsets of 10 and 24 px give
    // exactly 26.
    if (std::hypot(m->x - centre->x, m->y - centre->y) > RANGE) continue;
    p->lyingDown = true;
    p->acceleration->x = 0;
    p->velocity->x = 0;
    p->die(0.8, 0.02, gx::make<gx::util::GxPoint>(0.0, -460.0), nullptr);
    p->set_height(p->width);
    p->angularVelocity = p->facing == LEFT ? 900 : -900;
  }
}

// Reached from the timer's ends and from AmmoGroup::resetEnt. A second call finds no timer and no
// trails, so it can't stop an emitter that has gone on to another shell.
void MortarBall::kill() {
  if (Reg::s && Reg::s->toCollide) Reg::s->toCollide->remove(gx::Ref<gx::GxBasic>(this), true);
  if (killTimer) killTimer->cancel();
  // The timer's callback holds this shell: keeping the timer would keep both.
  killTimer = nullptr;
  for (MortarEmitter* trail : {smokeTrail1.get(), smokeTrail2.get(), fireTrail.get()})
    if (trail) trail->kill();
  // A trail keeps its shell as its parent; letting go of the trails here
  // breaks that cycle once the shell is done with them.
  smokeTrail1 = smokeTrail2 = fireTrail = nullptr;
  GxSprite::kill();
}

void MortarBall::registerClass() {
  gx::ClassBuilder<MortarBall>("ent.mortar.MortarBall")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .constructor<double, double, double, double, AmmoGroup*>()
      .staticField("RANGE", &RANGE)
      .field("killScheduled", &MortarBall::killScheduled)
      .field("killTimer", &MortarBall::killTimer)
      .field("group", &MortarBall::group)
      .field("smokeTrail1", &MortarBall::smokeTrail1)
      .field("smokeTrail2", &MortarBall::smokeTrail2)
      .field("fireTrail", &MortarBall::fireTrail)
      .method("onCollide", &MortarBall::onCollide)
      .method("update", &MortarBall::update)
      .method("explode", &MortarBall::explode)
      .method("kill", &MortarBall::kill);
}

}  // namespace game::ent::mortar
