#pragma once

#include <cstdint>

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"
#include "gx/effects/GxFlicker.h"
#include "gx/tweens/GxTween.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// The level exit. A player under control who runs into it is taken out of
// play: it flickers (or fades out) and floats in the portal while the
// particles burst, every boss is told, and the level ends. In the race modes
// it also scores the finish and strikes the other players.
class Portal : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Portal, gx::GxSprite)
 public:
  static constexpr std::int32_t WIDTH = 16;
  static constexpr std::int32_t HEIGHT = 24;
  // Finishes that win a race, and a marathon.
  static constexpr std::int32_t RACE_TARGET = 2;
  static constexpr std::int32_t MARATHON_TARGET = 4;

  // Builds the look through setAnim, so a subclass's look is used.
  void construct(double X = 0, double Y = 0);
  void destroy() override;

  void doneSetup() override {}
  // Drops the emitter (the next update makes a new one) and forgets that the
  // level was ending.
  void resetEnt() override;
  virtual void setAnim();
  void update() override;
  // Takes the player out of play.
  virtual void teleport(chr::qb::Quelbrand* player);

  static void registerClass();

  // The portal's particles (PortalEmitter), made by the first update.
  gx::Ref<gx::GxBasic> emitter;
  std::int32_t letRunBonus = 3;
  bool openingMenu = false;
  bool openWinMenu = false;

 private:
  void makeEmitter();
  // Holds a player who entered once its trailing edge is inside.
  void holdInside(chr::qb::Quelbrand* player);
  void scoreFinish(chr::qb::Quelbrand* player);
  // The first arrival whose flicker or fade ends ends the level; the others
  // just vanish.
  void arrived(chr::qb::Quelbrand* player, bool whiteFade);
  void endLevel(chr::qb::Quelbrand* player);
  // The level's end has been asked for: with split screen the white fade
  // ends once per camera, and only the first asks.
  bool _ended = false;
};

}  // namespace game::ent
