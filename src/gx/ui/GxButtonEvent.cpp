/*
 * Runs a button's reaction to one event: fire calls the callback and then plays the sound, and
 * after destroy a further fire does nothing.
 */
#include "gx/ui/GxButtonEvent.h"

#include "gx/util/GxDestroyUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx::ui {

void GxButtonEvent::construct(Callback cb, Ref<system::GxSound> s) {
  callback = std::move(cb);
  sound = std::move(s);
}

void GxButtonEvent::fire() {
  Ref<GxButtonEvent> keep(this);  // the callback may destroy the button
  if (callback) {
    // The local copy is what runs, since the callback may clear or replace the member meanwhile.
    Callback cb = callback;
    cb();
  }
  // Read after the callback, so a sound dropped there stays silent.
  if (sound) sound->play(true);
}

void GxButtonEvent::destroy() {
  callback = nullptr;
  sound = util::GxDestroyUtil::destroy(sound);
}

void GxButtonEvent::registerClass() {
  ClassBuilder<GxButtonEvent>("gx.ui._GxTypedButton.GxButtonEvent")
      .implements<interfaces::IGxDestroyable>()
      .constructor<Callback, Ref<system::GxSound>>({nullptr, nullptr})
      .field("callback", &GxButtonEvent::callback)
      .field("sound", &GxButtonEvent::sound)
      .method("fire", &GxButtonEvent::fire)
      .method("destroy", &GxButtonEvent::destroy);
}

}  // namespace gx::ui
