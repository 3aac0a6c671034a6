/*
 * Runs a podium that waits for a player to stand still on it, then accelerates upwards until it
 * has risen by maxExtension. Construction also creates the pole and enters both in the scene's
 * groups, so those groups must exist first.
 */
#include "game/menu/WinElevator.h"

#include "game/Audio.h"
#include "game/menu/WinState.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void WinElevator::construct(WinState* scene, double X, double Y) {
  fired = false;
  maxExtension = 48;
  GxSprite::construct(X, Y, gx::Dynamic(std::string("assets/images/elevator_win.png")));
  set_immovable(true);
  set_height(2);
  offset->y = 6;
  // Carried from above only: a runner passing a podium raised to its chest
  // height on its way to its own is not stopped by it.
  allowCollisions = UP;
  state = scene;
  // The resting height, from which both the rise and the pole's length are measured.
  yBeforeFire = y;
  s = gx::make<WinElevatorSupport>(this);
  if (state) {
    state->elevators->add(gx::Ref<WinElevator>(this));
    state->supports->add(s);
  }
}

// True for a player that is not accelerating sideways, overlaps the podium horizontally and has
// its feet within 2 pixels of the top: with y at 85, feet from 83 to 87.
bool WinElevator::carries(const gx::GxObject& p) const {
  const double feet = p.y + p.get_height();
  return p.acceleration->x == 0 && p.x + p.get_width() > x && x + get_width() >= p.x &&
         y - 2 <= feet && feet <= y + 2;
}

void WinElevator::update() {
  if (state && state->players) {
    for (const auto& member : state->players->members) {
      auto* p = dynamic_cast<gx::GxObject*>(member.get());
      // Once fired, the podium ignores players for good, so the sound starts only once.
      if (!p || fired || !carries(*p)) continue;
      acceleration->y = -100;
      fired = true;
      sound = Audio::play("elevator");
    }
  }
  // With a maxExtension of 0 this already holds at rest, so the push and the sound given above are
  // taken back in the same update and the podium stays down.
  if (y <= yBeforeFire - maxExtension) {
    velocity->y = acceleration->y = 0;
    if (sound) sound->stop();
    sound = nullptr;
  }
  GxSprite::update();
}

void WinElevator::onCollide(gx::GxObject* player) {
  if (player && player->isTouching(gx::GxObject::DOWN)) player->velocity->y = 0;
}

void WinElevator::registerClass() {
  gx::ClassBuilder<WinElevator>("menu.WinElevator")
      .extends<gx::GxSprite>()
      .constructor<WinState*, double, double>({nullptr, 0.0, 0.0})
      .field("yBeforeFire", &WinElevator::yBeforeFire)
      .field("maxExtension", &WinElevator::maxExtension)
      .field("fired", &WinElevator::fired)
      .field("sound", &WinElevator::sound)
      .field("s", &WinElevator::s);
}

}  // namespace game::menu
