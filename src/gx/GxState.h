#pragma once

#include <cstdint>

#include "gx/group/GxGroup.h"

namespace gx {

class GxSubState;

// One screen of the game: a group that the game object updates and draws as
// the current state. A sub-state can be opened over it; opening and closing
// are requests carried out when the per-step walk of the chain reaches this
// state, never in the middle of another state's update.
class GxState : public group::GxGroup {
  GX_CLASS(GxState, group::GxGroup)
 public:
  // Out of line, where GxSubState is complete: users of a state need not
  // include the sub-state (and its background sprite).
  GxState();
  ~GxState() override;

  void construct(std::int32_t maxSize = 0);

  // Builds the state's members; called once when the state is installed.
  virtual void create() {}
  // After a window resize, with the stage's size.
  virtual void onResize(std::int32_t width, std::int32_t height) {}
  // The camera front end's background colour (0xAARRGGBB).
  virtual std::uint32_t get_bgColor() const;
  virtual std::uint32_t set_bgColor(std::uint32_t color);

  // Destroys the open sub-state (whatever destroySubStates says), then the
  // members.
  void destroy() override;
  // The members (when persistentDraw or nothing is open), then the open
  // sub-state.
  void draw() override;

  // Updates this state and its open sub-states, and carries out the first
  // pending sub-state change found from here down; at most one per step.
  void tryUpdate();
  void openSubState(const Ref<GxSubState>& subState);
  // Leaves a pending openSubState request in place.
  void closeSubState();
  void resetSubState();
  // Hooks for focus changes while auto-pause is off.
  virtual void onFocus() {}
  virtual void onFocusLost() {}

  static void registerClass();

  bool persistentUpdate = false;
  bool persistentDraw = true;
  bool destroySubStates = true;
  Ref<GxSubState> subState;
  Ref<GxSubState> _requestedSubState;
  bool _requestSubStateReset = false;
};

}  // namespace gx
