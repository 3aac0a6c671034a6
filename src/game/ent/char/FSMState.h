#pragma once

#include "runtime/Object.h"

namespace game::ent::chr {

// One behaviour of a character (running under control, dead, teleporting):
// while it is the top of its character's FSM, its update runs once a frame.
// A concrete state borrows its character; the character owns the FSM and the
// FSM the states, so the state never outlives it.
class FSMState : public gx::Object {
  GX_CLASS(FSMState, gx::Object)
 public:
  void construct() {}
  virtual void update() {}
  void destroy() {}

  static void registerClass();
};

}  // namespace game::ent::chr
