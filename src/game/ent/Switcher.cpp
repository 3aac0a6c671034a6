/*
 * Makes a block that sends a player back the way it came. Construction joins the play state's
 * collision group; a hit then reaches onCollide, which changes facing, dead zone and speed
 * together and may tell the bosses. Nothing is remembered between hits, so each side contact turns
 * the player again.
 */
#include "game/ent/Switcher.h"

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Boss.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxCamera.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxRect.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using gx::GxObject;

void Switcher::construct(double X, double Y) {
  GxSprite::construct(X, Y);
  setAnim();
  set_immovable(true);
  if (Reg::s && Reg::s->toCollide) Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
  flipped = notifyBoss = false;
}

void Switcher::setAnim() {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/switcher.png"), FRAME_WIDTH,
                              FRAME_HEIGHT);
  animation->add("idle", {0}, 30, false);
  // Ends on frame 0, the idle picture, so after half a second the block looks at rest again
  // without another play call.
  animation->add("switch", {1, 2, 1, 0}, 8, false);
  offset->x = OFFSET_X;
  set_width(WIDTH);
}

void Switcher::doneSetup() {
  if (flipped) set_flipX(true);
}

// With the block at y 100, a player whose bottom is at 100 runs on and one whose bottom is at 101
// is turned.
void Switcher::onCollide(chr::qb::Quelbrand* player) {
  // Standing or landing on top does not turn.
  if (!(player->y + player->height > y)) return;
  // Read before set_facing, as the dead zone and the speed below depend on the old direction.
  const bool wasRight = player->facing == GxObject::RIGHT;
  player->set_facing(wasRight ? GxObject::LEFT : GxObject::RIGHT);
  // The dead zone keeps the view ahead of the player in its new direction.
  if (player->cam)
    player->cam->deadzone = gx::util::GxRect::get(wasRight ? 272 - player->width : 48, 36, 24, 108);
  player->velocity->x = wasRight ? -player->maxVelocity->x : player->maxVelocity->x;
  animation->play("switch", true);
  Audio::play(Audio::SWITCHER);
  if (notifyBoss) Boss::playerProgressed(player, false);
}

void Switcher::registerClass() {
  gx::ClassBuilder<Switcher>("ent.Switcher")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .constructor<double, double>({0.0, 0.0})
      .field("flipped", &Switcher::flipped)
      .field("notifyBoss", &Switcher::notifyBoss)
      .method("setAnim", &Switcher::setAnim)
      .method("doneSetup", &Switcher::doneSetup)
      .method("resetEnt", &Switcher::resetEnt)
      .method("onCollide", &Switcher::onCollide)
      .dataFields({"flipped", "notifyBoss"});
}

}  // namespace game::ent
