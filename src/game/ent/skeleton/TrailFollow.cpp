/*
 * Uses the parity of a tween's finished runs to take a part out of the play state's trail or put
 * it back, and does nothing without a trail.
 */
#include "game/ent/skeleton/TrailFollow.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "gx/addons/GxTrailArea.h"
#include "gx/tweens/GxTween.h"

namespace game::ent::skeleton {

void TrailFollow::onArrival(gx::GxSprite* part, const gx::tweens::GxTween* done) {
  auto* trail = Reg::s ? dynamic_cast<gx::addons::GxTrailArea*>(Reg::s->trail.get()) : nullptr;
  if (!trail || !trail->group) return;
  const gx::Ref<gx::GxSprite> self(part);
  if (done->executions % 2 == 1)
    trail->group->remove(self, true);
  else
    trail->add(self);
}

}  // namespace game::ent::skeleton
