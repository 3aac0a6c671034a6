#pragma once

#include <string>

#include "gx/GxBasic.h"
#include "gx/GxObject.h"
#include "gx/tweens/misc/NumTween.h"
#include "platform/Event.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "platform/SoundTransform.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system {

// One sound or piece of music: the loaded platform sound, the channel that
// exists while it plays and the transform handed to that channel. Its own
// volume is multiplied by the global volume and mute flag of GxG::sound and
// by the proximity factor. It loops by restarting itself, pauses and resumes
// where it was, fades through a number tween, and with autoDestroy resets
// itself at its end so the sound front end can reuse it.
//
// A fade belongs to the sound: stopping, resetting, reloading or destroying
// the sound ends it, so a reused sound never takes the volumes of an old
// fade. Audio comes from the asset library by id, from a platform sound, or
// from bytes in memory; streaming from a network address is refused.
class GxSound : public GxBasic {
  GX_CLASS(GxSound, GxBasic)
 public:
  using Callback = Delegate<void()>;

  // Repeats asked of the platform for a loop started from the beginning.
  static constexpr std::int32_t LOOP_REPEATS = 9999;

  ~GxSound() override;
  void construct();

  // The source is a platform sound, a class whose instances are platform
  // sounds, or an asset id; anything else leaves the sound without audio.
  GxSound* loadEmbedded(const Dynamic& source, bool looped = false, bool autoDestroy = false,
                        Callback onComplete = nullptr);
  // Streams a local file while it plays. A network address is refused (a
  // trace line says so) and leaves the sound without audio.
  GxSound* loadStream(const std::string& url, bool looped = false, bool autoDestroy = false,
                      Callback onComplete = nullptr);
  GxSound* loadByteArray(const Ref<Bytes>& data, bool looped = false, bool autoDestroy = false,
                         Callback onComplete = nullptr);
  GxSound* proximity(double x, double y, GxObject* target, double radius, bool pan = true);
  void setPosition(double x = 0, double y = 0);
  GxSound* play(bool forceRestart = false);
  GxSound* resume();
  GxSound* pause();
  GxSound* stop();
  GxSound* fadeOut(double duration = 1, double to = 0);
  // Changes the volume only; does not start playback.
  GxSound* fadeIn(double duration = 1, double from = 0, double to = 1);
  double getActualVolume() const { return _volume * _volumeAdjust; }

  void update() override;
  void kill() override;
  void destroy() override;
  // Back to the state after construction.
  void reset();
  void onFocusLost();
  void onFocus();

  double get_pan() const;
  // Reaches the channel at the next transform update.
  double set_pan(double pan);
  bool get_playing() const { return _channel != nullptr; }
  double get_volume() const { return _volume; }
  // Stores the value clamped to 0..1 and returns the value received.
  double set_volume(double volume);

  static void registerClass();

  double x = 0;
  double y = 0;
  bool persist = false;
  std::string name;
  std::string artist;
  double amplitude = 0;
  double amplitudeLeft = 0;
  double amplitudeRight = 0;
  bool autoDestroy = false;
  Callback onComplete;
  // Milliseconds: the current run's start while playing (refreshed every
  // update), the resume position while paused.
  double time = 0;
  Ref<platform::Sound> _sound;
  Ref<platform::SoundChannel> _channel;
  Ref<platform::SoundTransform> _transform;
  bool _paused = false;
  double _volume = 1;
  double _volumeAdjust = 1;
  bool _looped = false;
  Ref<GxObject> _target;
  double _radius = 0;
  bool _proximityPan = false;
  bool _alreadyPaused = false;
  // The running fade, ended with the sound's playback.
  Ref<tweens::misc::NumTween> _fade;

 private:
  void cleanup(bool destroySound, bool resetPosition = true);
  void startSound(double position);
  void stopped(platform::Event* event);
  void gotID3(platform::Event* event);
  void updateTransform();
  void volumeTween(double value);
  void endFade();
  void startFade(double from, double to, double duration);
  GxSound* loaded(bool looped, bool autoDestroy, Callback onComplete);
  void listenForID3();
  void stopChannel();
};

}  // namespace gx::system
