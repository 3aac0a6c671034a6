#pragma once

#include <cstdint>

#include "game/ent/Entity.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxSprite.h"

namespace game::ent {

// The bolt that strikes an electrocuted character: one still picture of
// four for the character's facing, never the picture of the bolt before it,
// centred on the character and standing on its bottom edge until the
// character comes back. Each player owns one and shows it at every
// electrocution.
class Lightning : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Lightning, gx::GxSprite)
 public:
  // The highest picture offset within one facing's four pictures.
  static inline std::int32_t maxFrame = 3;
  // The picture of the most recent bolt of any character.
  static inline std::int32_t lastFrame = 2;

  void construct();

  void doneSetup() override {}
  // Strikes the character: mirrored once it faced left, a fresh picture,
  // the thunder.
  void config(chr::qb::Quelbrand* character);
  // A picture index other than lastFrame, which it becomes.
  std::int32_t getFrame();
  // A random picture index for the character's facing.
  std::int32_t get() const;
  // Animation, then onto the character.
  void update() override;
  // Hides the bolt. The character still owns it and shows it again at its
  // next electrocution, so the bolt keeps its pictures.
  void resetEnt() override { kill(); }
  // A hidden bolt lets go of its character.
  void kill() override;
  void destroy() override;

  static void registerClass();
  // Program start (tests).
  static void initStatics();

  // The character struck; held while the bolt is shown.
  gx::Ref<chr::qb::Quelbrand> p;
};

}  // namespace game::ent
