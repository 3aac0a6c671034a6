/*
 * Runs the level exit from the first touch to the menu. Each update checks the players' states:
 * teleport starts the exit of a controlled player who overlaps the portal, and holdInside stops
 * one already in TeleportState. When the flicker or fade ends, arrived hides the player and lets
 * the first one through to endLevel, which opens the win or the portal menu. The flags openingMenu
 * and _ended keep later callbacks from repeating those steps until resetEnt clears them.
 */
#include "game/ent/Portal.h"

#include <cmath>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Boss.h"
#include "game/ent/PortalEmitter.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGFrontEnds.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;
using gx::GxObject;

namespace {

// Measures between the centres of the two boxes, so a difference in box size alone does not
// separate two players.
double midDistance(GxObject* a, GxObject* b) {
  const double dx = (a->x + a->width * 0.5) - (b->x + b->width * 0.5);
  const double dy = (a->y + a->height * 0.5) - (b->y + b->height * 0.5);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Portal::construct(double X, double Y) {
  openingMenu = openWinMenu = false;
  letRunBonus = 3;
  GxSprite::construct(X, Y);
  setAnim();
}

// The emitter holds a reference back to the portal, so it is destroyed and not just released;
// otherwise the two would keep each other alive.
void Portal::destroy() {
  if (emitter) emitter->destroy();
  emitter = nullptr;
  GxSprite::destroy();
}

void Portal::setAnim() {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/portal.png"), WIDTH, HEIGHT, true);
  animation->add("idle", {1, 2, 3, 0}, 4, true);
  animation->play("idle");
  // The box is 14 by 22 in a 16 by 24 frame. With the offset (0, 2) it leaves out the top 2 rows
  // and the 2 rightmost columns.
  set_width(14);
  set_height(22);
  offset->set(0, 2);
}

void Portal::resetEnt() {
  PortalEmitter::detach(emitter);
  openingMenu = false;
  _ended = false;
}

void Portal::makeEmitter() {
  emitter = PortalEmitter::attach(this);
}

void Portal::update() {
  GxSprite::update();
  if (!emitter) makeEmitter();
  if (!Reg::s) return;
  // Works on a copy, so the loop and its players stay valid even if a call below changes the play
  // state's list.
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& player : players) {
    if (player->fsm->curState() == chr::qb::CtrlState::staticClass() && player->overlaps(this))
      teleport(player.get());
    // A separate test, not an else: teleport pushes a TeleportState, so a player who has just
    // entered can be held in the same update.
    if (player->fsm->curState() == chr::qb::TeleportState::staticClass()) holdInside(player.get());
  }
}

// With the portal at x = 100, its width 14 and a bonus of 3, a player facing right is held once
// its left edge passes 97, one facing left once its right edge is below 117. Any other facing is
// not held. Only horizontal motion is stopped.
void Portal::holdInside(Quelbrand* player) {
  const bool inside = player->facing == GxObject::RIGHT ? player->x > x - letRunBonus
                      : player->facing == GxObject::LEFT
                          ? x + width + letRunBonus > player->x + player->width
                          : false;
  if (!inside) return;
  player->acceleration->x = 0;
  player->drag->x = 0;
  player->velocity->x = 0;
}

void Portal::teleport(Quelbrand* player) {
  // The callbacks run after this method has returned; these references keep the portal and the
  // player alive until then.
  gx::Ref<Portal> self(this);
  gx::Ref<Quelbrand> hero(player);
  // The flag given to arrived decides whether a white camera fade follows: it does after the 0.75
  // s flicker, but not after the 1.25 s fade-out.
  if (Reg::useFlash) {
    gx::effects::GxFlicker::flicker(
        player, 0.75, 0.04, true, true,
        gx::delegate([self, hero](gx::effects::GxFlicker*) { self->arrived(hero.get(), true); }));
  } else {
    auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
        {"ease", gx::Convert<gx::tweens::EaseCurve>::to(
                     gx::tweens::EaseCurve(&gx::tweens::GxEase::cubeOut))}});
    auto fade = gx::tweens::GxTween::num(
        player->alpha, 0, 1.25, options,
        gx::Delegate<void(double)>::bind(player, &Quelbrand::tweenCB_alpha));
    fade->complete =
        gx::delegate([self, hero](gx::tweens::GxTween*) { self->arrived(hero.get(), false); });
  }
  player->fsm->push(gx::make<chr::qb::TeleportState>(player));
  if (auto* motes = dynamic_cast<PortalEmitter*>(emitter.get())) motes->teleport();
  Audio::play(Audio::TELEPORTER_END);
  Boss::playerProgressed(player, true);
  // Scored at entry, so openWinMenu is already decided when endLevel reads it.
  if (Reg::multiplayer && (Reg::gameMode == Reg::RACE || Reg::gameMode == Reg::MARATHON))
    scoreFinish(player);
}

void Portal::scoreFinish(Quelbrand* player) {
  if (!Reg::s) return;
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  bool tie = false;
  for (const gx::Ref<Quelbrand>& other : players) {
    // Another player whose centre is within 1 pixel makes the finish a tie, and then nobody
    // scores.
    if (other.get() != player && midDistance(other.get(), player) <= 1) {
      tie = true;
      break;
    }
  }
  // A player without a gamepad gets index -1 and cannot score, but the others are still struck.
  // The sign is tested before the cast, which would turn -1 into a huge index.
  const std::int32_t pad = player->gp ? player->gp->idx : -1;
  const bool scored = !tie && pad >= 0 && static_cast<std::size_t>(pad) < Reg::scores.size();
  if (scored) {
    Reg::scores[static_cast<std::size_t>(pad)] += 1;
    if (player->crownCounter) player->crownCounter->increment();
  }
  for (const gx::Ref<Quelbrand>& other : players) {
    if (other.get() == player) continue;
    // In a tie, players within 1 pixel of the finisher are spared and those farther away are
    // struck.
    if (!tie || midDistance(other.get(), player) > 1) other->electrocute();
  }
  const std::int32_t target = Reg::gameMode == Reg::RACE ? RACE_TARGET : MARATHON_TARGET;
  if (scored && Reg::scores[static_cast<std::size_t>(pad)] >= target) openWinMenu = true;
}

void Portal::arrived(Quelbrand* player, bool whiteFade) {
  player->set_visible(false);
  if (openingMenu) {
    player->velocity->y = 0;
    return;
  }
  // Set before the white fade begins, so a second player arriving during its 0.5 s does not start
  // another.
  openingMenu = true;
  if (!whiteFade) {
    endLevel(player);
    return;
  }
  gx::Ref<Portal> self(this);
  gx::Ref<Quelbrand> hero(player);
  gx::GxG::cameras->fade(0xFFFFFFFF, 0.5, false, [self, hero] { self->endLevel(hero.get()); });
}

void Portal::endLevel(Quelbrand* player) {
  player->velocity->y = 0;
  if (_ended || !Reg::s) return;
  _ended = true;
  if (openWinMenu)
    Reg::s->openWinState();
  else
    Reg::s->openPortalMenu();
}

void Portal::registerClass() {
  gx::ClassBuilder<Portal>("ent.Portal")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("emitter", &Portal::emitter)
      .field("letRunBonus", &Portal::letRunBonus)
      .field("openingMenu", &Portal::openingMenu)
      .field("openWinMenu", &Portal::openWinMenu)
      .method("doneSetup", &Portal::doneSetup)
      .method("resetEnt", &Portal::resetEnt)
      .method("setAnim", &Portal::setAnim)
      .method("teleport", &Portal::teleport)
      .dataFields();
}

}  // namespace game::ent
