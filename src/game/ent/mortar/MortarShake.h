#pragma once

namespace game::ent::mortar {

// The jolt of a shot or a blast: every camera that is not already shaking
// shakes, scaled by the players' shake setting.
class MortarShake {
 public:
  MortarShake() = delete;
  static void stillCameras(double intensity, double duration);
};

}  // namespace game::ent::mortar
