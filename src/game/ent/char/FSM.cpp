/*
 * Keeps states on a stack and passes each update to the newest one.
 */
#include "game/ent/char/FSM.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr {

void FSM::push(const gx::Ref<FSMState>& state) {
  if (state) states.push_back(state);
}

const gx::Class* FSM::curState() const {
  // Gives the class and not the object, so two states of one class look the same to a caller.
  return states.empty() ? nullptr : states.back()->getClass();
}

void FSM::clear() {
  while (!states.empty()) states.pop_back();
}

// The top is read once, so a state pushed during the call waits for the next update.
void FSM::update() {
  if (states.empty()) return;
  // Held for the call: the state may push another or clear the stack.
  gx::Ref<FSMState> top = states.back();
  top->update();
}

void FSM::registerClass() {
  gx::ClassBuilder<FSM>("ent.char.FSM")
      .constructor<>()
      .field("states", &FSM::states)
      .method("push", &FSM::push)
      .method("curState", &FSM::curState)
      .method("clear", &FSM::clear)
      .method("update", &FSM::update);
}

}  // namespace game::ent::chr
