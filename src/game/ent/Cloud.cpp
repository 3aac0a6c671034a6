/*
 * Builds a cloud from a sheet of four frames and picks its look, depth and speed at random; the
 * animations are added first because randomize plays one by name.
 */
#include "game/ent/Cloud.h"

#include <string>

#include "game/util/ArtifactFix.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Cloud::construct() {
  GxSprite::construct(0, 0);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/clouds.png"), 32, 24);
  for (std::int32_t i = 0; i < 4; ++i) animation->add("cloud" + std::to_string(i), {i}, 30, false);
  randomize();
}

void Cloud::randomize() {
  const std::int32_t i = gx::util::GxRandom::weightedPick({35, 35, 15, 15});
  animation->play("cloud" + std::to_string(i));
  const double s = gx::util::GxRandom::floatRanged(0.2, 0.4);
  scrollFactor->set(s, 0);
  // Speed follows depth: a factor of 0.25 drifts at 12 pixels a second to the left.
  velocity->set_x(s * -48);
}

void Cloud::registerClass() {
  gx::ClassBuilder<Cloud>("ent.Cloud")
      .extends<gx::GxSprite>()
      .constructor<>()
      .method("randomize", &Cloud::randomize);
}

}  // namespace game::ent
