#include "gx/system/GxSplash.h"

namespace gx::system {

void GxSplash::registerClass() {
  ClassBuilder<GxSplash>("gx.system.GxSplash").extends<GxState>().constructor<std::int32_t>({0});
}

}  // namespace gx::system
