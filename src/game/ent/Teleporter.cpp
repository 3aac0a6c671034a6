/*
 * Links doors of one colour through a static list that each door joins when constructed. An update
 * tests the players against its door; a new contact calls teleport on the other doors of that
 * colour, which move the player to themselves. The per-slot shouldWork flags, cleared at both
 * ends, keep the player from bouncing back at once. The list has to be emptied between levels, or
 * doors of the last one would still be matched.
 */
#include "game/ent/Teleporter.h"

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Boss.h"
#include "game/ent/PortalEmitter.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;

void Teleporter::construct(double X, double Y) {
  shouldWork.fill(true);
  gfx = "green";
  GxSprite::construct(X, Y);
  setSize(WIDTH, FRAME_HEIGHT);
  teleporters.emplace_back(this);
}

void Teleporter::destroy() {
  PortalEmitter::detach(emitter);
  GxSprite::destroy();
}

void Teleporter::doneSetup() {
  setAnim(gfx);
}

void Teleporter::setAnim(const std::string& colour) {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/portal" + colour + ".png"),
                              FRAME_WIDTH, FRAME_HEIGHT, true);
  animation->add("idle", {1, 2, 3, 0}, 4, true);
  animation->play("idle");
  set_width(WIDTH);
}

void Teleporter::resetEnt() {
  PortalEmitter::detach(emitter);
  shouldWork.fill(true);
}

void Teleporter::update() {
  GxSprite::update();
  if (!emitter) emitter = PortalEmitter::attach(this);
  if (!Reg::s) return;
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  // Players past the fourth have no slot in shouldWork and are not sent.
  for (std::size_t i = 0; i < players.size() && i < SLOTS; ++i) {
    Quelbrand* p = players[i].get();
    if (!overlaps(p)) {
      shouldWork[i] = true;
      continue;
    }
    if (!shouldWork[i]) continue;
    // Cleared before the sending, so a player who stays in this door is not sent a second time.
    shouldWork[i] = false;
    // Held for the calls; with more than two of a colour the player ends in
    // the last one made.
    const std::vector<gx::Ref<Teleporter>> all = teleporters;
    for (const gx::Ref<Teleporter>& t : all)
      if (t.get() != this && t->gfx == gfx) t->teleport(p, static_cast<std::int32_t>(i));
  }
}

void Teleporter::teleport(Quelbrand* player, std::int32_t slot) {
  // Without this the destination's own update would find the player overlapping and send it
  // straight back.
  if (slot >= 0 && static_cast<std::size_t>(slot) < SLOTS)
    shouldWork[static_cast<std::size_t>(slot)] = false;
  // For a destination at x 100, a player 9 px wide lands at 100 + 6.5 - 4.5 = 102.
  player->set_x(x + width * 0.5 - player->width * 0.5);
  player->set_y(y + height - player->height);
  player->camTeleport();
  Audio::play(Audio::TELEPORTER);
  Boss::playerProgressed(player, false);
}

void Teleporter::resetTeleporters() {
  teleporters = {};
}

void Teleporter::registerClass() {
  gx::ClassBuilder<Teleporter>("ent.Teleporter")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("emitter", &Teleporter::emitter)
      .field("gfx", &Teleporter::gfx)
      .method("doneSetup", &Teleporter::doneSetup)
      .method("resetEnt", &Teleporter::resetEnt)
      .method("setAnim", &Teleporter::setAnim)
      .method("teleport", &Teleporter::teleport)
      .staticMethod("resetTeleporters", &Teleporter::resetTeleporters)
      .dataFields({"gfx"});
}

}  // namespace game::ent
