#pragma once

#include <cstdint>

#include "gx/GxCamera.h"
#include "gx/group/GxGroup.h"

namespace gx {
class GxSprite;
}

namespace game::ent::chr::qb {

// One player's row of crowns in a race: one crown per win the match needs
// (two in RACE, four in MARATHON), filled as he wins; shown only in his own
// view, and not at all outside the race modes.
class CrownCounter : public gx::group::GxGroup {
  GX_CLASS(CrownCounter, gx::group::GxGroup)
 public:
  CrownCounter();
  ~CrownCounter() override;

  void construct();
  void update() override;

  gx::Ref<gx::GxSprite> makeCrown();
  void setCam(gx::GxCamera* camera);
  // Fills the crowns of that many wins; a crown is never emptied.
  void setScore(std::int32_t value);
  // One more win: its crown fills with a burst and the "gem" sound.
  void increment();

  static void registerClass();

  gx::Ref<gx::GxCamera> cam;
  std::int32_t score = 0;
  gx::Ref<gx::GxSprite> crown0;
  gx::Ref<gx::GxSprite> crown1;
  gx::Ref<gx::GxSprite> crown2;
  gx::Ref<gx::GxSprite> crown3;

 private:
  // The crowns a score of the current mode fills, left to right.
  std::vector<gx::GxSprite*> crownsOfMode() const;
};

}  // namespace game::ent::chr::qb
