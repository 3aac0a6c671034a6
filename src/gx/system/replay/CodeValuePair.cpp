/*
 * Registers the pair with the runtime class system; both constructor arguments default to 0.
 */
#include "gx/system/replay/CodeValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::replay {

void CodeValuePair::registerClass() {
  ClassBuilder<CodeValuePair>("gx.system.replay.CodeValuePair")
      .constructor<std::int32_t, std::int32_t>({0, 0})
      .field("code", &CodeValuePair::code)
      .field("value", &CodeValuePair::value);
}

}  // namespace gx::system::replay
