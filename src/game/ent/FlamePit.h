#pragma once

#include <cstdint>
#include <vector>

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"
#include "gx/util/GxTimer.h"

namespace game::ent {

class FlamePitMarker;
class FlamePitFlame;

// A slot in the floor that fires a column of flame once when a character
// comes near: it shows its warning frame and plays a sound, erupts 0.3 s
// later for 0.5 s, then stays spent until the level restarts. It builds the
// marker that stands on it and the flame, which burns what it touches.
class FlamePit : public gx::GxSprite, public virtual Entity {
  GX_CLASS(FlamePit, gx::GxSprite)
 public:
  static constexpr double WARN_TIME = 0.3;
  static constexpr double FLAME_TIME = 0.5;

  // Flame pits made from now on show a crater instead of the plain pit. The
  // level loader sets it false at the start of a level and true once the
  // level's tiles show lava or snow.
  static inline bool spawnCraters = false;
  // Every flame pit of the running level, in set-up order.
  static inline std::vector<gx::Ref<FlamePit>> pits;
  static void clearInstanceList() { pits.clear(); }

  void construct(double X = 0, double Y = 0);
  // Builds the marker (in the level objects) and the flame (in the display
  // items above the level, hidden), and joins the level's list.
  void doneSetup() override;
  // Ready again: no flame, no running timer.
  void resetEnt() override;
  void setAnim();
  // Watches for a character within triggerDistance.
  void update() override;
  // The warning is over: the flame burns for FLAME_TIME.
  void erupt(gx::util::GxTimer* timer);
  // The flame is out; the pit is spent.
  void stopErupt(gx::util::GxTimer* timer);
  // Ends its timer, its marker and its flame, and leaves the level's list.
  void destroy() override;

  static void registerClass();
  // Program start (tests).
  static void initStatics();

  // Horizontal distance in pixels at which a character sets the pit off.
  std::int32_t triggerDistance = 64;
  bool erupting = false;
  // Fired, and spent until the next restart.
  bool erupted = false;
  gx::Ref<FlamePitMarker> marker;
  gx::Ref<FlamePitFlame> flame;
  // The running warning or flame timer.
  gx::Ref<gx::util::GxTimer> timer;

 private:
  bool setsOff(const gx::GxObject& character) const;
  void cancelTimer();
};

}  // namespace game::ent
