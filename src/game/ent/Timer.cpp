#include "game/ent/Timer.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Timer::construct() {
  GxObject::construct(0, 0, 0, 0);
  bars = gx::make<gx::group::GxGroup>(0);
  curTime = 0;
}

void Timer::registerClass() {
  gx::ClassBuilder<Timer>("ent.Timer")
      .extends<gx::GxObject>()
      .constructor<>()
      .field("bars", &Timer::bars)
      .field("curTime", &Timer::curTime);
}

}  // namespace game::ent
