/*
 * Decides whether a touched player is squeezed and carries out the crush. The two share
 * beingCrushed: once strike has set it, squeezes no longer asks for contact on both sides, and
 * strike does not kill again.
 */
#include "game/ent/Crush.h"

#include "game/AchievementEvent.h"
#include "game/Audio.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"

namespace game::ent {

using gx::GxObject;

bool Crush::squeezes(const GxObject& part, chr::qb::Quelbrand* p) {
  p->isOnGrass = false;
  // A player standing on the part is never crushed.
  if (!(p->y + p->height > part.y)) return false;
  const bool squeezed = p->isTouching(GxObject::DOWN) && p->isTouching(GxObject::UP);
  return squeezed || p->beingCrushed;
}

void Crush::strike(chr::qb::Quelbrand* p, const std::string& sound) {
  if (p->affected) Audio::play(sound);
  // Read before the flag is set below, as it decides whether this pass kills.
  const bool firstPass = !p->beingCrushed;
  p->beingCrushed = true;
  if (firstPass) {
    p->die(0.3);
    Reg::sendPlayerEvent(AchievementEvent::PlayerDeadCrushed, p->idx);
  }
  p->velocity->set(0, 0);
  p->acceleration->x = 0;
}

}  // namespace game::ent
