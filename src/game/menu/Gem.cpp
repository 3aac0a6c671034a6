/*
 * Shows one of three single-frame animations from the gem sheet, starting with the empty one, and
 * setState() picks among them by name.
 */
#include "game/menu/Gem.h"

#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void Gem::construct(double x, double y) {
  GxSprite::construct(x, y);
  // The sheet is cut into 9 by 9 frames. Frame 1 is blue and frame 2 green, the reverse of the
  // GREEN and BLUE state values, so a state must not be used as a frame index.
  util::ArtifactFix::loadAnim(this, gx::Dynamic(std::string("assets/images/gem.png")), 9, 9);
  animation->add("empty", {0}, 30);
  animation->add("fullblue", {1}, 30);
  animation->add("fullgreen", {2}, 30);
  animation->play("empty");
}

void Gem::setState(std::int32_t state) {
  if (!animation) return;
  if (state == EMPTY)
    animation->play("empty");
  else if (state == GREEN)
    animation->play("fullgreen");
  else
    animation->play("fullblue");
}

void Gem::registerClass() {
  gx::ClassBuilder<Gem>("menu.Gem")
      .extends<gx::GxSprite>()
      .constructor<double, double>({0.0, 0.0})
      .method("setState", &Gem::setState);
}

}  // namespace game::menu
