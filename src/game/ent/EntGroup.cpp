#include "game/ent/EntGroup.h"

#include "game/ent/Entity.h"
#include "game/ent/EntityPauseable.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

gx::Ref<gx::GxBasic> EntGroup::add(const gx::Ref<gx::GxBasic>& object) {
  if (!dynamic_cast<Entity*>(object.get()))
    throw gx::Error("GxSprites added to EntGroup must implement ent.Entity");
  return GxGroup::add(object);
}

void EntGroup::pauseEnts() {
  for (std::int32_t i = 0; i < length; ++i) {
    // Held for the call: a member may leave the group while it pauses.
    gx::Ref<gx::GxBasic> member(slot(i));
    if (auto* pauseable = dynamic_cast<EntityPauseable*>(member.get())) pauseable->onPause();
  }
}

void EntGroup::resetEnts() {
  for (std::int32_t i = 0; i < length; ++i) {
    gx::Ref<gx::GxBasic> member(slot(i));
    // Only entities get in through add; an empty slot is passed over.
    if (auto* entity = dynamic_cast<Entity*>(member.get())) entity->resetEnt();
  }
}

void EntGroup::registerClass() {
  gx::ClassBuilder<EntGroup>("ent.EntGroup")
      .extends<gx::group::GxGroup>()
      .constructor<std::int32_t>({0})
      .method("pauseEnts", &EntGroup::pauseEnts)
      .method("resetEnts", &EntGroup::resetEnts);
}

}  // namespace game::ent
