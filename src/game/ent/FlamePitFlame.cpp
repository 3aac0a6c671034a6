/*
 * Checks every character in the play state against the flame at each update, and kills those it
 * overlaps that are still affected. burn does the killing: it changes the look, stops sideways
 * motion, and hands die an upward impulse.
 */
#include "game/ent/FlamePitFlame.h"

#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void FlamePitFlame::update() {
  GxSprite::update();
  if (!Reg::s) return;
  // Walks a copy, because burn kills characters during the loop and the group's own list could
  // change under it.
  const std::vector<gx::Ref<gx::GxBasic>> chars = Reg::s->chars->members;
  for (const gx::Ref<gx::GxBasic>& member : chars) {
    auto* character = dynamic_cast<chr::Char*>(member.get());
    if (character && character->affected && overlaps(character)) burn(character);
  }
}

void FlamePitFlame::burn(chr::Char* character) {
  character->set_color(static_cast<std::int32_t>(0xFF000000));
  character->velocity->x = 0;
  character->acceleration->x = 0;
  character->burnt = true;
  Audio::play(Audio::DEATH_LASER);
  // The point comes from a pool: it must go back with put, and only after die has read it.
  gx::Ref<gx::util::GxPoint> impulse = gx::util::GxPoint::get(0, THROW_VELOCITY);
  character->die(RESPAWN_DELAY, SHAKE, impulse, nullptr);
  impulse->put();
  // Other characters burn the same way, but only a player's death is reported as an achievement
  // event.
  if (auto* player = dynamic_cast<chr::qb::Quelbrand*>(character))
    Reg::sendPlayerEvent(AchievementEvent::PlayerDeadFlamePit, player->idx);
}

void FlamePitFlame::registerClass() {
  gx::ClassBuilder<FlamePitFlame>("ent.FlamePitFlame")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &FlamePitFlame::doneSetup)
      .method("resetEnt", &FlamePitFlame::resetEnt);
}

}  // namespace game::ent
