#pragma once

#include <cstdint>
#include <functional>

#include "gx/GxState.h"

namespace gx {

namespace system {
class GxBGSprite;
}

// A state opened over a parent state, which can go on updating and drawing
// below it. The parent holds its open sub-state and the sub-state holds its
// parent; destroy breaks that cycle (a destroyed state destroys its open
// sub-state). A sub-state kept by game code after closing keeps its first
// parent alive, so its close stays safe, and does nothing.
class GxSubState : public GxState {
  GX_CLASS(GxSubState, GxState)
 public:
  // Out of line, where the background sprite is complete.
  GxSubState();
  ~GxSubState() override;

  // A background of 0 is fully transparent: the parent shows through.
  void construct(std::uint32_t bgColor = 0);

  // Asks the parent to remove this sub-state at its next reset, when this is
  // still the parent's open sub-state.
  virtual void close();
  void destroy() override;
  // The background, then the state's own drawing.
  void draw() override;
  std::uint32_t get_bgColor() const override { return _bgColor; }
  std::uint32_t set_bgColor(std::uint32_t color) override;

  static void registerClass();

  // Called by the parent when this sub-state is closed or replaced, before
  // it is destroyed.
  std::function<void()> closeCallback;
  Ref<system::GxBGSprite> _bgSprite;
  Ref<GxState> _parentState;
  std::uint32_t _bgColor = 0;
  bool _created = false;
};

}  // namespace gx
