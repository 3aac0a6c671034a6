/*
 * Runs the boss fight from the head, which is a striking part itself and holds the other parts,
 * the exit and the script. construct makes the script, doneSetup builds and places the parts, and
 * resetEnt returns to the first stage. Each update advances the script, which calls back into the
 * shoot methods, then updates the head, carries the exit along and kills players the head
 * overlaps. playerTeleported swaps in the next script.
 */
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/EntGroup.h"

#include <cmath>
#include <vector>

#include "game/AchievementEvent.h"
#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/skeleton/TrailFollow.h"
#include "game/ent/skeleton/Wizard.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxG.h"
#include "gx/addons/GxTrailArea.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

using chr::qb::Quelbrand;

namespace {

void addTo(const gx::Ref<gx::group::GxGroup>& group, const gx::Ref<gx::GxBasic>& object) {
  if (group) group->add(object);
}

// A part that players collide with, before and after their update.
void addCollidable(const gx::Ref<gx::GxBasic>& part) {
  if (!Reg::s) return;
  addTo(Reg::s->ents, part);
  addTo(Reg::s->toCollide, part);
  addTo(Reg::s->toPreCollide, part);
}

}  // namespace

void Skeleton::construct(double X, double Y) {
  ThumperSprite::construct(X, Y);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/boss_head.png"), 29, 69);
  animation->add("idle", {0}, 30, false);
  animation->add("open", {1, 2, 3, 4}, 30, false);
  animation->add("close", {3, 2, 1, 0}, 30, false);
  animation->add("holding", {3}, 30, false);
  animation->play("idle");
  // Only 29 of the frame's 69 pixels count as the head; the body, fists and jaw are placed from
  // this height.
  set_height(29);
  sequence = gx::make<Sequence>(this);
  final = false;
  noportal = false;
  shakedHead = false;
}

void Skeleton::destroy() {
  // The parts and the script borrow this head.
  if (sequence) sequence->boss = nullptr;
  sequence = nullptr;
  body = nullptr;
  upperJaw = nullptr;
  portal = nullptr;
  left = right = nullptr;
  leftEmitter = rightEmitter = nullptr;
  jaw = nullptr;
  ThumperSprite::destroy();
}

void Skeleton::doneSetup() {
  // Taken from the placed y, before the head is raised by GROUND_OFFSET to its rest height.
  targetY = y - 8;
  set_y(y - GROUND_OFFSET);
  initialY = y;
  if (!noportal) buildExit();
  // Runs before the fists and jaw exist, so resetEnt must not rely on them.
  resetEnt();
  const gx::Ref<gx::GxBasic> self(this);
  if (Reg::s) {
    addTo(Reg::s->toCollide, self);
    addTo(Reg::s->toPreCollide, self);
  }
  // The order from here on matters: buildJaw writes into upperJaw, and buildTrail reads both fists
  // without a null check.
  upperJaw = gx::make<UpperJaw>(this);
  addCollidable(upperJaw);
  body = gx::make<Body>();
  body->set_x(x + (width - body->width) / 2);
  // The bottom edge lands at y + height + GROUND_OFFSET, the ground line that the fists and jaw
  // are placed from as well.
  body->set_y(y + height - body->height + GROUND_OFFSET);
  if (Reg::s) addTo(Reg::s->ents, body);
  left = buildFist(true);
  right = buildFist(false);
  buildJaw();
  buildTrail();
}

void Skeleton::buildExit() {
  // The final fight ends at the wizard, unless several players share it.
  const bool wizard = final && menu::multi::MultiMenu::setups.size() <= 1;
  portal = wizard ? gx::Ref<Portal>(gx::make<Wizard>(0.0, 0.0)) : gx::make<Portal>(0.0, 0.0);
  portal->doneSetup();
  if (Reg::s) {
    addTo(Reg::s->ents, portal);
    Reg::s->portal = portal;
  }
  portal->set_x(x + (width - portal->width) / 2);
  placeExit();
}

// Sets the exit's bottom edge on top of the head. Only y is redone, since x is fixed once in
// buildExit.
void Skeleton::placeExit() {
  if (portal) portal->set_y(y - portal->height);
}

gx::Ref<Hand> Skeleton::buildFist(bool isLeft) {
  auto fist = gx::make<Hand>(0.0, y + height + GROUND_OFFSET);
  // The height is known only after construction, so the fist is first made at the ground line and
  // then lifted to stand on it.
  fist->set_y(fist->y - fist->height);
  fist->set_x(isLeft ? x - fist->width - FIST_GAP : x + width + FIST_GAP);
  if (!isLeft) fist->set_flipX(true);
  // Comes after placing, because the fist derives its rest position and slam target from where it
  // stands. The sparks follow, as they need its final height.
  fist->doneSetup();
  auto sparks = gx::make<HandEmitter>(fist.get(), isLeft);
  (isLeft ? leftEmitter : rightEmitter) = sparks;
  if (Reg::s) addTo(Reg::s->emitters, sparks);
  addCollidable(fist);
  return fist;
}

void Skeleton::buildJaw() {
  jaw = gx::make<Jaw>(this, 0.0, y + height + GROUND_OFFSET);
  upperJaw->jaw = jaw.get();
  // One pixel less than its height, so the target reaches 1 pixel below the ground line, just as
  // the fists' targetY of y + 1 does.
  jaw->set_y(jaw->y - (jaw->height - 1));
  jaw->set_x(x + (width - jaw->width) / 2);
  jaw->doneSetup();
  if (Reg::s) {
    addTo(Reg::s->ents, jaw->left);
    addTo(Reg::s->ents, jaw->right);
  }
  addCollidable(jaw);
}

void Skeleton::buildTrail() {
  if (!Reg::s) return;
  // Width and height are the far edges themselves, as the area is sized.
  auto trail = gx::make<gx::addons::GxTrailArea>(
      static_cast<std::int32_t>(std::floor(left->x - 16)),
      static_cast<std::int32_t>(std::floor(y - 16)),
      static_cast<std::int32_t>(std::floor(right->x + right->width + 16)),
      static_cast<std::int32_t>(std::floor(y + height + GROUND_OFFSET + 16)), 0.8, 1, true, false,
      std::string());
  // Leaving red alone while lowering green by 100 and blue by 42 tints the trail towards red.
  trail->redOffset = 0;
  trail->greenOffset = -100;
  trail->blueOffset = -42;
  // resetEnt and playerTeleported reach the trail through this reference.
  Reg::s->trail = trail;
  addTo(Reg::s->back, trail);
  trail->add(gx::Ref<gx::GxSprite>(this));
  trail->add(left);
  trail->add(right);
}

void Skeleton::resetEnt() {
  // Clears a minTime moved by an earlier script, which would otherwise cut off the opening rows of
  // stage 0.
  sequence->reset();
  curStage = 0;
  sequence->loadStage0();
  ThumperSprite::resetEnt();
  if (!noportal) placeExit();
  animation->play("idle", true);
  if (Reg::s)
    if (auto* trail = dynamic_cast<gx::addons::GxTrailArea*>(Reg::s->trail.get()))
      trail->resetTrail();
}

void Skeleton::resetSequence() {
  sequence->reset();
  // Added after the reset, which zeroes the clock. Stages 1 and 2 thus start at -0.5 s, and the
  // final script takes off 3 more, for -3.5 s.
  sequence->offsetCurTime(-0.5);
  if (left) left->reload(STAGE_SWITCH_TIME);
  if (right) right->reload(STAGE_SWITCH_TIME);
  if (jaw) {
    // Left on, it would keep moveMouth working from the tween instead of returning the head to
    // idle.
    jaw->isJawRhythm = false;
    jaw->reload(STAGE_SWITCH_TIME);
  }
  reload(STAGE_SWITCH_TIME);
}

void Skeleton::playerTeleported(std::int32_t count, bool isFinal) {
  // Stages only move forward: a repeated or lower count is ignored and cannot restart a script.
  // resetEnt sets the stage back to 0.
  if (curStage >= count) return;
  curStage = count;
  if (isFinal) {
    resetSequence();
    sequence->loadFinal();
    // Stops the sparks for the last fight; nothing here turns them on again.
    for (HandEmitter* sparks : {leftEmitter.get(), rightEmitter.get()})
      if (sparks) sparks->on = false;
    if (Reg::s && Reg::s->trail) Reg::s->trail->set_visible(false);
    Reg::sendEvent(AchievementEvent::DefeatedSkeleton);
  } else if (count == 1) {
    resetSequence();
    sequence->loadStage1();
  } else if (count == 2) {
    resetSequence();
    sequence->loadStage2();
  }
}

void Skeleton::update() {
  introduce();
  const std::int32_t rate = gx::GxG::get_updateFramerate();
  // The script runs on the nominal step, not the measured frame time: a rate of 50 adds 0.02 s per
  // update. A rate of 0 or less holds the clock still instead of dividing by zero.
  sequence->update(rate > 0 ? 1.0 / rate : 0);
  ThumperSprite::update();
  // In the final fight, an exit that has a vertical acceleration is left to its own motion;
  // pinning it to the head would cancel that.
  if (!noportal && portal && (!final || portal->acceleration->y == 0)) placeExit();
  eat();
}

void Skeleton::introduce() {
  if (shakedHead || Reg::multiplayer) return;
  // Set ahead of the checks below, so there is one attempt, even when no player is present.
  // resetEnt does not clear it, so a retry skips the introduction.
  shakedHead = true;
  if (!Reg::s || Reg::s->players.empty()) return;
  Quelbrand* first = Reg::s->players.front().get();
  if (first->fsm) first->fsm->push(gx::make<chr::qb::ShakeHeadState>(first));
}

void Skeleton::eat() {
  if (!Reg::s) return;
  // A copy with its own references, so the loop stays valid if a death changes the player list.
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& p : players) {
    if (!overlaps(p.get())) continue;
    double squash = 0.2;
    // A lone player is held in a mouth that freezes, with the jaw stopped. With several players
    // the boss fights on, so the victim stops colliding instead.
    if (!Reg::multiplayer) {
      animation->play("holding", true);
      if (jaw) {
        jaw->paused = true;
        jaw->set_active(false);
      }
      squash = 0.75;
    } else {
      p->allowCollisions = NONE;
    }
    p->scale->y = squash;
    if (p->affected) Audio::play(Audio::DEATH_ELEVATOR);
    p->die(0.3, 0.01);
    p->velocity->set(0, 0);
    p->acceleration->x = 0;
    // The box is shrunk to match the drawn scale: a squash of 0.2 gives height 4.2 and offset
    // 11.2, and 0.75 gives 15.75 and 3.5.
    p->set_height(squash * 21);
    p->offset->y = (1 - squash) * 14;
  }
}

void Skeleton::onTweenDone(gx::tweens::GxTween* done) {
  ThumperSprite::onTweenDone(done);
  TrailFollow::onArrival(this, done);
}

gx::Ref<gx::util::GxPoint> Skeleton::getFocusPoint() {
  return getMidpoint();
}

// This and the methods after it are the script's way to the parts. The null checks matter before
// doneSetup has built them; the head needs none, being this object.
void Skeleton::shootLeft(double length, double delay, bool oneShot) {
  if (left) left->shoot(length, delay, oneShot);
}
void Skeleton::shootRight(double length, double delay, bool oneShot) {
  if (right) right->shoot(length, delay, oneShot);
}
void Skeleton::shootHead(double length, double delay, bool oneShot) {
  shoot(length, delay, oneShot);
}
void Skeleton::shootJaw(double length, double delay, bool oneShot) {
  if (jaw) jaw->shoot(length, delay, oneShot);
}
void Skeleton::setJawRhythm(bool rhythm) {
  if (jaw) jaw->isJawRhythm = rhythm;
}

// final and noportal are also data fields; doneSetup reads both to build the exit, so they must be
// set before it runs.
void Skeleton::registerClass() {
  gx::ClassBuilder<Skeleton>("ent.skeleton.Skeleton")
      .extends<ThumperSprite>()
      .implements<Boss>()
      .constructor<double, double>({0.0, 0.0})
      .staticField("GROUND_OFFSET", &GROUND_OFFSET)
      .field("body", &Skeleton::body)
      .field("upperJaw", &Skeleton::upperJaw)
      .field("portal", &Skeleton::portal)
      .field("left", &Skeleton::left)
      .field("right", &Skeleton::right)
      .field("leftEmitter", &Skeleton::leftEmitter)
      .field("rightEmitter", &Skeleton::rightEmitter)
      .field("jaw", &Skeleton::jaw)
      .field("sequence", &Skeleton::sequence)
      .field("curStage", &Skeleton::curStage)
      .field("final", &Skeleton::final)
      .field("noportal", &Skeleton::noportal)
      .field("shakedHead", &Skeleton::shakedHead)
      .method("doneSetup", &Skeleton::doneSetup)
      .method("resetEnt", &Skeleton::resetEnt)
      .method("update", &Skeleton::update)
      .method("onTweenDone", &Skeleton::onTweenDone)
      .method("getFocusPoint", &Skeleton::getFocusPoint)
      .method("playerTeleported", &Skeleton::playerTeleported)
      .method("resetSequence", &Skeleton::resetSequence)
      .dataFields({"final", "noportal"});
}

}  // namespace game::ent::skeleton
