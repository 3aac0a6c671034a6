/*
 * Runs the clock shared by the tweens and turns it into the eased progress `scale`. A factory
 * constructs a tween, sets it up, which starts it, and hands it to the manager. From then on
 * update() advances the clock by the frame time and raises `finished` at the end of a run, but
 * does not act on it. finish() is the separate second step: it counts the run, calls the
 * completion and then stops, repeats or removes the tween by its type. `executions` links the two,
 * because it decides whether the start delay or the loop delay applies.
 */
#include "gx/tweens/GxTween.h"

#include <algorithm>
#include <cmath>

#include "gx/GxGTime.h"
#include "gx/plugin/TweenManager.h"
#include "gx/system/EngineStart.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/AngleTween.h"
#include "gx/tweens/misc/ColorTween.h"
#include "gx/tweens/misc/NumTween.h"
#include "gx/tweens/misc/VarTween.h"
#include "gx/tweens/motion/CircularMotion.h"
#include "gx/tweens/motion/CubicMotion.h"
#include "gx/tweens/motion/LinearMotion.h"
#include "gx/tweens/motion/LinearPath.h"
#include "gx/tweens/motion/QuadMotion.h"
#include "gx/tweens/motion/QuadPath.h"
#include "runtime/ClassBuilder.h"

namespace gx::tweens {

Ref<plugin::TweenManager> GxTween::manager;

// The counters and delays are cleared before the options are applied, because the delay setters
// read `executions`, `duration` and the old delay. Those setters also write the clock while
// `duration` is still 0, so a run has to begin with start(), which zeroes it.
void GxTween::construct(Options options) {
  _secondsSinceStart = 0;
  _delayToUse = 0;
  executions = 0;
  startDelay = 0;
  loopDelay = 0;
  duration = 0;
  active = true;
  options = resolveTweenOptions(std::move(options));
  set_type(options->get("type").toInt());
  complete = options->get("complete").to<Complete>();
  ease = options->get("ease").to<EaseCurve>();
  setDelays(options->get("startDelay").toFloat(), options->get("loopDelay").toFloat());
}

// Never returns null and always leaves a "type" in the record, so construct() can read the fields
// without a check.
GxTween::Options GxTween::resolveTweenOptions(Options options) {
  if (!options) return Options(new Record{{"type", ONESHOT}});
  if (!options->has("type")) options->set("type", ONESHOT);
  return options;
}

// At most one of the two calls touches the running clock: the start delay does so before the first
// finish, the loop delay after it.
GxTween* GxTween::setDelays(double start, double loop) {
  set_startDelay(start);
  set_loopDelay(loop);
  return this;
}

// Keeps `backward` in step with the flag and makes sure a kind is present: 0 becomes ONESHOT, and
// BACKWARD alone (16) becomes 17, PERSIST with BACKWARD. Writing the `type` member directly skips
// both steps.
std::int32_t GxTween::set_type(std::int32_t value) {
  if (value == 0) value = ONESHOT;
  if (value == BACKWARD) value = PERSIST | BACKWARD;
  backward = (value & BACKWARD) != 0;
  return type = value;
}

// The old `startDelay` is needed for the difference, so it is overwritten last. Example: with
// duration 2, no delay and the clock at 1, a new delay of 3 puts the clock at 1 + 3 = 4, and the
// tween is still 1 second into its run.
double GxTween::set_startDelay(double value) {
  const double d = std::fabs(value);
  if (executions == 0) {
    _secondsSinceStart = get_percent() * duration + std::max(d - startDelay, 0.0);
    _delayToUse = d;
  }
  return startDelay = d;
}

double GxTween::set_loopDelay(double value) {
  const double d = std::fabs(value);
  // Before the first finish the loop delay is only stored; start() picks it up for the next run.
  if (executions > 0) {
    _secondsSinceStart = get_percent() * duration + std::max(d - loopDelay, 0.0);
    _delayToUse = d;
  }
  return loopDelay = d;
}

// Linear progress without ease or direction, 0 while the delay lasts. It needs a non-zero
// duration, since 0 / 0 is NaN.
double GxTween::get_percent() const {
  return std::max(_secondsSinceStart - _delayToUse, 0.0) / duration;
}

// Moves only the clock; `scale` and `finished` keep their values until the next update().
double GxTween::set_percent(double value) {
  _secondsSinceStart = duration * value + _delayToUse;
  return value;
}

GxTween* GxTween::start() {
  _secondsSinceStart = 0;
  // finish() raises `executions` before it restarts a looping tween, so every run after the first
  // waits for the loop delay.
  _delayToUse = executions > 0 ? loopDelay : startDelay;
  if (duration == 0) {
    active = false;
    return this;
  }
  active = true;
  finished = false;
  return this;
}

// Example with duration 1 and delay 0.5: at clock 0.5 the linear scale is 0, at 1.0 it is 0.5, and
// at 1.5 the run is finished.
void GxTween::update() {
  _secondsSinceStart += GxG::elapsed;
  const double delay = executions > 0 ? loopDelay : startDelay;
  scale = std::max(_secondsSinceStart - delay, 0.0) / duration;
  if (ease) scale = ease(scale);
  // Inverted after easing, so a backward run plays the same curve from its end: 1 - ease(t), not
  // ease(1 - t).
  if (backward) scale = 1 - scale;
  if (_secondsSinceStart >= duration + delay) {
    // Sets the end value exactly, whatever the last frame overshot or the ease returned.
    scale = backward ? 0 : 1;
    finished = true;
  }
}

void GxTween::finish() {
  Ref<GxTween> keep(this);  // the completion may cancel the tween
  // Counted before the completion, which therefore sees the new number, and before start(), which
  // picks the delay by it.
  ++executions;
  if (complete) {
    Complete cb = complete;  // the completion may destroy the tween
    cb(this);
  }
  // The direction flag is masked out, so PERSIST with BACKWARD (17) ends like plain PERSIST.
  switch (type & ~BACKWARD) {
    // Stops without leaving the manager, so a later start() can run the tween again.
    case PERSIST:
      _secondsSinceStart = startDelay + duration;
      active = false;
      finished = true;
      break;
    case LOOPING:
    case PINGPONG:
      // Folds the overshoot into the next run. With duration 2, delay 0.5 and the clock at 2.7,
      // 2.2 mod 2 leaves 0.2, so `scale` becomes 0.1 before easing.
      _secondsSinceStart = std::fmod(_secondsSinceStart - _delayToUse, duration) + _delayToUse;
      scale = std::max(_secondsSinceStart - _delayToUse, 0.0) / duration;
      if (ease && scale > 0 && scale < 1) scale = ease(scale);
      if ((type & ~BACKWARD) == PINGPONG) {
        // Only `backward` flips from run to run; `type` keeps the flag it was set with.
        backward = !backward;
        if (backward) scale = 1 - scale;
      }
      // Has to come after `scale` is worked out, because it zeroes the clock and changes
      // `_delayToUse`.
      start();
      break;
    case ONESHOT:
      _secondsSinceStart = startDelay + duration;
      active = false;
      finished = true;
      // `keep` holds the tween alive through this call even if the manager had the last other
      // reference.
      if (manager) manager->remove(this);
      break;
    default:
      // Several kinds combined: left active and finished, so it is finished
      // again on every later frame.
      break;
  }
}

// Ends the tween without calling the completion or counting a run. With no manager to do it, the
// tween destroys itself.
void GxTween::cancel() {
  Ref<GxTween> keep(this);
  active = false;
  finished = true;
  if (manager)
    manager->remove(this);
  else
    destroy();
}

// With both delegates empty, a later finish() calls nothing back and a later update() runs
// linearly.
void GxTween::destroy() {
  complete = nullptr;
  ease = nullptr;
}

// With no manager the tween is started but unlisted, and the factory still returns it.
void GxTween::addToManager(GxTween* tween) {
  if (manager) manager->add(Ref<GxTween>(tween));
}

Ref<misc::VarTween> GxTween::tween(const Dynamic& object, const Dynamic& values, double duration,
                                   Options options) {
  auto t = make<misc::VarTween>(std::move(options));
  t->tween(object, values, duration);
  // Listed last, so the manager receives a tween whose target and duration are already set.
  return listed(t);
}

Ref<misc::NumTween> GxTween::num(double fromValue, double toValue, double duration, Options options,
                                 Delegate<void(double)> tweenFunction) {
  auto t = make<misc::NumTween>(std::move(options));
  t->tween(fromValue, toValue, duration, std::move(tweenFunction));
  return listed(t);
}

Ref<misc::ColorTween> GxTween::color(GxSprite* sprite, double duration, std::int32_t fromColor,
                                     std::int32_t toColor, double fromAlpha, double toAlpha,
                                     Options options) {
  auto t = make<misc::ColorTween>(std::move(options));
  t->tween(duration, fromColor, toColor, fromAlpha, toAlpha, sprite);
  return listed(t);
}

Ref<misc::AngleTween> GxTween::angle(GxSprite* sprite, double fromAngle, double toAngle,
                                     double duration, Options options) {
  auto t = make<misc::AngleTween>(std::move(options));
  t->tween(fromAngle, toAngle, duration, sprite);
  return listed(t);
}

Ref<motion::LinearMotion> GxTween::linearMotion(GxObject* object, double fromX, double fromY,
                                                double toX, double toY, double durationOrSpeed,
                                                bool useDuration, Options options) {
  auto t = make<motion::LinearMotion>(std::move(options));
  t->setObject(object);
  t->setMotion(fromX, fromY, toX, toY, durationOrSpeed, useDuration);
  return listed(t);
}

Ref<motion::QuadMotion> GxTween::quadMotion(GxObject* object, double fromX, double fromY,
                                            double controlX, double controlY, double toX,
                                            double toY, double durationOrSpeed, bool useDuration,
                                            Options options) {
  auto t = make<motion::QuadMotion>(std::move(options));
  t->setObject(object);
  t->setMotion(fromX, fromY, controlX, controlY, toX, toY, durationOrSpeed, useDuration);
  return listed(t);
}

// Takes a duration only; unlike the other motions here it has no speed option.
Ref<motion::CubicMotion> GxTween::cubicMotion(GxObject* object, double fromX, double fromY,
                                              double aX, double aY, double bX, double bY,
                                              double toX, double toY, double duration,
                                              Options options) {
  auto t = make<motion::CubicMotion>(std::move(options));
  t->setObject(object);
  t->setMotion(fromX, fromY, aX, aY, bX, bY, toX, toY, duration);
  return listed(t);
}

Ref<motion::CircularMotion> GxTween::circularMotion(GxObject* object, double centerX,
                                                    double centerY, double radius, double angle,
                                                    bool clockwise, double durationOrSpeed,
                                                    bool useDuration, Options options) {
  auto t = make<motion::CircularMotion>(std::move(options));
  // Bound before setMotion(), which places the point on the circle at once.
  t->setObject(object);
  t->setMotion(centerX, centerY, radius, angle, clockwise, durationOrSpeed, useDuration);
  return listed(t);
}

namespace {
// Shared set-up of the two path factories. It returns the tween unlisted because listed() is
// protected in GxTween and out of reach of a free function, so each caller lists the result
// itself.
template <class Path>
Ref<Path> makePath(GxObject* object, const std::vector<Ref<util::GxPoint>>& points,
                   double durationOrSpeed, bool useDuration, GxTween::Options options) {
  auto t = make<Path>(std::move(options));
  // Null entries are skipped, so the path can have fewer points than the list.
  for (const auto& p : points)
    if (p) t->addPoint(p->x, p->y);
  t->setObject(object);
  t->setMotion(durationOrSpeed, useDuration);
  return t;
}
}  // namespace

Ref<motion::LinearPath> GxTween::linearPath(GxObject* object,
                                            const std::vector<Ref<util::GxPoint>>& points,
                                            double durationOrSpeed, bool useDuration,
                                            Options options) {
  return listed(makePath<motion::LinearPath>(object, points, durationOrSpeed, useDuration,
                                             std::move(options)));
}

Ref<motion::QuadPath> GxTween::quadPath(GxObject* object,
                                        const std::vector<Ref<util::GxPoint>>& points,
                                        double durationOrSpeed, bool useDuration, Options options) {
  return listed(
      makePath<motion::QuadPath>(object, points, durationOrSpeed, useDuration, std::move(options)));
}

void GxTween::registerClass() {
  // The easing constants of the package, put back at start-up.
  system::EngineStart::addModuleReset(&GxEase::resetStatics);
  // `type` and the two delays are read straight from their members but written through their
  // setters, so writes by name are normalised too.
  ClassBuilder<GxTween>("gx.tweens.GxTween")
      .implements<interfaces::IGxDestroyable>()
      .constructor<Options>({nullptr})
      .field("active", &GxTween::active)
      .field("duration", &GxTween::duration)
      .field("ease", &GxTween::ease)
      .field("complete", &GxTween::complete)
      .property("type", &GxTween::type, &GxTween::set_type)
      .accessor("percent", &GxTween::get_percent, &GxTween::set_percent)
      .field("finished", &GxTween::finished)
      .field("scale", &GxTween::scale)
      .field("backward", &GxTween::backward)
      .field("executions", &GxTween::executions)
      .property("startDelay", &GxTween::startDelay, &GxTween::set_startDelay)
      .property("loopDelay", &GxTween::loopDelay, &GxTween::set_loopDelay)
      .field("_secondsSinceStart", &GxTween::_secondsSinceStart)
      .field("_delayToUse", &GxTween::_delayToUse)
      .method("setDelays", &GxTween::setDelays, {0.0, 0.0})
      .method("start", &GxTween::start)
      .method("update", &GxTween::update)
      .method("finish", &GxTween::finish)
      .method("cancel", &GxTween::cancel)
      .method("destroy", &GxTween::destroy)
      .method("set_type", &GxTween::set_type)
      .method("set_startDelay", &GxTween::set_startDelay)
      .method("set_loopDelay", &GxTween::set_loopDelay);
}

}  // namespace gx::tweens
