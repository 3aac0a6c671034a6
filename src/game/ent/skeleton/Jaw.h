#pragma once

#include "game/ent/skeleton/JawHolder.h"
#include "game/ent/skeleton/ThumperSprite.h"

namespace game::ent::skeleton {

class Skeleton;

// The skull's lower jaw: slams with the head, or bites on its own rhythm
// (linear, returning as fast as it went down) while the head opens and
// closes its mouth and two strips hang between head and jaw.
class Jaw : public ThumperSprite {
  GX_CLASS(Jaw, ThumperSprite)
 public:
  // p: the boss, borrowed (the boss owns its jaw).
  void construct(Skeleton* p, double X = 0, double Y = 0);
  void destroy() override;
  void doneSetup() override;
  void onCollide(chr::qb::Quelbrand* player) override;
  void onTweenDone(gx::tweens::GxTween* done) override;
  void update() override;

  static void registerClass();

  Skeleton* p = nullptr;
  bool isJawRhythm = false;
  gx::Ref<JawHolder> left;
  gx::Ref<JawHolder> right;

 protected:
  bool slamsLinear() const override { return isJawRhythm; }

 private:
  void moveMouth();
  void showHolders();
};

}  // namespace game::ent::skeleton
