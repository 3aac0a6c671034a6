#pragma once

#include <cstdint>

#include "game/ent/char/FSMState.h"

namespace game::ent::chr::qb {

class Quelbrand;

// Normal play: the hero runs by itself the way it faces, the stop key for
// that way brakes it, the jump key jumps (with a short grace time after
// leaving the floor and a buffer for presses made in the air), the restart
// key self-destructs. It also plays the footsteps and heats the hero on lava
// until it burns.
class CtrlState : public FSMState {
  GX_CLASS(CtrlState, FSMState)
 public:
  // Updates during which an early jump press still counts.
  static constexpr std::int32_t JUMP_BUFFER = 4;
  // Seconds of lava under the feet at which the hero burns.
  static constexpr double MAX_LAVA = 0.66;

  // The hero is borrowed: it owns its state stack, which owns this state.
  void construct(Quelbrand* player);

  void update() override;
  void updateFootsteps();
  void updateLava();
  // A jump is wanted in this update, a buffered press included.
  bool checkJump();
  // The stop key for the current running direction is held.
  bool cmdStop() const;
  bool cmdJump() const;

  static void registerClass();

  Quelbrand* p = nullptr;
  std::int32_t jumpBuffer = 0;
  std::int32_t stepFrames = 0;
  double lavaCounter = 0;
  double maxLavaCounter = MAX_LAVA;

 private:
  void jump();
  void runOrStop();
  void burn();
};

}  // namespace game::ent::chr::qb
