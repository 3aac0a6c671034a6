/*
 * Toggles SDL's pointer, doing nothing while SDL's video subsystem is not running.
 */
#include "platform/Mouse.h"

#include <SDL.h>

namespace platform {

void Mouse::show() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void Mouse::hide() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace platform
