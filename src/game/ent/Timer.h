#pragma once

#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/util/GxRect.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// A level's time limit (Reg::curLvl->minTime) with its lightning bar at the
// top of the screen. The clock runs while the play state is active and no
// player is being carried through the exit; from warnTime before the limit
// the screen darkens, and once the limit is passed every player still
// running and not about to enter the exit is struck by lightning. Lives in
// the play state's hud group; the play state resets it with the level.
class Timer : public gx::GxObject {
  GX_CLASS(Timer, gx::GxObject)
 public:
  static constexpr double WARN_TIME = 0.4;
  static constexpr std::int32_t BAR_WIDTH = 54;
  static constexpr std::int32_t BAR_HEIGHT = 9;

  // Needs the running play state: the bar joins its hud group.
  void construct();
  void destroy() override;
  void update() override;

  void resetEnt() { curTime = 0; }
  // curTime rounded down to tenths of a second.
  double getFlooredTime() const;
  // Whether the player, moved by one frame of its motion, overlaps the
  // level's exit (edges that only touch do not count). A level without an
  // exit has nothing to overlap.
  bool playerOverlapsPortal(chr::qb::Quelbrand* player);

  static void registerClass();

  // The time bar and its two end caps (screen-fixed sprites).
  gx::Ref<gx::group::GxGroup> bars;
  // Seconds of level time run so far.
  double curTime = 0;
  // How long before the limit the darkening starts; also its duration.
  double warnTime = WARN_TIME;
  gx::Ref<gx::util::GxRect> _playerRect;
  gx::Ref<gx::util::GxRect> _portalRect;

 private:
  // The level's limit in seconds; 0 without a current level.
  static double limit();
  void makeBar();
  bool clockRuns() const;
  void strike();
};

}  // namespace game::ent
