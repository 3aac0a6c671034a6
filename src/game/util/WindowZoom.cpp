/*
 * Limits the zoom option to whole multiples of the game's size that fit the display, then sizes
 * the window to match.
 */
#include "game/util/WindowZoom.h"

#include <algorithm>

#include "game/Reg.h"
#include "gx/GxG.h"
#include "platform/Stage.h"
#include "platform/WindowFit.h"

namespace game::util {

std::int32_t WindowZoom::fitting(std::int32_t wanted, std::int32_t roomWidth,
                                 std::int32_t roomHeight) {
  // A room of 1920 x 1040 holds 320 x 180 six times across but five times down, so 5 is the limit.
  // A room narrower than 320 gives 0, which is raised to 1 to keep the clamp's range valid.
  const std::int32_t fits = std::min(roomWidth / Reg::width, roomHeight / Reg::height);
  return std::clamp(wanted, 1, std::max(fits, 1));
}

void WindowZoom::apply() {
  Reg::zoom = std::max(Reg::zoom, 1);
  platform::Stage* stage = gx::GxG::get_stage();
  // Without a stage the option has still been raised to at least 1.
  if (!stage) return;
  Reg::zoom =
      fitting(Reg::zoom, platform::WindowFit::roomWidth(), platform::WindowFit::roomHeight());
  stage->setWindowSize(Reg::zoom * Reg::width, Reg::zoom * Reg::height);
}

}  // namespace game::util
