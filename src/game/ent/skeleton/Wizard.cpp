/*
 * Plays the end of the final fight as a chain of one-shot timers. teleport() halts the player and
 * queues punch(), which knocks the wizard away and queues openEnding(), which opens the ending
 * comic or the multiplayer menu. The timers are kept in one list so that destroy() can cancel
 * whatever is still waiting.
 */
#include "game/ent/skeleton/Wizard.h"

#include <memory>

#include "game/AchievementEvent.h"
#include "game/Audio.h"
#include "game/ComicState.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Boss.h"
#include "game/ent/Darkness.h"
#include "game/ent/EntGroup.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGFrontEnds.h"
#include "gx/effects/particles/GxEmitter.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

using chr::qb::Quelbrand;
using gx::util::GxTimer;

void Wizard::construct(double X, double Y) {
  Portal::construct(X, Y);
}

void Wizard::destroy() {
  // The timer callbacks hold a bare this, so none may fire after the wizard is gone.
  for (const gx::Ref<GxTimer>& t : timers) t->cancel();
  timers.clear();
  Portal::destroy();
}

void Wizard::doneSetup() {
  Portal::doneSetup();
  ComicState::preloadEnding();
}

void Wizard::setAnim() {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/wizard.png"), 31, 30, true);
  animation->add("idle", {0}, 30, false);
  // Four moving frames and 18 resting ones make 22; at 12 frames a second the gesture takes a
  // third of a second and the pause 1.5 seconds.
  std::vector<std::int32_t> magic = {0, 1, 2, 3};
  magic.insert(magic.end(), 18, 0);
  animation->add("magic", magic, 12, true);
  animation->play("magic");
  set_width(18);
  offset->x = 6;
  set_height(29);
  offset->y = 1;
  letRunBonus = 9;
}

void Wizard::update() {
  Portal::update();
  offset->x = 6;
  set_solid(false);
  // The wizard gives off no stream of exit motes.
  if (auto* motes = dynamic_cast<gx::effects::particles::GxEmitter*>(emitter.get()))
    motes->on = false;
}

void Wizard::teleport(Quelbrand* player) {
  // Read before the state is pushed and written back afterwards, so whatever the push does to it
  // is undone.
  const double weight = player->acceleration->y;
  if (player->fsm) player->fsm->push(gx::make<chr::qb::TeleportState>(player));
  // It stays out of the traps' reach but keeps its weight beside the wizard.
  player->velocity->y = 0;
  player->acceleration->y = weight;
  Reg::sendEvent(AchievementEvent::DefeatedWizard);
  animation->play("idle", true);
  player->waitingForPunch = true;
  // The counted reference keeps the player alive for the three seconds until the punch.
  const gx::Ref<Quelbrand> who(player);
  timers.push_back(
      gx::make<GxTimer>(PUNCH_DELAY, gx::delegate([this, who](GxTimer*) { punch(who.get()); }), 1));
  Boss::playerProgressed(player, true);
}

void Wizard::punch(Quelbrand* player) {
  const bool right = player->facing == RIGHT;
  player->playFacing("punch", "punchreverse", true);
  Audio::play(Audio::WIZARD_PUNCH);
  // The wizard flies the way the player faces: 100 to the right, -100 to the left, with the same
  // figure as its spin.
  const double away = right ? KNOCK_SPEED : -KNOCK_SPEED;
  velocity->x = away;
  angularVelocity = away;
  acceleration->y = FALL;
  set_solid(false);
  if (Reg::s) {
    // Holds a reference across the move, so leaving ents can't release the wizard before onTop
    // takes it.
    const gx::Ref<gx::GxBasic> self(this);
    Reg::s->ents->remove(self, true);
    Reg::s->onTop->add(self);
    if (Reg::s->darkness) Reg::s->darkness->superLighten();
  }
  // Counted from teleport(), the ending starts after 3 + 4 = 7 seconds alone, or 3 + 1.5 = 4.5
  // with several players.
  const double wait = Reg::multiplayer ? MATCH_END_DELAY : ENDING_DELAY;
  timers.push_back(gx::make<GxTimer>(wait, gx::delegate([this](GxTimer*) { openEnding(); }), 1));
}

void Wizard::openEnding() {
  if (!Reg::s) return;
  if (Reg::multiplayer) {
    // The punch has already lit the level: no flash over it.
    Reg::s->openPortalMenu(true);
    return;
  }
  // The fade ends once per camera; the ending opens once.
  auto opened = std::make_shared<bool>(false);
  // The callback captures the shared flag but not this, so it doesn't depend on the wizard
  // outliving the fade.
  gx::GxG::cameras->fade(0xFFFFFFFF, 1, false, [opened] {
    if (*opened || !Reg::s) return;
    *opened = true;
    Reg::s->openEndComic();
  });
}

void Wizard::registerClass() {
  gx::ClassBuilder<Wizard>("ent.skeleton.Wizard")
      .extends<Portal>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &Wizard::doneSetup)
      .method("setAnim", &Wizard::setAnim)
      .method("teleport", &Wizard::teleport)
      .method("update", &Wizard::update)
      .dataFields();
}

}  // namespace game::ent::skeleton
