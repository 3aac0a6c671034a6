#pragma once

#include <cstdint>

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

class Elevator;

// The 2-pixel pole under an elevator: it reaches from the elevator's top
// down to 2 pixels below where that top rested.
class ElevatorSupport : public gx::GxSprite, public virtual Entity {
  GX_CLASS(ElevatorSupport, gx::GxSprite)
 public:
  static constexpr std::int32_t WIDTH = 2;
  static constexpr std::int32_t COLOR = static_cast<std::int32_t>(0xFF442434);

  void construct(Elevator* parent);

  void doneSetup() override {}
  void resetEnt() override {}
  // Height and place from the elevator.
  void updateFromParent();
  void update() override;
  // Lets go of the elevator.
  void destroy() override;

  static void registerClass();

  // The elevator it hangs from; dropped by destroy.
  gx::Ref<Elevator> parent;
  // Current height in pixels.
  std::int32_t newHeight = 0;
};

}  // namespace game::ent
