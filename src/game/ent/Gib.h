#pragma once

#include <string>

#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxSprite.h"

namespace game::ent {

// The marker left on the ground where a player died: a burnt body, a
// tombstone or a cross. Each player owns one and moves it at every death;
// lastGib links the markers of all players, so a death next to the last
// marker adds none and an older marker elsewhere is hidden at the next
// level reset.
class Gib : public gx::GxSprite {
  GX_CLASS(Gib, gx::GxSprite)
 public:
  static inline const std::string BURNT = "burnt";
  static inline const std::string TOMBSTONE = "tombstone";
  static inline const std::string CROSS = "cross";
  // The marker placed most recently at a free spot; null at program start
  // and kept across levels (its position stays readable after its level).
  static inline gx::Ref<Gib> lastGib;

  void construct();
  void destroy() override;

  // Places the marker for the character's death and chooses its look.
  void config(chr::qb::Quelbrand* parent, bool burnt);
  // Puts target at the character (one tile behind it when shifted), then
  // onto the first solid tile below in the level's tilemap, if any.
  void setParentPos(gx::GxSprite* target, bool shifted);
  // At a level reset: shown again, unless destroyOnReset hides it.
  void onReset();

  static void registerClass();
  // Program start (tests).
  static void initStatics() { lastGib = nullptr; }

  bool destroyOnReset = false;
  // The character whose death is marked; dropped when the marker is
  // destroyed.
  gx::Ref<chr::qb::Quelbrand> parent;
  bool foundSpot = false;
};

}  // namespace game::ent
