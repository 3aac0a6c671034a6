#pragma once

#include <cstdint>
#include <unordered_map>

#include "gx/GxObject.h"
#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPool.h"
#include "gx/util/GxTimer.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::effects {

// Makes an object blink: its visibility toggles every interval for a while,
// then it is left at a chosen visibility and the completion callback runs.
// One pooled instance per blinking object, found through a map by object,
// each paced by its own engine timer. A running flicker holds its object, so
// the object stays valid memory while bound; a state switch, which drops all
// timers, releases every flicker with it.
class GxFlicker : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxFlicker, Object)
 public:
  using Callback = Delegate<void(GxFlicker*)>;

  // An interval of 0 or less uses the current step's elapsed time, or one
  // update step's length before the first step has run. A duration of 0, or
  // one shorter than the interval, flickers until stopped.
  static void flicker(GxObject* object, double duration = 1, double interval = 0.04,
                      bool endVisibility = true, bool forceRestart = true,
                      Callback completionCallback = nullptr, Callback progressCallback = nullptr);
  static bool isFlickering(GxObject* object);
  // Leaves the object visible; no completion callback.
  static void stopFlickering(GxObject* object);
  // Releases every running flicker without a callback or a visibility
  // change (their timers are gone).
  static void releaseAll();

  void destroy() override;
  void stop();
  void start(GxObject* object, double duration, double interval, bool endVisibility,
             Callback completionCallback, Callback progressCallback);
  void flickerProgress(util::GxTimer* timer);
  // Unbinds the object and returns the instance to the pool.
  void release();

  static void registerClass();

  Ref<GxObject> object;
  bool endVisibility = true;
  Ref<util::GxTimer> timer;
  Callback completionCallback;
  Callback progressCallback;
  double duration = 0;
  double interval = 0;

  static inline util::GxPool<GxFlicker> _pool;
  static inline std::unordered_map<GxObject*, Ref<GxFlicker>> _boundObjects;
};

}  // namespace gx::effects
