#pragma once

#include <cstdint>

#include "gx/interfaces/IGxInput.h"
#include "gx/util/GxPoint.h"
#include "platform/Sprite.h"

namespace gx::input::mouse {

// The mouse: its point is the pointer's world position in the default
// camera; screenX and screenY are the pointer in whole screen pixels.
class GxMouse : public util::GxPoint, public interfaces::IGxInput {
  GX_CLASS(GxMouse, util::GxPoint)
 public:
  // The container is the sprite that carries the engine's cursor; the game
  // object owns it and the mouse keeps a weak handle, null once it is freed.
  void construct(platform::Sprite* cursorContainer = nullptr);

  void reset() override;
  void update() override;
  void onFocus() override;
  void onFocusLost() override;
  void destroy() override;

  static void registerClass();

  std::int32_t screenX = 0;
  std::int32_t screenY = 0;
  // The platform's cursor is used instead of the engine's.
  bool useSystemCursor = false;
  Weak<platform::Sprite> cursorContainer;
};

}  // namespace gx::input::mouse
