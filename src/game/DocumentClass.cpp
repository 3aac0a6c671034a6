/*
 * Registers a Main subclass so that it can be constructed by name.
 */
#include "game/DocumentClass.h"
#include "runtime/ClassBuilder.h"

namespace game {

void DocumentClass::registerClass() {
  gx::ClassBuilder<DocumentClass>("DocumentClass").extends<Main>().constructor<>();
}

}  // namespace game
