/*
 * Stocks the effect emitters for a level. initStatics makes the pools, each bound to one emitter
 * class, and has to run before preAllocate, which uses them without a null test. The version
 * without arguments reads the player and boss lists of the running state and hands the result to
 * the one that does the filling.
 */
#include "game/Pools.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/char/qb/QuelbrandJumpEmitter.h"
#include "game/ent/mortar/MortarDebrisExplosion.h"
#include "game/ent/mortar/MortarFireExplosion.h"
#include "game/ent/mortar/MortarFireTrail.h"
#include "game/ent/mortar/MortarSmokeExplosion.h"
#include "game/ent/mortar/MortarSmokeTrail1.h"
#include "game/ent/mortar/MortarSmokeTrail2.h"

namespace game {

namespace {

gx::Ref<Pool> poolOf(const gx::Class* cls) {
  return gx::make<Pool>(cls);
}

}  // namespace

void Pools::preAllocate() {
  std::int32_t players = 1;
  bool hasBoss = false;
  if (Reg::s) {
    // The players must be in the list by now: an empty one gives 4 * 0 jump emitters.
    players = static_cast<std::int32_t>(Reg::s->players.size());
    hasBoss = !Reg::s->bosses.empty();
  }
  preAllocate(players, hasBoss);
}

void Pools::preAllocate(std::int32_t players, bool hasBoss) {
  // The array holds references, so the loops below work on the shared pools themselves.
  const gx::Ref<Pool> mortar[] = {mortarSmokeTrails1,     mortarSmokeTrails2,
                                  mortarFireTrails,       mortarFireExplosions,
                                  mortarDebrisExplosions, mortarSmokeExplosions};
  // Emptying first keeps the stock from adding up: two builds for 2 players leave 8 jump emitters,
  // not 16.
  jumpEmitters->clear();
  thumperDusts->clear();
  for (const gx::Ref<Pool>& pool : mortar) pool->clear();
  jumpEmitters->preAllocate(4 * players);
  thumperDusts->preAllocate(24);
  // Without a boss the mortar pools stay empty but usable, since get() makes an instance on
  // demand.
  if (!hasBoss) return;
  for (const gx::Ref<Pool>& pool : mortar) pool->preAllocate(8);
}

void Pools::initStatics() {
  jumpEmitters = poolOf(ent::chr::qb::QuelbrandJumpEmitter::staticClass());
  thumperDusts = poolOf(ent::ThumperDustEmitter::staticClass());
  mortarSmokeTrails1 = poolOf(ent::mortar::MortarSmokeTrail1::staticClass());
  mortarSmokeTrails2 = poolOf(ent::mortar::MortarSmokeTrail2::staticClass());
  mortarFireTrails = poolOf(ent::mortar::MortarFireTrail::staticClass());
  mortarFireExplosions = poolOf(ent::mortar::MortarFireExplosion::staticClass());
  mortarDebrisExplosions = poolOf(ent::mortar::MortarDebrisExplosion::staticClass());
  mortarSmokeExplosions = poolOf(ent::mortar::MortarSmokeExplosion::staticClass());
}

}  // namespace game
