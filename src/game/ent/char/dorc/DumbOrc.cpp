/*
 * Builds the running enemy and ties its states to the sprite's physics. Construction prepares
 * picture, hitbox and physics, starts the stack with IdleState and joins two groups of the play
 * state. Each update runs the top state first, so the sprite's own update sees what the state has
 * set. Death pushes DeadState, which takes the orc out of toCollide; resetEnt clears the stack and
 * puts it back.
 */
#include "game/ent/char/dorc/DumbOrc.h"

#include <utility>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/dorc/DeadState.h"
#include "game/ent/char/dorc/IdleState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::dorc {

using gx::GxObject;

void DumbOrc::construct(double X, double Y) {
  runAccel = RUN_ACCEL;
  Char::construct(X, Y);
  setAnim();
  setPhys();
  fsm = gx::make<FSM>();
  // setAnim must have run by now, because IdleState plays "idle" as soon as it is constructed.
  fsm->push(gx::make<IdleState>(this));
  quickreact = false;
  if (!Reg::s) return;
  Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
  Reg::s->chars->add(gx::Ref<gx::GxBasic>(this));
}

void DumbOrc::destroy() {
  // The states borrow this orc; they go with the stack.
  if (fsm) fsm->clear();
  Char::destroy();
}

void DumbOrc::setAnim() {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/dumborc.png"), FRAME_SIZE,
                              FRAME_SIZE);
  animation->add("run", {0, 1, 2, 3}, 10, true);
  animation->add("idle", {4, 5}, 1, true);
  animation->add("alert", {6, 7}, 2, false);
  const std::int32_t w = frameWidth, h = frameHeight;
  set_width(HITBOX_WIDTH);
  // Centres the hitbox across the frame and, below, rests it on the bottom edge: a 24 by 24 frame
  // gives offsets of (24 - 14) * 0.5 = 5 and 24 - 21 = 3.
  offset->x = (w - HITBOX_WIDTH) * 0.5;
  set_height(HITBOX_HEIGHT);
  offset->y = h - HITBOX_HEIGHT;
}

void DumbOrc::setPhys() {
  acceleration->y = GRAVITY;
  maxVelocity->x = MAX_RUN_SPEED;
  drag->x = RUN_DRAG;
  jumpVel = JUMP_VELOCITY;
}

void DumbOrc::doneSetup() {
  initPos = gx::make<gx::util::GxPoint>(x, y);
}

bool DumbOrc::inToCollide() const {
  // Reg::s is used without a test here, so the caller has to check it first.
  for (const gx::Ref<gx::GxBasic>& member : Reg::s->toCollide->members)
    if (member.get() == this) return true;
  return false;
}

void DumbOrc::resetEnt() {
  Char::resetEnt();
  active = true;
  // Without an earlier doneSetup there is no start position, and the orc stays where it is.
  if (initPos) {
    set_x(initPos->x);
    set_y(initPos->y);
  }
  velocity->set(0, 0);
  acceleration->x = 0;
  setPhys();
  set_color(0xFFFFFF);
  fsm->clear();
  fsm->push(gx::make<IdleState>(this));
  // A living orc is still in the group; the search keeps it from being added a second time.
  if (Reg::s && !inToCollide()) Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
}

void DumbOrc::die(double respawnDelay, double shake, gx::Ref<gx::util::GxPoint> impulse,
                  gx::Ref<gx::util::GxPoint> drag) {
  // impulse is copied because the next line still reads it, while drag can be moved.
  Char::die(respawnDelay, shake, impulse, std::move(drag));
  fsm->push(gx::make<DeadState>(this, impulse.get()));
  if (Reg::s) Reg::s->shakeAt(this, 0.01, 0.5);
}

void DumbOrc::updateAfterCollisions() {
  // A changed speed limit lasts until the orc touches the floor.
  if (isTouching(GxObject::FLOOR)) maxVelocity->x = MAX_RUN_SPEED;
}

void DumbOrc::update() {
  // The local reference keeps the stack alive for the whole call.
  gx::Ref<FSM> stack = fsm;
  stack->update();
  Char::update();
}

void DumbOrc::onCollide(qb::Quelbrand* player) {
  // Comes before the affected test, so a body that is already dead is pushed too.
  player->acceleration->x = -runAccel;
  if (!player->affected) return;
  Audio::play(Audio::DEATH_ORC);
  gx::Ref<gx::util::GxPoint> impulse = gx::util::GxPoint::get(-1000, 0);
  gx::Ref<gx::util::GxPoint> drag = gx::util::GxPoint::get(200, 0);
  player->die(0.5, 0.02, impulse, drag);
  // The points go back to the pool only after die has returned; the hero's DeadState keeps copies
  // of the values.
  impulse->put();
  drag->put();
  // Knocked over: the body and its hitbox lie on their side.
  player->set_angle(-90);
  // Both sizes are read before either is set, or the swap would lose one: a body of 10 by 20
  // becomes 20 by 10.
  const double w = player->width, h = player->height;
  player->set_width(h);
  player->set_height(w);
  player->offset->set(player->offset->y, player->offset->x);
}

void DumbOrc::registerClass() {
  gx::ClassBuilder<DumbOrc>("ent.char.dorc.DumbOrc")
      .extends<Char>()
      .implements<EntityCollidable>()
      .constructor<double, double>({0.0, 0.0})
      .field("fsm", &DumbOrc::fsm)
      .field("initPos", &DumbOrc::initPos)
      .field("quickreact", &DumbOrc::quickreact)
      .field("runAccel", &DumbOrc::runAccel)
      .method("setAnim", &DumbOrc::setAnim)
      .method("setPhys", &DumbOrc::setPhys)
      .method("onCollide", &DumbOrc::onCollide)
      .dataFields({"quickreact"});
}

}  // namespace game::ent::chr::dorc
