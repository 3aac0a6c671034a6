/*
 * Keeps the four life-cycle flags of a game object and changes them through virtual setters. kill,
 * revive and destroy call those setters instead of writing the fields, so a subclass that
 * overrides one sees each such change. The registration at the end gives access by name the same
 * path.
 */
#include "gx/GxBasic.h"

#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx {

// Clears exists alone; alive keeps its value, unlike after kill.
void GxBasic::destroy() {
  set_exists(false);
}

// Reversible: nothing is released, and revive sets the same two flags again. active and visible
// stay as they were in both.
void GxBasic::kill() {
  set_alive(false);
  set_exists(false);
}

void GxBasic::revive() {
  set_alive(true);
  set_exists(true);
}

// Like the other setters, returns the value stored, so a call can stand inside an assignment.
bool GxBasic::set_visible(bool value) {
  return visible = value;
}
bool GxBasic::set_active(bool value) {
  return active = value;
}
bool GxBasic::set_exists(bool value) {
  return exists = value;
}
bool GxBasic::set_alive(bool value) {
  return alive = value;
}

std::string GxBasic::toString() const {
  return util::GxStringUtil::getDebugString(
      {util::LabelValuePair::weak("active", active), util::LabelValuePair::weak("visible", visible),
       util::LabelValuePair::weak("alive", alive), util::LabelValuePair::weak("exists", exists)});
}

void GxBasic::registerClass() {
  // Entered first because the builder below names this interface in implements.
  registerInterface<interfaces::IGxDestroyable>("gx.interfaces.IGxDestroyable");
  // The flags are properties, read straight from the field but written through the setter, so a
  // write by name also reaches a subclass's override.
  ClassBuilder<GxBasic>("gx.GxBasic")
      .implements<interfaces::IGxDestroyable>()
      .constructor<>()
      .field("ID", &GxBasic::ID)
      .property("active", &GxBasic::active, &GxBasic::set_active)
      .property("visible", &GxBasic::visible, &GxBasic::set_visible)
      .property("alive", &GxBasic::alive, &GxBasic::set_alive)
      .property("exists", &GxBasic::exists, &GxBasic::set_exists)
      .field("collisionType", &GxBasic::collisionType)
      .method("destroy", &GxBasic::destroy)
      .method("kill", &GxBasic::kill)
      .method("revive", &GxBasic::revive)
      .method("update", &GxBasic::update)
      .method("draw", &GxBasic::draw)
      .method("toString", &GxBasic::toString)
      .method("set_active", &GxBasic::set_active)
      .method("set_visible", &GxBasic::set_visible)
      .method("set_alive", &GxBasic::set_alive)
      .method("set_exists", &GxBasic::set_exists);
}

}  // namespace gx
