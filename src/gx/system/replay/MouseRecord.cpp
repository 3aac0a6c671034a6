/*
 * Registers the mouse record as an extension of the point class, adding only the button and wheel
 * fields; its four constructor arguments default to 0.
 */
#include "gx/system/replay/MouseRecord.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::replay {

void MouseRecord::registerClass() {
  ClassBuilder<MouseRecord>("gx.system.replay.MouseRecord")
      .extends<util::GxPoint>()
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t>({0, 0, 0, 0})
      .field("button", &MouseRecord::button)
      .field("wheel", &MouseRecord::wheel);
}

}  // namespace gx::system::replay
