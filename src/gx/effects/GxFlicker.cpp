/*
 * Blinks objects by toggling their visibility from a repeating timer. flicker() takes an instance
 * from _pool, start() gives it a timer, and _boundObjects maps the object to it until release()
 * unbinds it and puts it back. The timer's loops land in flickerProgress(), which toggles, calls
 * the progress callback and, on the last loop, finishes. Callbacks may stop or restart the
 * flicker, so the code after them checks the timer again.
 */
#include "gx/effects/GxFlicker.h"

#include <vector>

#include "gx/GxG.h"
#include "gx/GxGTime.h"
#include "gx/system/EngineStart.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::effects {

void GxFlicker::flicker(GxObject* object, double duration, double interval, bool endVisibility,
                        bool forceRestart, Callback completionCallback, Callback progressCallback) {
  if (!object) return;
  if (isFlickering(object)) {
    if (!forceRestart) return;
    // Stopping makes the object visible again and drops the old completion callback unrun, so the
    // new flicker starts from a visible object.
    stopFlickering(object);
  }
  if (interval <= 0) interval = GxG::elapsed;
  // A timer with no time would fire every loop within one frame.
  if (interval <= 0) {
    const std::int32_t rate = GxG::get_updateFramerate();
    interval = 1.0 / (rate > 0 ? rate : 60);
  }
  Ref<GxFlicker> f = _pool.get();
  f->start(object, duration, interval, endVisibility, std::move(completionCallback),
           std::move(progressCallback));
  _boundObjects[object] = f;
}

bool GxFlicker::isFlickering(GxObject* object) {
  return _boundObjects.count(object) != 0;
}

void GxFlicker::stopFlickering(GxObject* object) {
  auto found = _boundObjects.find(object);
  if (found == _boundObjects.end()) return;
  // Holds the instance, because release() erases the map entry that owns it.
  Ref<GxFlicker> f = found->second;
  f->stop();
}

void GxFlicker::releaseAll() {
  // release() erases from _boundObjects, so the releasing loop runs over a copy rather than the
  // map itself.
  std::vector<Ref<GxFlicker>> bound;
  for (auto& [object, f] : _boundObjects) bound.push_back(f);
  for (Ref<GxFlicker>& f : bound) {
    if (f->timer) f->timer->cancel();
    f->release();
  }
}

void GxFlicker::destroy() {
  object = nullptr;
  // The timer is over or cancelled; its callback would keep this instance.
  if (timer) timer->complete = nullptr;
  timer = nullptr;
  completionCallback = nullptr;
  progressCallback = nullptr;
}

void GxFlicker::stop() {
  if (timer) timer->cancel();
  if (object) object->set_visible(true);
  release();
}

void GxFlicker::start(GxObject* target, double duration_, double interval_, bool endVisibility_,
                      Callback completion, Callback progress) {
  object = Ref<GxObject>(target);
  duration = duration_;
  interval = interval_;
  endVisibility = endVisibility_;
  completionCallback = std::move(completion);
  progressCallback = std::move(progress);
  // The last argument is the loop count: duration 1 at interval 0.04 gives 25 toggles.
  timer = make<util::GxTimer>(interval,
                              util::GxTimer::Callback::bind(this, &GxFlicker::flickerProgress),
                              toInt(duration / interval));
}

void GxFlicker::flickerProgress(util::GxTimer* firing) {
  // Keeps this instance alive while stop() or release() in a callback lets go of other references
  // to it.
  Ref<GxFlicker> keep(this);
  if (!object || firing != timer.get()) return;
  const Ref<util::GxTimer> running = timer;
  object->set_visible(!object->visible);
  if (progressCallback) {
    // Runs a copy, since destroy() may clear the member during the call.
    Callback cb = progressCallback;
    cb(this);
  }
  if (timer != running || !object) return;  // stopped or restarted by the callback
  if (running->loops > 0 && running->get_loopsLeft() == 0) {
    // Sets the end state outright: 25 toggles from visible would otherwise end hidden.
    object->set_visible(endVisibility);
    if (completionCallback) {
      Callback cb = completionCallback;
      cb(this);
    }
    // The callback may have restarted the object's flicker with a new timer.
    if (timer == running) release();
  }
}

void GxFlicker::release() {
  if (object) {
    auto found = _boundObjects.find(object.get());
    // Erases the entry only if it is still this instance's, so another flicker bound to the object
    // stays.
    if (found != _boundObjects.end() && found->second.get() == this) _boundObjects.erase(found);
  }
  _pool.put(this);
}

void GxFlicker::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(&releaseAll);
  ClassBuilder<GxFlicker>("gx.effects.GxFlicker")
      .implements<interfaces::IGxDestroyable>()
      .constructor<>()
      .field("object", &GxFlicker::object)
      .field("endVisibility", &GxFlicker::endVisibility)
      .field("timer", &GxFlicker::timer)
      .field("completionCallback", &GxFlicker::completionCallback)
      .field("progressCallback", &GxFlicker::progressCallback)
      .field("duration", &GxFlicker::duration)
      .field("interval", &GxFlicker::interval)
      .method("destroy", &GxFlicker::destroy)
      .method("stop", &GxFlicker::stop)
      .method("release", &GxFlicker::release);
}

}  // namespace gx::effects
