#pragma once

#include <cstdint>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/tweens/GxEase.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx {
class GxObject;
class GxSprite;
}  // namespace gx
namespace gx::plugin {
class TweenManager;
}
namespace gx::util {
class GxPoint;
}

namespace gx::tweens {

namespace misc {
class VarTween;
class NumTween;
class AngleTween;
class ColorTween;
}  // namespace misc
namespace motion {
class LinearMotion;
class QuadMotion;
class CubicMotion;
class CircularMotion;
class LinearPath;
class QuadPath;
}  // namespace motion

// Base of every tween: the clock (duration, start and loop delays), the eased
// progress `scale` that subclasses apply, what happens at the end of a run
// (the type) and the completion callback.
//
// Options are an anonymous record with the optional fields "type",
// "complete" (a function taking the tween), "ease" (an EaseCurve as a
// function value), "startDelay" and "loopDelay".
class GxTween : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxTween, Object)
 public:
  using Complete = Delegate<void(GxTween*)>;
  using Options = Ref<Record>;

  static constexpr std::int32_t PERSIST = 1;
  static constexpr std::int32_t LOOPING = 2;
  static constexpr std::int32_t PINGPONG = 4;
  static constexpr std::int32_t ONESHOT = 8;
  static constexpr std::int32_t BACKWARD = 16;

  void construct(Options options = nullptr);

  // A missing "type" is written into the caller's record as ONESHOT.
  static Options resolveTweenOptions(Options options);

  GxTween* setDelays(double startDelay = 0, double loopDelay = 0);
  virtual std::int32_t set_type(std::int32_t value);
  // Each stores |value|; changing the delay of the current run also moves
  // the running clock on by the increase.
  virtual double set_startDelay(double value);
  virtual double set_loopDelay(double value);
  double get_percent() const;
  double set_percent(double value);

  // A tween of duration 0 is left inactive.
  virtual GxTween* start();
  virtual void update();
  void finish();
  // Deactivates, then removes and destroys the tween through the manager.
  void cancel();
  void destroy() override;

  // Factories: construct, set up (which starts the tween) and list with the
  // manager. Each returns the tween.
  static Ref<misc::VarTween> tween(const Dynamic& object, const Dynamic& values,
                                   double duration = 1, Options options = nullptr);
  static Ref<misc::NumTween> num(double fromValue, double toValue, double duration = 1,
                                 Options options = nullptr,
                                 Delegate<void(double)> tweenFunction = nullptr);
  static Ref<misc::ColorTween> color(GxSprite* sprite, double duration, std::int32_t fromColor,
                                     std::int32_t toColor, double fromAlpha = 1, double toAlpha = 1,
                                     Options options = nullptr);
  static Ref<misc::AngleTween> angle(GxSprite* sprite, double fromAngle, double toAngle,
                                     double duration = 1, Options options = nullptr);
  static Ref<motion::LinearMotion> linearMotion(GxObject* object, double fromX, double fromY,
                                                double toX, double toY, double durationOrSpeed = 1,
                                                bool useDuration = true, Options options = nullptr);
  static Ref<motion::QuadMotion> quadMotion(GxObject* object, double fromX, double fromY,
                                            double controlX, double controlY, double toX,
                                            double toY, double durationOrSpeed = 1,
                                            bool useDuration = true, Options options = nullptr);
  static Ref<motion::CubicMotion> cubicMotion(GxObject* object, double fromX, double fromY,
                                              double aX, double aY, double bX, double bY,
                                              double toX, double toY, double duration = 1,
                                              Options options = nullptr);
  static Ref<motion::CircularMotion> circularMotion(GxObject* object, double centerX,
                                                    double centerY, double radius, double angle,
                                                    bool clockwise, double durationOrSpeed = 1,
                                                    bool useDuration = true,
                                                    Options options = nullptr);
  // The caller's points are copied by their coordinates.
  static Ref<motion::LinearPath> linearPath(GxObject* object,
                                            const std::vector<Ref<util::GxPoint>>& points,
                                            double durationOrSpeed = 1, bool useDuration = true,
                                            Options options = nullptr);
  static Ref<motion::QuadPath> quadPath(GxObject* object,
                                        const std::vector<Ref<util::GxPoint>>& points,
                                        double durationOrSpeed = 1, bool useDuration = true,
                                        Options options = nullptr);

  static void registerClass();

  // The engine's one tween manager; null until the plugin list exists.
  static Ref<plugin::TweenManager> manager;

  bool active = true;
  double duration = 0;
  EaseCurve ease;
  Complete complete;
  std::int32_t type = ONESHOT;
  bool finished = false;
  double scale = 0;
  bool backward = false;
  std::int32_t executions = 0;
  double startDelay = 0;
  double loopDelay = 0;
  double _secondsSinceStart = 0;
  double _delayToUse = 0;

 protected:
  // Lists a freshly set-up tween with the engine's manager, when there is one.
  template <class T>
  static Ref<T> listed(Ref<T> tween);
  static void addToManager(GxTween* tween);
};

template <class T>
Ref<T> GxTween::listed(Ref<T> tween) {
  addToManager(tween.get());
  return tween;
}

}  // namespace gx::tweens
