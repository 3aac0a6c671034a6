#include "game/DocumentClass.h"

namespace game {

void DocumentClass::registerClass() {
  gx::ClassBuilder<DocumentClass>("DocumentClass").extends<Main>().constructor<>();
}

}  // namespace game
