#pragma once

namespace game::ent {

// A level object as the level loader and the play state drive it. Classes
// implement it virtually, so a character that is also collidable holds one
// Entity.
class Entity {
 public:
  virtual ~Entity() = default;
  // Called once, after the loader has placed the object and written its
  // level properties: set-up that depends on them belongs here.
  virtual void doneSetup() = 0;
  // Puts the object back into its state at level start (level restart).
  virtual void resetEnt() = 0;

  // Registers "ent.Entity" and the other entity interfaces.
  static void registerClass();
};

}  // namespace game::ent
