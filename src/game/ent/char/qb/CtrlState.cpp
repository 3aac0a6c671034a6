/*
 * Runs the hero while the player is in control. Each update reads the input, tries a jump, sets
 * the running or braking acceleration, and then handles animation, falling, footsteps and lava.
 * The lava step has to follow runOrStop: burn clears the acceleration, which runOrStop would
 * otherwise set again. jumpBuffer and stepFrames count updates, while lavaCounter adds up elapsed
 * time.
 */
#include "game/ent/char/qb/CtrlState.h"

#include <cmath>
#include <string>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/QuelbrandJumpEmitter.h"
#include "gx/GxGTime.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

using gx::GxObject;

namespace {

// The tint of heat on lava, reached just before the hero burns.
constexpr std::int32_t HOT_RED = 208;
constexpr std::int32_t HOT_GREEN = 70;
constexpr std::int32_t HOT_BLUE = 72;
constexpr double TINT_STEPS = 48;

// Moves one colour channel from 255 to its hot value: for red, step 24 of 48 gives 255 - 47 * 24 /
// 48 = 231.5, cut to 231.
std::int32_t towardHot(std::int32_t target, double step) {
  return static_cast<std::int32_t>(255 + (target - 255) * step / TINT_STEPS);
}

}  // namespace

void CtrlState::construct(Quelbrand* player) {
  FSMState::construct();
  p = player;
}

// The stop key depends on the way the hero faces; without an input binding there is no braking.
bool CtrlState::cmdStop() const {
  if (!p->gp) return false;
  return p->facing == GxObject::RIGHT ? p->gp->pressedStop() : p->gp->pressedRightStop();
}

bool CtrlState::cmdJump() const {
  return p->gp && p->gp->justPressedJump();
}

bool CtrlState::checkJump() {
  if (cmdJump()) {
    // Only a press with no floor in this or the previous frame is buffered. The buffer starts at 4
    // and drops at the end of each update, so the press counts in its own update and the next
    // three.
    if (((p->touching | p->wasTouching) & GxObject::DOWN) == 0) jumpBuffer = JUMP_BUFFER;
    return true;
  }
  return jumpBuffer > 0;
}

void CtrlState::update() {
  // The hero owns this state; it is held for the update in case a call
  // below clears the stack.
  gx::Ref<Quelbrand> hero(p);
  // A hero without an input binding runs on untouched.
  if (p->gp) p->gp->checkController();
  if (!p->jumpDisabled && checkJump()) jump();
  runOrStop();
  if (p->gp && p->gp->justPressedElectrocute()) p->electrocute();
  p->updateAnim();
  p->updateFallDeath();
  updateFootsteps();
  updateLava();
  if (jumpBuffer > 0) --jumpBuffer;
}

void CtrlState::jump() {
  const bool onFloor = ((p->touching | p->wasTouching) & GxObject::DOWN) != 0;
  // Off the floor a jump needs the grace timer still running. Leaving here keeps jumpBuffer, so an
  // early press is tried again in the next update.
  if (!onFloor && p->jumpTimer->finished) return;
  // Ice weakens the jump: a jumpVel of -300 becomes -200.
  p->velocity->y = p->isOnIce ? p->jumpVel / 1.5 : p->jumpVel;
  // The dust is optional; without a pool the hero still jumps.
  if (auto dust =
          Pools::jumpEmitters ? Pools::jumpEmitters->get<QuelbrandJumpEmitter>() : nullptr) {
    dust->config(p);
    if (Reg::s && Reg::s->emitters) Reg::s->emitters->add(dust);
  }
  // Emptied so that one press does not cause a second jump in the following updates.
  jumpBuffer = 0;
  Audio::play(Audio::JUMP);
  Reg::sendPlayerEvent(AchievementEvent::PlayerJump, p->idx);
}

void CtrlState::runOrStop() {
  // On ice the stop key has no effect and the hero keeps accelerating.
  if (!p->stopDisabled && !p->isOnIce && cmdStop()) {
    p->acceleration->x = 0;
    if (p->justPaused) {
      // The first braking after a pause takes a quarter of the speed at once.
      p->justPaused = false;
      p->velocity->x *= 0.75;
    }
    // By magnitude: a hero running left is not standing still.
    if (std::fabs(p->velocity->x) <= 0.001)
      Reg::sendPlayerEvent(AchievementEvent::PlayerStop, p->idx);
    return;
  }
  p->acceleration->x = p->facing == GxObject::RIGHT ? p->runAccel : -p->runAccel;
}

void CtrlState::updateFootsteps() {
  if (!p->isOnIce && p->isTouching(GxObject::DOWN) && std::fabs(p->velocity->x) > 1 &&
      stepFrames <= 0) {
    Audio::playFootstep(std::fabs(p->velocity->x / p->maxVelocity->x));
    // Spaces the steps by 9 updates plus a small random number, so they do not sound on every
    // update.
    stepFrames = 9 + gx::util::GxRandom::intRanged(0, 2);
  }
  // Counts down in the air too, so a landing after a longer jump can sound at once.
  --stepFrames;
}

void CtrlState::updateLava() {
  const double elapsed = gx::GxG::elapsed;
  if (p->isOnLava) {
    lavaCounter += elapsed;
    if (lavaCounter > maxLavaCounter) burn();
  } else {
    // Heat drains as fast as it builds: 0.4 s on lava and 0.1 s off it leave 0.3.
    lavaCounter = std::max(0.0, lavaCounter - elapsed);
  }
  // After burn the counter equals the maximum, so this is skipped and the black colour stays.
  if (lavaCounter < maxLavaCounter) {
    // Rounds to the nearest step: 0.33 of 0.66 gives 0.5 * 48 = 24.
    const double step = std::floor(lavaCounter / maxLavaCounter * TINT_STEPS + 0.5);
    p->set_color((towardHot(HOT_RED, step) << 16) | (towardHot(HOT_GREEN, step) << 8) |
                 towardHot(HOT_BLUE, step));
  }
  p->lavaIntensity = std::min(lavaCounter / maxLavaCounter, 1.0);
}

void CtrlState::burn() {
  lavaCounter = maxLavaCounter;
  p->set_color(0x000000);
  p->velocity->x = 0;
  p->acceleration->x = 0;
  p->burnt = true;
  // Has to be tested before die, because the hero's DeadState clears affected.
  if (p->affected) Audio::play(Audio::DEATH_LASER);
  // A zero impulse differs from none: it stops the body, while null leaves its velocity unchanged.
  gx::Ref<gx::util::GxPoint> still = gx::util::GxPoint::get(0, 0);
  p->die(0.5, 0.01, still);
  still->put();
}

void CtrlState::registerClass() {
  gx::ClassBuilder<CtrlState>("ent.char.qb.CtrlState")
      .extends<FSMState>()
      .constructor<Quelbrand*>()
      .field("jumpBuffer", &CtrlState::jumpBuffer)
      .field("stepFrames", &CtrlState::stepFrames)
      .field("lavaCounter", &CtrlState::lavaCounter)
      .field("maxLavaCounter", &CtrlState::maxLavaCounter)
      .method("updateFootsteps", &CtrlState::updateFootsteps)
      .method("updateLava", &CtrlState::updateLava)
      .method("checkJump", &CtrlState::checkJump)
      .method("cmdStop", &CtrlState::cmdStop)
      .method("cmdJump", &CtrlState::cmdJump);
}

}  // namespace game::ent::chr::qb
