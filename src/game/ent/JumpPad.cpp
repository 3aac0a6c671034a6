/*
 * Launches players who stand on the pad. Each update checks the floor contact and overlap of every
 * player in the play state, overwrites the vertical speed of those that match, and plays the pad's
 * animation and sound.
 */
#include "game/ent/JumpPad.h"

#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;

void JumpPad::construct(double X, double Y) {
  GxSprite::construct(X, Y);
  setAnim();
}

void JumpPad::setAnim() {
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/jumppad.png"), 16, 8);
  animation->add("idle", {0}, 30, false);
  animation->add("jump", {1, 2, 1, 0}, 8, false);
  // Only the lowest 3 rows of the 8-pixel frame collide; the offset of 5 skips the rows above
  // them.
  set_height(3);
  offset->y = 5;
}

void JumpPad::update() {
  if (Reg::s) {
    // The state is not asked, and the last update's floor counts too: a
    // player still on the pad is launched again.
    const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
    for (const gx::Ref<Quelbrand>& p : players) {
      if (((p->touching | p->wasTouching) & gx::GxObject::DOWN) == 0 || !overlaps(p.get()))
        continue;
      // The speed is set, not added, so a hard landing launches no lower than a soft one.
      p->velocity->y = LAUNCH_FACTOR * p->jumpVel;
      p->startSoaring = true;
      // Forced, so a second launch restarts the half-second animation (4 frames at 8 per second)
      // from its first frame.
      animation->play("jump", true);
      Audio::play(Audio::JUMP_PAD);
    }
  }
  GxSprite::update();
}

void JumpPad::registerClass() {
  gx::ClassBuilder<JumpPad>("ent.JumpPad")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .method("doneSetup", &JumpPad::doneSetup)
      .method("resetEnt", &JumpPad::resetEnt)
      .method("setAnim", &JumpPad::setAnim)
      .dataFields();
}

}  // namespace game::ent
