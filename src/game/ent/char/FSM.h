#pragma once

#include <vector>

#include "game/ent/char/FSMState.h"
#include "runtime/Class.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::ent::chr {

// A character's stack of states; only the top one runs. A state is left by
// pushing another over it or by clearing the stack: there is no pop.
class FSM : public gx::Object {
  GX_CLASS(FSM, gx::Object)
 public:
  void construct() {}

  // The state runs from the next update on; the one below stays as it is.
  // The same state may be pushed twice; a null state is not pushed.
  void push(const gx::Ref<FSMState>& state);
  // The registered class of the top state; null when the stack is empty.
  // Callers compare it with a state's staticClass().
  const gx::Class* curState() const;
  // Drops every state, top first, without telling them.
  void clear();
  // Runs the top state's update, if there is one.
  void update();

  static void registerClass();

  // The stack, newest last.
  std::vector<gx::Ref<FSMState>> states;
};

}  // namespace game::ent::chr
