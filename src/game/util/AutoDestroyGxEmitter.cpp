/*
 * Arms a timer with each start that later reports the end of the burst through onAutoDestroy().
 */
#include "game/util/AutoDestroyGxEmitter.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

void AutoDestroyGxEmitter::start(bool explode, double lifespan, double frequency,
                                 std::int32_t quantity, double lifespanRange) {
  GxEmitter::start(explode, lifespan, frequency, quantity, lifespanRange);
  // A lifespan of 0.5 with a range of 0.2 fires after 0.95 s. An earlier timer is not cancelled
  // here, so two starts in a row arm two calls.
  gx::make<gx::util::GxTimer>(
      lifespan + lifespanRange + 0.25,
      gx::util::GxTimer::Callback::bind(this, &AutoDestroyGxEmitter::timerDone));
}

void AutoDestroyGxEmitter::timerDone(gx::util::GxTimer*) {
  onAutoDestroy();
}

void AutoDestroyGxEmitter::registerClass() {
  gx::ClassBuilder<AutoDestroyGxEmitter>("util.AutoDestroyGxEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<double, double, std::int32_t>({0.0, 0.0, 0})
      .method("start", &AutoDestroyGxEmitter::start, {true, 0.0, 0.1, 0, 0.0})
      .method("onAutoDestroy", &AutoDestroyGxEmitter::onAutoDestroy);
}

}  // namespace game::util
