#include "game/ent/Boss.h"

#include <vector>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"

namespace game::ent {

void Boss::playerProgressed(chr::qb::Quelbrand* player, bool final) {
  player->bossDmg += 1;
  if (!Reg::s) return;
  // Held for the calls: a boss may change the list as it hears.
  const std::vector<gx::Ref<gx::GxSprite>> bosses = Reg::s->bosses;
  for (const gx::Ref<gx::GxSprite>& boss : bosses)
    if (auto* b = dynamic_cast<Boss*>(boss.get())) b->playerTeleported(player->bossDmg, final);
}

}  // namespace game::ent
