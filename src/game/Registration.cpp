#include "game/Registration.h"

#include "game/ent/EntGroup.h"
#include "game/ent/Entity.h"
#include "game/ent/char/Char.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/FSMState.h"
#include "gx/EngineRegistration.h"

namespace game {

void registerGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  gx::registerEngineClasses();
  // Each game class adds its registration call here, bases before subclasses.
  ent::Entity::registerClass();
  ent::EntGroup::registerClass();
  ent::chr::FSMState::registerClass();
  ent::chr::FSM::registerClass();
  ent::chr::Char::registerClass();
}

}  // namespace game
