/*
 * Registers the entity interfaces with the runtime in one call; EntityCollidable is declared as
 * implementing Entity, which mirrors its C++ base class.
 */
#include "game/ent/Entity.h"

#include "game/ent/Boss.h"
#include "game/ent/EntityCollidable.h"
#include "game/ent/EntityPauseable.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Entity::registerClass() {
  gx::registerInterface<Entity>("ent.Entity");
  gx::ClassBuilder<EntityCollidable>("ent.EntityCollidable").asInterface().implements<Entity>();
  gx::registerInterface<EntityPauseable>("ent.EntityPauseable");
  gx::registerInterface<Boss>("ent.Boss");
}

}  // namespace game::ent
