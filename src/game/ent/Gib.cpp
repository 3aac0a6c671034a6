/*
 * Finds a place on the ground for a death marker and picks its look. config drives the work: it
 * calls setParentPos for a spot behind the character, then for one right below, and reads the
 * outcome from foundSpot. A new spot makes this marker the shared lastGib and flags the previous
 * one, which onReset then hides at the next level reset.
 */
#include "game/ent/Gib.h"

#include <cmath>
#include <vector>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/util/ArtifactFix.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

namespace {

// The level's tilemap: the first member of the play state's tilemaps.
gx::tile::GxTilemap* levelTilemap() {
  if (!Reg::s || !Reg::s->tilemaps || Reg::s->tilemaps->length == 0) return nullptr;
  return dynamic_cast<gx::tile::GxTilemap*>(Reg::s->tilemaps->members[0].get());
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
std::int32_t roundHalfUp(double v) {
  return gx::toInt(std::floor(v + 0.5));
}

}  // namespace

void Gib::construct() {
  GxSprite::construct(0, 0);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/gibs.png"), 15, 16);
  animation->add(BURNT, {0}, 30, false);
  animation->add(TOMBSTONE, {1}, 30, false);
  animation->add(CROSS, {2}, 30, false);
}

void Gib::destroy() {
  parent = nullptr;
  GxSprite::destroy();
}

void Gib::setParentPos(gx::GxSprite* target, bool shifted) {
  if (!target || !parent) return;
  const double w = get_width(), h = get_height();
  chr::qb::Quelbrand& p = *parent;
  target->set_x(p.x - (w - p.get_width()) * 0.5);
  target->set_y(p.y + (h - p.get_height()) * 0.5);
  if (shifted) target->set_x(target->x + (p.facing == RIGHT ? -16 : 16));
  gx::tile::GxTilemap* map = levelTilemap();
  if (!map) return;
  // Multiplying by 0.0625 divides by the 16-pixel tile size, and the added 0.5 picks the nearest
  // column. With the map at 0, x 39 gives column 2 and x 40 gives column 3.
  const std::int32_t column = gx::toInt(std::floor((target->x - map->x) * 0.0625 + 0.5));
  const std::int32_t row = gx::toInt(std::floor((target->y - map->y) * 0.0625 + 0.5));
  if (column < 0 || column >= map->widthInTiles) return;
  // Searches downward from the target's row; a target above the map starts at row 0. If no solid
  // tile follows, the target keeps the position set above and foundSpot is left as it was.
  for (std::int32_t i = row < 0 ? 0 : row; i < map->heightInTiles; ++i) {
    const std::int32_t v = map->getTile(column, i);
    if (v < 0 || map->getTileCollisions(v) == 0) continue;
    foundSpot = true;
    // Centres the target on the tile and stands it on the tile's top. A target 15 pixels wide in
    // column 3 of a map at 0 lands at x 48.5, which config rounds to 49.
    target->set_x(column * 16 + map->x - (target->get_width() - 16) * 0.5);
    target->set_y(i * 16 + map->y - target->get_height());
    return;
  }
}

void Gib::config(chr::qb::Quelbrand* character, bool burnt) {
  parent = character;
  destroyOnReset = false;
  // Read before setParentPos moves this marker, since lastGib may be this very object.
  double lx = 0, ly = 0;
  if (lastGib) {
    lx = lastGib->x;
    ly = lastGib->y;
  }
  foundSpot = false;
  setParentPos(this, true);
  if (!foundSpot) setParentPos(this, false);
  // Distance is the sum of both axes: 5 across and 3 down makes 8 and still counts as near.
  const bool near = lastGib && foundSpot && std::fabs(ly - y) + std::fabs(lx - x) <= 8;
  if (foundSpot && !near) {
    if (lastGib && lastGib.get() != this) lastGib->destroyOnReset = true;
    lastGib = this;
    // Characters with other assets get a random tombstone or cross even when burnt.
    const bool burntLook =
        burnt && character && (character->asset == "quelbrand" || character->asset == "jester");
    if (burntLook) {
      animation->play(BURNT);
    } else {
      static const std::vector<std::string> looks{TOMBSTONE, CROSS};
      animation->play(gx::util::GxRandom::getObject(looks));
    }
  } else if (lastGib.get() != this) {
    set_x(lx);
    set_y(ly);
  } else {
    destroyOnReset = true;
  }
  set_x(roundHalfUp(x));
  set_y(roundHalfUp(y));
}

void Gib::onReset() {
  // Reviving comes first so that a flagged marker still ends up hidden.
  revive();
  if (destroyOnReset) kill();
}

void Gib::registerClass() {
  gx::ClassBuilder<Gib>("ent.Gib")
      .extends<gx::GxSprite>()
      .constructor<>()
      .staticField("BURNT", &BURNT)
      .staticField("TOMBSTONE", &TOMBSTONE)
      .staticField("CROSS", &CROSS)
      .staticField("lastGib", &lastGib)
      .field("destroyOnReset", &Gib::destroyOnReset)
      .field("parent", &Gib::parent)
      .field("foundSpot", &Gib::foundSpot)
      .method("config", &Gib::config)
      .method("setParentPos", &Gib::setParentPos)
      .method("onReset", &Gib::onReset);
}

}  // namespace game::ent
