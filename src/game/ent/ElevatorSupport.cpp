/*
 * Draws a pole whose size and place are worked out afresh from its elevator at each update.
 * construct ties the two together, update pulls height and position from the elevator before the
 * sprite's own update runs, and destroy cuts the tie, after which updateFromParent returns at
 * once.
 */
#include "game/ent/ElevatorSupport.h"

#include "game/ent/Elevator.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace game::ent {

void ElevatorSupport::construct(Elevator* elevator) {
  newHeight = 0;
  GxSprite::construct(0, 0);
  parent = gx::Ref<Elevator>(elevator);
  makeGraphic(WIDTH, 1, 0x00000000, true);
}

void ElevatorSupport::updateFromParent() {
  if (!parent) return;
  const std::int32_t previous = newHeight;
  // At rest the height is 0 + 2 = 2; after a rise of 48 pixels it is 50. Comparing with the
  // previous height keeps the graphic from being rebuilt while the elevator stands still.
  newHeight = gx::toInt(parent->yBeforeFire - parent->y) + 2;
  if (newHeight > 0 && newHeight != previous) makeGraphic(WIDTH, newHeight, COLOR, true);
  set_x(parent->x + parent->width / 2 - width / 2);
  set_y(parent->y);
}

void ElevatorSupport::update() {
  updateFromParent();
  GxSprite::update();
}

void ElevatorSupport::destroy() {
  parent = nullptr;
  GxSprite::destroy();
}

void ElevatorSupport::registerClass() {
  gx::ClassBuilder<ElevatorSupport>("ent.ElevatorSupport")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<Elevator*>()
      .field("parent", &ElevatorSupport::parent)
      .field("newHeight", &ElevatorSupport::newHeight)
      .method("doneSetup", &ElevatorSupport::doneSetup)
      .method("resetEnt", &ElevatorSupport::resetEnt)
      .method("updateFromParent", &ElevatorSupport::updateFromParent);
}

}  // namespace game::ent
