/*
 * Fills in one script entry and exposes it to the runtime; Sequence then reads it, counts its
 * passes and zeroes the length of a spent MINUS.
 */
#include "game/ent/skeleton/Action.h"

#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void Action::construct(std::int32_t t, double at, double len, double pause, std::int32_t every,
                       bool once) {
  type = t;
  time = at;
  length = len;
  delay = pause;
  onceIn = every;
  oneShot = once;
  // 0 makes the first pass act: with onceIn 2, passes 1, 3 and 5 act.
  executions = 0;
}

// The four defaults repeat those of construct in the header and must change with them.
void Action::registerClass() {
  gx::ClassBuilder<Action>("ent.skeleton.Action")
      .constructor<std::int32_t, double, double, double, std::int32_t, bool>(
          {gx::Dynamic(1.0), gx::Dynamic(0.0), gx::Dynamic(1), gx::Dynamic(false)})
      .staticField("LEFT", &LEFT)
      .staticField("RIGHT", &RIGHT)
      .staticField("HEAD", &HEAD)
      .staticField("JAW", &JAW)
      .staticField("MINUS", &MINUS)
      .field("type", &Action::type)
      .field("time", &Action::time)
      .field("length", &Action::length)
      .field("delay", &Action::delay)
      .field("onceIn", &Action::onceIn)
      .field("oneShot", &Action::oneShot)
      .field("executions", &Action::executions);
}

}  // namespace game::ent::skeleton
