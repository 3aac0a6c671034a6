#pragma once

#include <cstdint>
#include <vector>

#include "game/ent/Clouds.h"
#include "game/ent/Timer.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/group/GxGroup.h"

namespace game {

// The state in which a level is played. So far it holds what the registry
// reads of a running level (the players, the time limit, the clouds and the
// weather) and keeps Reg::s; building and running the level come with the
// level loader.
class PlayState : public gx::GxState {
  GX_CLASS(PlayState, gx::GxState)
 public:
  // useAssetsLvl: read the level from the carried level files; false uses
  // the text already in Reg::lvlText.
  void construct(bool useAssetsLvl = true);
  ~PlayState() override;
  void create() override;
  void destroy() override;

  static void registerClass();

  // The player characters in the order the level loader made them.
  std::vector<gx::Ref<gx::GxSprite>> players;
  std::int32_t deadPlayers = 0;
  gx::Ref<ent::Timer> timer;
  gx::Ref<ent::Clouds> clouds;
  // The level's rain or snow, or null.
  gx::Ref<gx::GxObject> weather;
  bool useAssetsLvl = true;
  // The level's tilemaps, the level map first.
  gx::Ref<gx::group::GxGroup> tilemaps;
  // The level's bosses (ent::Boss implementers).
  std::vector<gx::Ref<gx::GxSprite>> bosses;
};

}  // namespace game
