#pragma once

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/GxSound.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::ui {

// What a button does on one of its events: a callback, then a sound played
// from its start. The event owns its sound.
class GxButtonEvent : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxButtonEvent, Object)
 public:
  using Callback = Delegate<void()>;

  void construct(Callback callback = nullptr, Ref<system::GxSound> sound = nullptr);
  // The callback first (nothing is caught around it), then the sound,
  // restarted when it already plays.
  void fire();
  // Drops the callback; destroys and drops the sound.
  void destroy() override;

  static void registerClass();

  Callback callback;
  Ref<system::GxSound> sound;
};

}  // namespace gx::ui
