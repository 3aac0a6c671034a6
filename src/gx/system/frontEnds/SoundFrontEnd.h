#pragma once

#include "gx/runtime/Runtime.h"

namespace gx::system::frontEnds {

// Sound and music of the engine, reached as GxG::sound.
class SoundFrontEnd : public Object {
  GX_CLASS(SoundFrontEnd, Object)
 public:
  void construct() {}

  // Once per update step.
  void update();
  // Destroys the sounds not marked to persist, or all of them when forced.
  void destroy(bool forceDestroy = false);
  // Each sound pauses on loss and resumes on gain.
  void onFocus();
  void onFocusLost();
  // Reads "volume" (clamped to 0..1, 0.5 when absent or not a number) and
  // "mute" (false when absent or not a Bool) from GxG::save's data.
  void loadSavedPrefs();

  static void registerClass();

  double volume = 0.5;
  bool muted = false;
};

}  // namespace gx::system::frontEnds
