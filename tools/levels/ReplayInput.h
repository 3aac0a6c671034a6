#pragma once

#include <functional>

#include "gx/interfaces/IGxInput.h"
#include "gx/system/replay/GxReplay.h"
#include "runtime/Runtime.h"

namespace levels {

// Plays a replay into the keyboard and the mouse, or records one from them,
// as one more input of the engine's list: listed after the keyboard, its
// update runs once a step right after the other inputs were updated, where
// the replay's records belong.
// Only steps the gate lets through advance the replay, so a screen that
// holds the level still (an intro, a pause) does not eat recorded frames.
class ReplayInput : public gx::Object, public gx::interfaces::IGxInput {
  GX_CLASS(ReplayInput, gx::Object)
 public:
  void construct(gx::Ref<gx::system::replay::GxReplay> played) { replay = std::move(played); }

  void reset() override {}
  void update() override;
  void onFocus() override {}
  void onFocusLost() override {}
  void destroy() override { replay = nullptr; }

  // Registers the class once (the input list names its entries by class).
  static void registerClass();

  gx::Ref<gx::system::replay::GxReplay> replay;
  // Whether this step plays a recorded frame; none means every step.
  std::function<bool()> gate;
  // Records the inputs of each step into the replay instead of playing it.
  bool recording = false;
  // Steps that played (or recorded) a frame.
  int played = 0;
};

}  // namespace levels
