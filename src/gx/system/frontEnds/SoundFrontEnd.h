#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/group/GxTypedGroup.h"
#include "gx/system/GxSound.h"
#include "platform/Sound.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// Sound and music of the engine, reached as GxG::sound: the music channel,
// the list of effect channels it recycles, the platform sounds it has looked
// up by asset id, and the global volume and mute flag every channel applies.
class SoundFrontEnd : public Object {
  GX_CLASS(SoundFrontEnd, Object)
 public:
  using SoundList = group::GxTypedGroup<GxSound>;

  void construct();

  // The platform sound of an asset id, looked up once; a missing one is
  // remembered as missing.
  Ref<platform::Sound> cache(const std::string& id);
  // A recycled channel loaded from the source (platform sound, class or
  // asset id; the cache is not used), or else streamed from the local file
  // `url`; null, creating nothing, when both are missing.
  Ref<GxSound> load(const Dynamic& source = Dynamic(), double volume = 1, bool looped = false,
                    bool autoDestroy = false, bool autoPlay = false, const std::string& url = "",
                    GxSound::Callback onComplete = nullptr);
  // Plays an asset on a recycled channel.
  Ref<GxSound> play(const std::string& id, double volume = 1, bool looped = false,
                    bool autoDestroy = true, GxSound::Callback onComplete = nullptr);
  // Plays a local file, streamed. Network addresses are refused.
  Ref<GxSound> stream(const std::string& url, double volume = 1, bool looped = false,
                      bool autoDestroy = true, GxSound::Callback onComplete = nullptr);
  // Plays on the one music channel, which persists across state switches.
  void playMusic(const Dynamic& music, double volume = 1, bool looped = true);

  void pause();
  void resume();
  // Once per update step.
  void update();
  // Destroys the sounds not marked to persist, or all of them when forced.
  void destroy(bool forceDestroy = false);
  // Each sound pauses on loss and, unless it was paused already, resumes on
  // gain.
  void onFocus();
  void onFocusLost();
  // Reads "volume" (clamped to 0..1, 0.5 when absent or not a number) and
  // "mute" (false when absent or not a Bool) from GxG::save's data.
  void loadSavedPrefs();

  // Clamps to 0..1, tells volumeHandler the audible level (0 while muted)
  // and stores it; returns the stored volume. The channels take the new
  // level at their next update.
  double set_volume(double value);

  static void registerClass();

  Ref<GxSound> music;
  bool muted = false;
  // Told the audible global level when it changes; nothing in the engine sets
  // it.
  std::function<void(double)> volumeHandler;
  // Key names whose release steps the volume up or down by 0.1 or toggles
  // the mute; the keyboard serves them ("ANY" matches every key).
  std::vector<std::string> volumeUpKeys = {"PLUS", "NUMPADPLUS"};
  std::vector<std::string> volumeDownKeys = {"MINUS", "NUMPADMINUS"};
  std::vector<std::string> muteKeys = {"ZERO", "NUMPADZERO"};
  Ref<SoundList> list;
  double volume = 1;
  std::unordered_map<std::string, Ref<platform::Sound>> _soundCache;

 private:
  Ref<GxSound> recycled();
  void informHandler(double level);
};

}  // namespace gx::system::frontEnds
