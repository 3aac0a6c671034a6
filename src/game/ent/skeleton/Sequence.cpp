/*
 * Drives the boss from a timed list of actions. A loader fills the list, update finds the actions
 * that the clock has just passed, and perform turns them into shots on the borrowed rig or, for
 * MINUS, into a later loop start. That shift is how a script plays an opening once and then
 * repeats the rest.
 */
#include "game/ent/skeleton/Sequence.h"

#include "game/ent/skeleton/Action.h"
#include "game/ent/skeleton/SkeletonRig.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void Sequence::construct(SkeletonRig* owner) {
  boss = owner;
  curTime = minTime = maxTime = 0;
  actions.clear();
}

void Sequence::add(const gx::Ref<Action>& action) {
  actions.push_back(action);
}

void Sequence::reset() {
  curTime = minTime = maxTime = 0;
  actions.clear();
}

void Sequence::update(double elapsed) {
  curTime += elapsed;
  for (const gx::Ref<Action>& a : actions) {
    // minTime is read afresh: a MINUS earlier in this step already counts.
    if (a->time < minTime || a->time > maxTime) continue;
    // Both ends of the step count, so a clock starting at 0 still catches the actions at time 0.
    if (a->time < curTime - elapsed || a->time > curTime) continue;
    // The zero test guards the remainder; an action with onceIn 0 is counted but not performed.
    if (a->onceIn != 0 && a->executions % a->onceIn == 0) perform(*a);
    ++a->executions;
  }
  if (curTime > maxTime) curTime = minTime;
}

void Sequence::perform(Action& a) {
  switch (a.type) {
    case Action::LEFT:
      if (boss) boss->shootLeft(a.length, a.delay, a.oneShot);
      break;
    case Action::RIGHT:
      if (boss) boss->shootRight(a.length, a.delay, a.oneShot);
      break;
    case Action::HEAD:
      if (!boss) break;
      boss->shootHead(a.length, a.delay, a.oneShot);
      // Set before the shot, because the jaw's slamsLinear() answers from this flag.
      boss->setJawRhythm(false);
      boss->shootJaw(a.length, a.delay, a.oneShot);
      break;
    case Action::JAW:
      if (!boss) break;
      // A bite is always quick, whatever the row says.
      boss->setJawRhythm(true);
      boss->shootJaw(0.1, a.delay, a.oneShot);
      break;
    case Action::MINUS:
      minTime += a.length;
      // Spent after one use, so later passes add 0 and the loop start does not creep.
      a.length = 0;
      break;
    default:
      break;
  }
}

void Sequence::addRow(std::int32_t type, double time, double length, double delay,
                      std::int32_t onceIn, bool oneShot) {
  add(gx::make<Action>(type, time, length, delay, onceIn, oneShot));
}

void Sequence::loadStage0() {
  actions.clear();
  setMaxTime(2.05);
  addRow(Action::LEFT, 0, 0.5);
  addRow(Action::HEAD, 0, 0.5);
  addRow(Action::RIGHT, 0, 0.5);
  // Must follow the other rows at 0: it moves minTime to 1, which shuts out earlier times within
  // the same step. The opening slam plays once, then the loop runs from 1 to 2.05.
  addRow(Action::MINUS, 0, 1);
  addRow(Action::LEFT, 1.5, 0.5);
  addRow(Action::RIGHT, 1.5, 0.5);
  addRow(Action::JAW, 1, 0.1, 1.5, 2);
}

// minTime is not touched, so reset has to come first; with the 1 left by stage 0, the rows at 0
// and 0.5 would be skipped.
void Sequence::loadStage1() {
  actions.clear();
  setMaxTime(1.05);
  addRow(Action::LEFT, 0, 0.5);
  addRow(Action::RIGHT, 0.5, 0.5);
  addRow(Action::JAW, 0.5, 0.1, 0.3, 2);
}

void Sequence::loadStage2() {
  actions.clear();
  setMaxTime(1.05);
  addRow(Action::LEFT, 0, 0.5);
  addRow(Action::RIGHT, 0.5, 0.5);
  addRow(Action::HEAD, 0.25, 0.5, 0, 2);
}

void Sequence::loadFinal() {
  actions.clear();
  setMaxTime(0.805);
  offsetCurTime(-3);
  addRow(Action::LEFT, 0, 1, 0, 1, true);
  addRow(Action::HEAD, 0.25, 1, 0, 1, true);
  addRow(Action::RIGHT, 0.5, 1, 0, 1, true);
  // Moves minTime to 3, beyond maxTime, so no action fits the window again and each part strikes
  // once. It stays behind RIGHT, which shares its time.
  addRow(Action::MINUS, 0.5, 3);
}

void Sequence::registerClass() {
  gx::ClassBuilder<Sequence>("ent.skeleton.Sequence")
      .field("curTime", &Sequence::curTime)
      .field("minTime", &Sequence::minTime)
      .field("maxTime", &Sequence::maxTime)
      .field("actions", &Sequence::actions)
      .method("add", &Sequence::add)
      .method("reset", &Sequence::reset)
      .method("setMaxTime", &Sequence::setMaxTime)
      .method("offsetCurTime", &Sequence::offsetCurTime)
      .method("getLeftOver", &Sequence::getLeftOver)
      .method("update", &Sequence::update);
}

}  // namespace game::ent::skeleton
