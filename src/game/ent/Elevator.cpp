#include "game/ent/Elevator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/ElevatorSupport.h"
#include "game/ent/EntGroup.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;
using gx::GxObject;

void Elevator::construct(double X, double Y) {
  fired = false;
  maxExtension = 48;
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/elevator.png"));
  set_immovable(true);
  // The picture is drawn 6 pixels above the solid part.
  offset->y = 6;
  if (Reg::s) Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
  s = gx::make<ElevatorSupport>(this);
  // Before its elevator in the group: updated and drawn first, behind it.
  if (Reg::s) Reg::s->ents->add(s);
  constantSpeed = false;
}

void Elevator::doneSetup() {
  set_y(y + 8);
  yBeforeFire = y;
}

void Elevator::resetEnt() {
  if (fired) set_y(yBeforeFire);
  velocity->y = 0;
  acceleration->y = 0;
  fired = false;
  set_active(true);
  stopSound();
  if (s) s->updateFromParent();
}

void Elevator::stopSound() {
  if (sound) sound->stop();
  sound = nullptr;
}

void Elevator::fireWhenStoodOn() {
  if (fired || !Reg::s) return;
  // Positions only: a player lying dead on it sets it off too.
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& p : players) {
    const double feet = p->y + p->height;
    const bool across = p->x + p->width > x && x + width >= p->x;
    if (!across || feet < y - FEET_MARGIN || feet > y + FEET_MARGIN) continue;
    if (constantSpeed)
      velocity->y = RISE_SPEED;
    else
      acceleration->y = RISE_ACCELERATION;
    fired = true;
    sound = Audio::play(Audio::ELEVATOR);
    return;
  }
}

void Elevator::update() {
  fireWhenStoodOn();
  GxSprite::update();
  // The top is reached or passed: it stops there, on a whole pixel.
  if (y <= yBeforeFire - maxExtension) {
    velocity->y = 0;
    acceleration->y = 0;
    set_y(std::floor(y + 0.5));
    stopSound();
  }
}

void Elevator::onCollide(Quelbrand* player) {
  player->isOnGrass = false;
  if (!player->isTouching(GxObject::DOWN)) return;
  player->velocity->y = 0;
  // Pressed against the level's tiles from below?
  const bool pushed = Reg::s && gx::GxG::collide(Reg::s->tilemaps.get(), player);
  const bool crushed = pushed || player->beingCrushed;
  if (crushed && (player->isTouching(GxObject::UP) || player->beingCrushed)) crush(player);
}

void Elevator::crush(Quelbrand* player) {
  // One death per crush: a body already dead is only squashed further, not
  // killed and counted again on every contact until it respawns.
  const bool alive = player->affected;
  if (alive) Audio::play(Audio::BOSS_CRUSH);
  player->beingCrushed = true;
  if (alive) player->die(RESPAWN_DELAY);
  player->velocity->y = 0;
  player->velocity->x = 0;
  player->acceleration->x = 0;
  // The feet sink into the elevator; the body is squashed towards them.
  const double sunk = std::max(0.0, player->y + player->height - y);
  const double h = player->height - sunk;
  player->set_height(h);
  const double normal = Quelbrand::HITBOX_HEIGHT;
  player->offset->y = 4 * h / normal + 12 * (1 - h / normal);
  player->scale->y = h / normal;
  if (alive) Reg::sendPlayerEvent(AchievementEvent::PlayerDeadCrushed, player->idx);
}

void Elevator::destroy() {
  // The engine ends the sounds of a state that is left.
  sound = nullptr;
  if (s) s->destroy();
  s = nullptr;
  GxSprite::destroy();
}

void Elevator::registerClass() {
  gx::ClassBuilder<Elevator>("ent.Elevator")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .constructor<double, double>({0.0, 0.0})
      .field("yBeforeFire", &Elevator::yBeforeFire)
      .field("maxExtension", &Elevator::maxExtension)
      .field("constantSpeed", &Elevator::constantSpeed)
      .field("fired", &Elevator::fired)
      .field("sound", &Elevator::sound)
      .field("s", &Elevator::s)
      .method("doneSetup", &Elevator::doneSetup)
      .method("resetEnt", &Elevator::resetEnt)
      .method("onCollide", &Elevator::onCollide)
      .method("stopSound", &Elevator::stopSound)
      .dataFields({"maxExtension", "constantSpeed"});
}

}  // namespace game::ent
