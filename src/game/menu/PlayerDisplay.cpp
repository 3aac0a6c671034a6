/*
 * Runs a player's figure to the right until it nears limit, calls onDone as the run ends, and lets
 * drag bring it to rest. Each update chooses animation and acceleration first, and the base update
 * then moves the sprite by them.
 */
#include "game/menu/PlayerDisplay.h"

#include <cmath>

#include "game/Audio.h"
#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void PlayerDisplay::construct(gx::Ref<multi::PlayerSetup> setup, std::function<void()> done) {
  GxSprite::construct();
  onDone = std::move(done);
  const std::string asset = setup ? setup->asset : std::string("quelbrand");
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/" + asset + ".png"), 24, 24);
  animation->add("idle", {0}, 10, true);
  animation->add("run", {0, 1, 2, 3}, 10, true);
  animation->play("idle");
  // Inside the 24 by 24 frame the body leaves 6 px on either side and 4 px above, so the feet meet
  // the frame's bottom edge.
  set_width(12);
  set_height(20);
  offset->set(6, 4);
  acceleration->y = 1250;
  maxVelocity->x = 200;
  drag->x = 1600;
}

void PlayerDisplay::update() {
  // Compares the figure's centre: with limit 100 it runs while the centre is left of 87. From full
  // speed, drag needs 200 * 200 / (2 * 1600) = 12.5 px to stop, hence the 13.
  if (limit - 13 > x + get_width() / 2) {
    animation->play("run");
    acceleration->x = 500;
  } else {
    // The drag brings it to rest about 12 px further on.
    if (acceleration->x != 0 && onDone) onDone();
    // Zero acceleration also marks the arrival as reported, so onDone is not called again while
    // the figure stands.
    animation->play("idle");
    acceleration->x = 0;
  }
  if (isTouching(DOWN) && std::fabs(velocity->x) > 1 && stepFrames <= 0) {
    Audio::playFootstep(std::fabs(velocity->x / maxVelocity->x));
    // Spaces the footsteps 9 to 11 updates apart, so they do not sound mechanical.
    stepFrames = 9 + gx::util::GxRandom::intRanged(0, 2);
  }
  --stepFrames;
  GxSprite::update();
}

void PlayerDisplay::registerClass() {
  gx::ClassBuilder<PlayerDisplay>("menu.PlayerDisplay")
      .extends<gx::GxSprite>()
      .field("limit", &PlayerDisplay::limit)
      .field("stepFrames", &PlayerDisplay::stepFrames);
}

}  // namespace game::menu
