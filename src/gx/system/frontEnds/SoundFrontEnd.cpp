#include "gx/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>

#include "gx/GxG.h"

namespace gx::system::frontEnds {

// No sound objects exist yet, so the per-sound passes have nothing to walk.
void SoundFrontEnd::update() {}
void SoundFrontEnd::destroy(bool forceDestroy) {}
void SoundFrontEnd::onFocus() {}
void SoundFrontEnd::onFocusLost() {}

void SoundFrontEnd::loadSavedPrefs() {
  volume = 0.5;
  muted = false;
  if (!GxG::save) return;
  const Dynamic& data = GxG::save->data;
  if (!data.isObject()) return;
  // Values come from a file: anything of the wrong kind counts as absent.
  if (hasField(data, "volume")) {
    const Dynamic v = getField(data, "volume");
    if (v.isNumber() && v.toFloat() == v.toFloat()) volume = std::clamp(v.toFloat(), 0.0, 1.0);
  }
  if (hasField(data, "mute")) {
    const Dynamic m = getField(data, "mute");
    if (m.isBool()) muted = m.toBool();
  }
}

double SoundFrontEnd::set_volume(double value) {
  const double clamped = value == value ? std::clamp(value, 0.0, 1.0) : 0.0;
  if (volumeHandler) volumeHandler(muted ? 0 : clamped);
  return volume = clamped;
}

void SoundFrontEnd::registerClass() {
  ClassBuilder<SoundFrontEnd>("gx.system.frontEnds.SoundFrontEnd")
      .constructor<>()
      .property("volume", &SoundFrontEnd::volume, &SoundFrontEnd::set_volume)
      .field("muted", &SoundFrontEnd::muted)
      .field("volumeUpKeys", &SoundFrontEnd::volumeUpKeys)
      .field("volumeDownKeys", &SoundFrontEnd::volumeDownKeys)
      .field("muteKeys", &SoundFrontEnd::muteKeys)
      .method("update", &SoundFrontEnd::update)
      .method("destroy", &SoundFrontEnd::destroy, {false})
      .method("onFocus", &SoundFrontEnd::onFocus)
      .method("onFocusLost", &SoundFrontEnd::onFocusLost)
      .method("loadSavedPrefs", &SoundFrontEnd::loadSavedPrefs);
}

}  // namespace gx::system::frontEnds
