/*
 * Holds the cannon's shells and their emitters as one level object, and empties itself on a level
 * reset.
 */
#include "game/ent/mortar/AmmoGroup.h"

#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

void AmmoGroup::construct() {
  GxGroup::construct(0);
}

void AmmoGroup::resetEnt() {
  while (!members.empty()) {
    // The front is read afresh each turn, since killing a member may change the list; the
    // reference keeps it alive through its removal.
    const gx::Ref<gx::GxBasic> first = members.front();
    if (first) first->kill();
    // A destroyed group gives nothing back: stop rather than spin.
    if (!remove(first, true) && !members.empty() && members.front() == first) return;
  }
}

void AmmoGroup::registerClass() {
  gx::ClassBuilder<AmmoGroup>("ent.mortar.AmmoGroup")
      .extends<gx::group::GxGroup>()
      .implements<Entity>()
      .constructor<>()
      .method("doneSetup", &AmmoGroup::doneSetup)
      .method("resetEnt", &AmmoGroup::resetEnt);
}

}  // namespace game::ent::mortar
