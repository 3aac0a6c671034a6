/*
 * Keeps a stream of grains at the hero's trailing foot. Before the base emitter runs, update()
 * moves the source, turns the throwing direction and picks a colour from the tile below. The hero
 * sets on after collisions, and certain tiles here switch it off again.
 */
#include "game/ent/char/qb/QuelbrandDustEmitter.h"

#include <cmath>

#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/effects/particles/GxParticle.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

using gx::effects::particles::GxParticle;

// The hero must not be null, since its position and width are read here. The source is 12 * 0.5 =
// 6 pixels wide and has no height.
void QuelbrandDustEmitter::construct(Quelbrand* hero) {
  GxEmitter::construct(0, 0, PARTICLES);
  parent = hero;
  currentColor = GREEN;
  for (std::int32_t i = 0; i < PARTICLES; ++i) {
    auto grain = gx::make<GxParticle>();
    grain->makeGraphic(GRAIN_SIZE, GRAIN_SIZE, currentColor);
    grain->set_visible(false);
    add(grain);
  }
  setAlpha(1, 1, 0.5, 0.5);
  setColor(0xFFFFFF, 0xFFFFFF);
  set_x(parent->x);
  set_y(parent->y + 6);
  setRotation(0, 0);
  setScale(1, 1, 1, 1);
  set_width(static_cast<std::int32_t>(parent->width * 0.5));
  set_height(0);
  setXSpeed(-70, -50);
  setYSpeed(-100, -60);
  set_gravity(500);
  start(false, 0.35, 0.2, 0);
}

void QuelbrandDustEmitter::destroy() {
  parent = nullptr;
  GxEmitter::destroy();
}

// The pointer is null once the hero is destroyed; grains in the air are still updated. The colour
// step comes before the base update so that switching on off counts in the same frame.
void QuelbrandDustEmitter::update() {
  if (parent && parent->exists) {
    followFeet();
    colourFromGround();
  }
  GxEmitter::update();
}

// Facing right, the source starts at x - 1 and throws left. Facing left, it starts at x + 12 - 6 +
// 1 = x + 7, reaches x + 13 and throws right.
void QuelbrandDustEmitter::followFeet() {
  if (parent->facing == gx::GxObject::RIGHT) {
    set_x(parent->x - 1);
    setXSpeed(-70, -50);
  } else {
    set_x(parent->x + parent->width - get_width() + 1);
    setXSpeed(50, 70);
  }
  set_y(parent->y + parent->height - get_height());
}

void QuelbrandDustEmitter::colourFromGround() {
  gx::tile::GxTilemap* map = Quelbrand::levelTilemap();
  if (!map) return;
  const auto column = static_cast<std::int32_t>(
      std::floor((parent->x + parent->width * 0.5 - map->x) / Reg::tileSize + 0.5));
  const auto row = static_cast<std::int32_t>(
      std::floor((parent->y + parent->height + 2 - map->y) / Reg::tileSize + 0.5));
  const std::optional<std::int32_t> tile = Quelbrand::groundTile(column, row);
  if (!tile) return;
  // Tiles not listed, an empty 0 among them, keep the last colour and leave on as the hero set it.
  switch (*tile) {
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 13:
      changeColor(GREEN);
      break;
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
      changeColor(ORANGE);
      break;
    case 25:
    case 26:
      changeColor(PALE);
      break;
    case 27:
    case 28:
    case 15:
      // Ice and fading tiles raise no dust.
      on = false;
      break;
    default:
      break;
  }
}

// Called every frame, so the early return avoids redrawing twelve graphics for an unchanged
// colour. Grains already flying are recoloured too.
void QuelbrandDustEmitter::changeColor(std::int32_t color) {
  if (color == currentColor) return;
  for (const gx::Ref<GxParticle>& grain : members)
    if (grain) grain->makeGraphic(GRAIN_SIZE, GRAIN_SIZE, color);
  currentColor = color;
}

void QuelbrandDustEmitter::registerClass() {
  gx::ClassBuilder<QuelbrandDustEmitter>("ent.char.qb.QuelbrandDustEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<Quelbrand*>()
      .field("currentColor", &QuelbrandDustEmitter::currentColor)
      .method("changeColor", &QuelbrandDustEmitter::changeColor);
}

}  // namespace game::ent::chr::qb
