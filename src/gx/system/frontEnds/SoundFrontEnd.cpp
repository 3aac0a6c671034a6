#include "gx/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>

#include "gx/GxG.h"
#include "gx/util/GxSave.h"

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

void SoundFrontEnd::registerClass() {
  ClassBuilder<SoundFrontEnd>("gx.system.frontEnds.SoundFrontEnd")
      .constructor<>()
      .field("volume", &SoundFrontEnd::volume)
      .field("muted", &SoundFrontEnd::muted)
      .method("update", &SoundFrontEnd::update)
      .method("destroy", &SoundFrontEnd::destroy, {false})
      .method("onFocus", &SoundFrontEnd::onFocus)
      .method("onFocusLost", &SoundFrontEnd::onFocusLost)
      .method("loadSavedPrefs", &SoundFrontEnd::loadSavedPrefs);
}

}  // namespace gx::system::frontEnds
