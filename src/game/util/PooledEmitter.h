#pragma once

#include "game/Pool.h"
#include "game/Poolable.h"
#include "game/util/AutoDestroyGxEmitter.h"

namespace game::util {

// What the game's pooled effect emitters share (not a class of its own by
// name): the pool each goes back to and the empty finalize.
class PooledEmitter : public AutoDestroyGxEmitter, public Poolable {
  GX_CLASS(PooledEmitter, AutoDestroyGxEmitter)
 public:
  void finalize() override {}

  // The pool this emitter goes back to; null when there is none.
  virtual Pool* home() const = 0;
  // Puts the emitter back into its pool.
  void goHome() {
    if (Pool* pool = home()) pool->put(gx::Ref<gx::Object>(this));
  }
};

}  // namespace game::util
