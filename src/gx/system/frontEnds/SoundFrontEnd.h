#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // Clamps to 0..1, tells volumeHandler the audible level (0 while muted)
  // and stores it; returns the stored volume.
  double set_volume(double value);

  static void registerClass();

  double volume = 0.5;
  bool muted = false;
  // Told the audible global level when it changes; nothing in the engine sets
  // it.
  std::function<void(double)> volumeHandler;
  // Key names whose release steps the volume up or down by 0.1 or toggles
  // the mute; the keyboard serves them ("ANY" matches every key).
  std::vector<std::string> volumeUpKeys = {"PLUS", "NUMPADPLUS"};
  std::vector<std::string> volumeDownKeys = {"MINUS", "NUMPADMINUS"};
  std::vector<std::string> muteKeys = {"ZERO", "NUMPADZERO"};
};

}  // namespace gx::system::frontEnds
