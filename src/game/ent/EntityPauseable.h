#pragma once

namespace game::ent {

// A level object that must stop what runs on behind the pause screen (its
// tweens) when the game pauses.
class EntityPauseable {
 public:
  virtual ~EntityPauseable() = default;
  virtual void onPause() = 0;
};

}  // namespace game::ent
