#pragma once

#include <cstdint>

#include "game/ent/Boss.h"
#include "game/ent/Portal.h"
#include "game/ent/skeleton/Body.h"
#include "game/ent/skeleton/Hand.h"
#include "game/ent/skeleton/HandEmitter.h"
#include "game/ent/skeleton/Jaw.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/SkeletonRig.h"
#include "game/ent/skeleton/ThumperSprite.h"
#include "game/ent/skeleton/UpperJaw.h"

namespace game::ent::skeleton {

// The skull boss: the level object is its head, which builds the rest of
// the rig (fists, jaw, body, the exit riding on the head, the afterimage
// trail) at set-up. Its action script moves head, fists and jaw; each
// progress report of the players moves it to a harder script, the exit to
// the final slam. A player who gets inside the head is eaten.
class Skeleton : public ThumperSprite, public Boss, public SkeletonRig {
  GX_CLASS(Skeleton, ThumperSprite)
 public:
  static constexpr std::int32_t GROUND_OFFSET = 40;
  static constexpr double FIST_GAP = 30;
  static constexpr double STAGE_SWITCH_TIME = 0.33;

  void construct(double X = 0, double Y = 0);
  void destroy() override;

  void doneSetup() override;
  // Stage 0, every part at rest.
  void resetEnt() override;
  void update() override;
  void onTweenDone(gx::tweens::GxTween* done) override;
  gx::Ref<gx::util::GxPoint> getFocusPoint() override;
  void playerTeleported(std::int32_t count, bool final = false) override;
  void resetSequence();

  void shootLeft(double length, double delay, bool oneShot) override;
  void shootRight(double length, double delay, bool oneShot) override;
  void shootHead(double length, double delay, bool oneShot) override;
  void shootJaw(double length, double delay, bool oneShot) override;
  void setJawRhythm(bool rhythm) override;

  static void registerClass();

  gx::Ref<Body> body;
  gx::Ref<UpperJaw> upperJaw;
  gx::Ref<Portal> portal;
  gx::Ref<Hand> left;
  gx::Ref<Hand> right;
  gx::Ref<HandEmitter> leftEmitter;
  gx::Ref<HandEmitter> rightEmitter;
  gx::Ref<Jaw> jaw;
  gx::Ref<Sequence> sequence;
  std::int32_t curStage = 0;
  bool noportal = false;
  bool shakedHead = false;

 private:
  void buildExit();
  void placeExit();
  gx::Ref<Hand> buildFist(bool isLeft);
  void buildJaw();
  void buildTrail();
  void introduce();
  void eat();
};

}  // namespace game::ent::skeleton
