/*
 * Shows a post as one of three still pictures, optionally mirrored. construct clears the flags and
 * doneSetup turns them into the look, so they have to be set between these two calls.
 */
#include "game/ent/SignPost.h"

#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void SignPost::construct(double X, double Y) {
  GxSprite::construct(X, Y);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/signpost.png"), FRAME_WIDTH,
                              FRAME_HEIGHT);
  animation->add("down", {0}, 30, false);
  animation->add("up", {1}, 30, false);
  animation->add("side", {2}, 30, false);
  animation->play("down");
  flipped = up = side = false;
}

void SignPost::doneSetup() {
  if (flipped) set_flipX(true);
  // up wins when both flags are set; with neither, the post keeps the "down" picture from
  // construct.
  if (up)
    animation->play("up");
  else if (side)
    animation->play("side");
}

void SignPost::registerClass() {
  gx::ClassBuilder<SignPost>("ent.SignPost")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("flipped", &SignPost::flipped)
      .field("up", &SignPost::up)
      .field("side", &SignPost::side)
      .method("doneSetup", &SignPost::doneSetup)
      .method("resetEnt", &SignPost::resetEnt)
      .dataFields({"flipped", "up", "side"});
}

}  // namespace game::ent
