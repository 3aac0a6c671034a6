/*
 * Ties a pooled emitter to a shell: config takes the shell and starts the emitter with the
 * subclass's launch values, update re-centres it before emitting, and destroy lets the shell go.
 */
#include "game/ent/mortar/MortarEmitter.h"

namespace game::ent::mortar {

// Without a shell the emitter starts where it stands and stays there.
MortarEmitter* MortarEmitter::config(gx::GxObject* shell) {
  parent = shell;
  if (shell) {
    set_x(shell->x);
    set_y(shell->y);
  }
  const Launch l = launch();
  start(l.explode, l.lifespan, l.frequency, 0, l.lifespanRange);
  return this;
}

void MortarEmitter::update() {
  if (parent) {
    set_x(parent->x + parent->get_width() * 0.5);
    set_y(parent->y + parent->get_height() * 0.5);
  }
  PooledEmitter::update();
}

void MortarEmitter::destroy() {
  parent = nullptr;
  PooledEmitter::destroy();
}

}  // namespace game::ent::mortar
