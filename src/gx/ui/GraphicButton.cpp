#include "gx/ui/GraphicButton.h"

#include "runtime/ClassBuilder.h"

namespace gx::ui {

// Each frame: a dark border around a face with a lighter top edge; the
// highlighted face is lighter, the pressed one darker with the light edge
// at the bottom, so the three read apart at a glance.
void GraphicButton::construct() {
  platform::BitmapData::construct(80, 60, true, 0xFF303030u);
  const std::uint32_t faces[3] = {0xFFB0B0B0u, 0xFFD8D8D8u, 0xFF888888u};
  for (int f = 0; f < 3; ++f) {
    const int top = f * 20;
    fillRect(platform::Rectangle(1, top + 1, 78, 18), faces[f]);
    const int edge = f == 2 ? top + 18 : top + 1;
    fillRect(platform::Rectangle(1, edge, 78, 1), 0xFFF0F0F0u);
  }
}

void GraphicButton::registerClass() {
  ClassBuilder<GraphicButton>("gx.ui.GraphicButton")
      .extends<platform::BitmapData>()
      .constructor<>();
}

}  // namespace gx::ui
