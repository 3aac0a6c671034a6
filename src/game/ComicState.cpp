#include "game/ComicState.h"
#include "runtime/ClassBuilder.h"

namespace game {

void ComicState::construct(std::int32_t ctx) {
  GxSubState::construct(0);
  context = ctx;
  canSkip = context == MENU;
}

void ComicState::registerClass() {
  gx::ClassBuilder<ComicState>("ComicState")
      .extends<gx::GxSubState>()
      .constructor<std::int32_t>({0})
      .field("context", &ComicState::context)
      .field("canSkip", &ComicState::canSkip);
}

}  // namespace game
