#pragma once

#include "game/menu/WinElevatorSupport.h"
#include "gx/GxSprite.h"
#include "gx/system/GxSound.h"

namespace game::menu {

class WinState;

// A results podium: rises by maxExtension once its player stands still on
// it, with the "elevator" sound while it moves.
class WinElevator : public gx::GxSprite {
  GX_CLASS(WinElevator, gx::GxSprite)
 public:
  // Adds itself to the scene's podiums and its pole to the scene's poles.
  void construct(WinState* state = nullptr, double x = 0, double y = 0);
  void update() override;
  // The player rides the podium without bouncing.
  void onCollide(gx::GxObject* player);

  static void registerClass();

  double yBeforeFire = 0;
  double maxExtension = 48;
  bool fired = false;
  gx::Ref<gx::system::GxSound> sound;
  gx::Ref<WinElevatorSupport> s;
  // The scene, which owns this podium.
  WinState* state = nullptr;

 private:
  bool carries(const gx::GxObject& player) const;
};

}  // namespace game::menu
