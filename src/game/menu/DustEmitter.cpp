/*
 * Emits small squares at a character's feet while it moves over grass. construct() sets up the
 * particles and starts the emitter; update() then follows the character, switches emission through
 * on, and runs the base update last so that it works with this frame's position and state.
 */
#include "game/menu/DustEmitter.h"

#include <cmath>

#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void DustEmitter::construct(gx::GxObject* character) {
  parent = character;
  GxEmitter::construct();
  util::ParticleSquares::build(*this, {.count = 12,
                                       .size = 4,
                                       .color = util::ParticleSquares::plain(0xFF6DAA2C),
                                       .alpha = {1, 1, 0.5, 0.5},
                                       .xSpeed = {-70, -50},
                                       .ySpeed = {-100, -60},
                                       .spin = {{0, 0}},
                                       .scale = {{1, 1, 1, 1}},
                                       .gravity = 500});
  if (character) {
    set_x(character->x);
    set_y(character->y + 6);
    setSize(gx::toInt(character->get_width() * 0.5), 0);
  }
  start(false, 0.35, 0.2, 0, 0);
}

void DustEmitter::update() {
  // The weak reference yields nothing once the character is gone, or when none was given, and
  // emission is then turned off.
  if (gx::Ref<gx::GxObject> character = parent.lock()) {
    set_x(character->x - 1);
    setXSpeed(-70, -50);
    // Aligns the emitter's lower edge with the feet: a character at y 100 with height 16 and an
    // emitter of height 0 give y 116.
    set_y(character->y + character->get_height() - get_height());
    on = runsOnGrass(character.get());
  } else {
    on = false;
  }
  GxEmitter::update();
}

bool DustEmitter::runsOnGrass(gx::GxObject* character) {
  // The field is looked up by name because the parent is held as a plain GxObject; a character
  // without it counts as not on grass.
  const gx::Dynamic self(character);
  const bool grass =
      gx::hasField(self, "isOnGrass") && gx::getProperty(self, "isOnGrass").to<bool>();
  return grass && character->isTouching(gx::GxObject::DOWN) &&
         std::fabs(character->velocity->x) > 0.1;
}

void DustEmitter::registerClass() {
  gx::ClassBuilder<DustEmitter>("menu.DustEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<gx::GxObject*>({nullptr});
}

}  // namespace game::menu
