/*
 * Turns a loaded platform sound into playback whose volume, position and completion are kept in
 * step with the game. Each load goes through reset, which drops the old sound, and ends in loaded,
 * which makes the sound exist again; play, resume and the loop restart meet in startSound, which
 * fills _channel. A non-null _channel means playing, and cleanup is the common way out of that
 * state. Volume changes from setters, fades and proximity meet in updateTransform, which writes
 * one shared _transform and hands it to the channel.
 */
#include "gx/system/GxSound.h"

#include <algorithm>
#include <cmath>

#include "gx/GxGFrontEnds.h"
#include "gx/GxObject.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/NumTween.h"
#include "platform/SoundAssets.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx::system {

namespace {

using Listener = platform::EventDispatcher::Listener;

// NaN counts as silence.
double clampUnit(double v) {
  // The test is written as v > 0 because a comparison with NaN is false and so falls to 0.0; 1.7
  // gives 1 and -0.2 gives 0.
  return v > 0 ? std::min(v, 1.0) : 0.0;
}

Ref<platform::Sound> soundFrom(const Dynamic& source) {
  if (source.isString()) return platform::SoundAssets::getSound(source.asString());
  if (source.isClass()) {
    // The class is instantiated without arguments, and a null class gives no sound.
    const Class* cls = source.asClass();
    return cls ? cast<platform::Sound>(cls->create({})) : nullptr;
  }
  if (source.isObject()) return cast<platform::Sound>(source.objectRef());
  return nullptr;
}

}  // namespace

GxSound::~GxSound() {
  // A fade or a load still running must not call into a freed sound.
  if (_fade) _fade->destroy();
  // The listener is bound to this object without owning it, so it has to be off the platform
  // sound, which others may still hold.
  if (_sound)
    _sound->removeEventListener(platform::Sound::ID3,
                                Listener::bindBorrowed(this, &GxSound::gotID3));
}

void GxSound::construct() {
  _alreadyPaused = false;
  _volumeAdjust = 1;
  GxBasic::construct();
  // reset runs destroy first, which sets exists to false, so play does nothing on a new sound
  // until a load has gone through loaded.
  reset();
}

GxSound* GxSound::loadEmbedded(const Dynamic& source, bool looped, bool autoDestroy_,
                               Callback onComplete_) {
  // The reset comes before the new audio is stored, since it would drop it. The callback was taken
  // by value, so handing in this sound's own onComplete survives the reset.
  reset();
  _sound = soundFrom(source);
  return loaded(looped, autoDestroy_, std::move(onComplete_));
}

GxSound* GxSound::loadStream(const std::string& url, bool looped, bool autoDestroy_,
                             Callback onComplete_) {
  reset();
  _sound = make<platform::Sound>();
  // Listening starts before load so that tags announced during the load are not missed.
  listenForID3();
  _sound->load(url, true);
  return loaded(looped, autoDestroy_, std::move(onComplete_));
}

GxSound* GxSound::loadByteArray(const Ref<Bytes>& data, bool looped, bool autoDestroy_,
                                Callback onComplete_) {
  reset();
  _sound = make<platform::Sound>();
  listenForID3();
  _sound->loadCompressedDataFromByteArray(data.get());
  return loaded(looped, autoDestroy_, std::move(onComplete_));
}

// The common end of the three loaders. It must run after reset, which clears the very fields set
// here. Even without audio the sound is made to exist; startSound then finds no channel and takes
// that back.
GxSound* GxSound::loaded(bool looped, bool autoDestroy_, Callback onComplete_) {
  autoDestroy = autoDestroy_;
  _looped = looped;
  updateTransform();
  set_exists(true);
  onComplete = std::move(onComplete_);
  return this;
}

void GxSound::listenForID3() {
  // Borrowed: the platform sound is this sound's own and is let go, with the
  // listener, by destroy.
  _sound->addEventListener(platform::Sound::ID3, Listener::bindBorrowed(this, &GxSound::gotID3));
}

// Takes the tags once and then stops listening, so a later tag event cannot overwrite name and
// artist.
void GxSound::gotID3(platform::Event*) {
  if (!_sound) return;
  name = _sound->id3().songName;
  artist = _sound->id3().artist;
  _sound->removeEventListener(platform::Sound::ID3, Listener::bindBorrowed(this, &GxSound::gotID3));
}

// Stores the settings only; update works out the resulting volume and pan while a channel is
// playing.
GxSound* GxSound::proximity(double x_, double y_, GxObject* target, double radius, bool pan) {
  x = x_;
  y = y_;
  _target = target;
  _radius = radius;
  _proximityPan = pan;
  return this;
}

void GxSound::setPosition(double x_, double y_) {
  x = x_;
  y = y_;
}

// A sound already playing is left alone unless forceRestart is set. After a pause at 1500 ms,
// play() goes on from 1500, while play(true) first clears time and _paused and so starts from 0.
GxSound* GxSound::play(bool forceRestart) {
  if (!exists) return this;
  if (forceRestart)
    cleanup(false, true);
  else if (_channel)
    return this;
  startSound(_paused ? time : 0);
  return this;
}

GxSound* GxSound::resume() {
  if (_paused) startSound(time);
  return this;
}

GxSound* GxSound::pause() {
  if (!_channel) return this;
  // The position must be read before cleanup lets go of the channel. Passing false for
  // resetPosition keeps time and _paused for resume.
  time = _channel->position();
  _paused = true;
  cleanup(false, false);
  return this;
}

GxSound* GxSound::stop() {
  // The fade ends first, so no tween step can change the volume of a sound that cleanup may reset
  // for reuse.
  endFade();
  cleanup(autoDestroy, true);
  return this;
}

GxSound* GxSound::fadeOut(double duration, double to) {
  // The fade starts from the sound's own volume, without the global and proximity factors, because
  // the tween writes back to that same field.
  startFade(_volume, to, duration);
  return this;
}

GxSound* GxSound::fadeIn(double duration, double from, double to) {
  startFade(from, to, duration);
  return this;
}

void GxSound::startFade(double from, double to, double duration) {
  // Two tweens writing _volume would fight, so the earlier fade goes before the new one is made.
  endFade();
  // Borrowed: the sound ends its fade before it can go away.
  _fade = tweens::GxTween::num(
      from, to, duration, nullptr,
      tweens::misc::NumTween::Function::bindBorrowed(this, &GxSound::volumeTween));
}

void GxSound::endFade() {
  // The reference is moved out of _fade before cancel, so the member no longer names the fade
  // while it is being cancelled.
  if (Ref<tweens::misc::NumTween> fade = std::move(_fade)) fade->cancel();
}

void GxSound::volumeTween(double value) {
  _volume = clampUnit(value);
  updateTransform();
}

void GxSound::update() {
  if (!_channel) return;
  time = _channel->position();
  double factor = 1;
  if (_target) {
    const double dx = x - _target->x;
    // With the sound at (30, 40), the target at (0, 0) and a radius of 100, the distance is 50,
    // the factor 0.5 and the pan 0.3. A sound right of the target pans right.
    const double dy = y - _target->y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    double pan = 0;
    if (_radius > 0) {
      factor = 1 - std::clamp(distance / _radius, 0.0, 1.0);
      pan = std::clamp(dx / _radius, -1.0, 1.0);
    } else {
      // Without a radius the sound is heard only at the target's own place.
      factor = distance == 0 ? 1 : 0;
      pan = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    }
    if (_proximityPan && _transform) _transform->pan = pan;
  }
  _volumeAdjust = factor;
  // Pan and factor are both stored by now, so this one call hands them to the channel together.
  updateTransform();
  const double volume = _transform ? _transform->volume : 0;
  if (volume > 0 && _channel) {
    // Peaks are divided by the volume in force to give the loudness of the audio itself: a peak of
    // 0.2 at volume 0.5 gives 0.4. At volume 0 the division is avoided and the amplitudes are 0.
    amplitudeLeft = _channel->leftPeak() / volume;
    amplitudeRight = _channel->rightPeak() / volume;
    amplitude = (amplitudeLeft + amplitudeRight) * 0.5;
  } else {
    amplitude = amplitudeLeft = amplitudeRight = 0;
  }
}

void GxSound::updateTransform() {
  if (!_transform) return;
  const frontEnds::SoundFrontEnd* front = GxG::sound.get();
  // Without a sound front end the global factor is 1. With it at 0.5, an own volume of 0.8 and a
  // proximity factor of 0.5, the channel gets 0.2.
  const double global = front ? (front->muted ? 0 : 1) * front->volume : 1;
  _transform->volume = global * _volume * _volumeAdjust;
  if (_channel) _channel->setSoundTransform(_transform.get());
}

// Callers come here with no channel playing, since _channel is simply replaced.
void GxSound::startSound(double position) {
  // A loop resumed midway asks for no repeats: it plays to its end, and stopped then starts it
  // again from 0 with the full count.
  const std::int32_t repeats = _looped && position == 0 ? LOOP_REPEATS : 0;
  time = position;
  _paused = false;
  _channel = _sound ? _sound->play(position, repeats, _transform.get()) : nullptr;
  if (_channel) {
    _channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE,
                               Listener::bind(this, &GxSound::stopped));
    set_active(true);
  } else {
    // Without a channel the sound stops existing, and play ignores it until the next load.
    set_exists(false);
    set_active(false);
  }
}

void GxSound::stopped(platform::Event*) {
  Ref<GxSound> keep(this);  // the callback may let go of the sound
  if (onComplete) {
    // A copy is called because the callback may replace onComplete, for instance by loading new
    // audio into this sound.
    Callback callback = onComplete;
    callback();
  }
  if (_looped) {
    // play returns early while _channel is set, so the finished channel has to go first.
    cleanup(false, true);
    play();
  } else {
    cleanup(autoDestroy, true);
  }
}

void GxSound::stopChannel() {
  if (Ref<platform::SoundChannel> channel = std::move(_channel)) {
    // The listener comes off before stop, so a deliberate stop cannot be taken for a natural end
    // and run onComplete or the loop.
    channel->removeEventListener(platform::SoundChannel::SOUND_COMPLETE,
                                 Listener::bindBorrowed(this, &GxSound::stopped));
    channel->stop();
  }
}

// With destroySound the whole sound is reset and resetPosition no longer matters. Otherwise the
// audio stays loaded, and resetPosition decides whether the place and the paused flag are
// forgotten.
void GxSound::cleanup(bool destroySound, bool resetPosition) {
  if (destroySound) {
    reset();
    return;
  }
  stopChannel();
  set_active(false);
  if (resetPosition) {
    time = 0;
    _paused = false;
  }
}

void GxSound::kill() {
  GxBasic::kill();
  cleanup(false, true);
}

// Also the first half of reset, so it has to work on a sound that is new or already destroyed;
// each reference is therefore tested or simply set to null.
void GxSound::destroy() {
  endFade();
  _transform = nullptr;
  set_exists(false);
  set_active(false);
  _target = nullptr;
  name.clear();
  artist.clear();
  stopChannel();
  if (Ref<platform::Sound> sound = std::move(_sound))
    sound->removeEventListener(platform::Sound::ID3,
                               Listener::bindBorrowed(this, &GxSound::gotID3));
  onComplete = nullptr;
  GxBasic::destroy();
}

void GxSound::reset() {
  destroy();
  x = y = 0;
  time = 0;
  _paused = false;
  _volume = 1;
  _volumeAdjust = 1;
  _looped = false;
  _target = nullptr;
  _radius = 0;
  _proximityPan = false;
  set_visible(false);
  amplitude = amplitudeLeft = amplitudeRight = 0;
  autoDestroy = false;
  // destroy dropped the transform, and a new one is needed before loaded or startSound can use it.
  if (!_transform) _transform = make<platform::SoundTransform>();
  _transform->pan = 0;
}

void GxSound::onFocusLost() {
  // Remembers a pause made before the focus went, so that onFocus does not wake a sound the game
  // had paused itself.
  _alreadyPaused = _paused;
  pause();
}

void GxSound::onFocus() {
  if (!_alreadyPaused) resume();
}

double GxSound::get_pan() const {
  return _transform ? _transform->pan : 0;
}

double GxSound::set_pan(double pan) {
  if (_transform) _transform->pan = pan;
  return pan;
}

double GxSound::set_volume(double volume) {
  // During a fade this value lasts only until the next tween step, which writes _volume again.
  _volume = clampUnit(volume);
  updateTransform();
  return volume;
}

// The braces after a method give the defaults of its last parameters, and must be kept equal to
// those in the class declaration.
void GxSound::registerClass() {
  ClassBuilder<GxSound>("gx.system.GxSound")
      .extends<GxBasic>()
      .constructor<>()
      .field("x", &GxSound::x)
      .field("y", &GxSound::y)
      .field("persist", &GxSound::persist)
      .field("name", &GxSound::name)
      .field("artist", &GxSound::artist)
      .field("amplitude", &GxSound::amplitude)
      .field("amplitudeLeft", &GxSound::amplitudeLeft)
      .field("amplitudeRight", &GxSound::amplitudeRight)
      .field("autoDestroy", &GxSound::autoDestroy)
      .field("onComplete", &GxSound::onComplete)
      .accessor("pan", &GxSound::get_pan, &GxSound::set_pan)
      .accessor("playing", &GxSound::get_playing, nullptr)
      .accessor("volume", &GxSound::get_volume, &GxSound::set_volume)
      .field("time", &GxSound::time)
      .field("_sound", &GxSound::_sound)
      .field("_channel", &GxSound::_channel)
      .field("_transform", &GxSound::_transform)
      .field("_paused", &GxSound::_paused)
      .field("_volume", &GxSound::_volume)
      .field("_volumeAdjust", &GxSound::_volumeAdjust)
      .field("_looped", &GxSound::_looped)
      .field("_target", &GxSound::_target)
      .field("_radius", &GxSound::_radius)
      .field("_proximityPan", &GxSound::_proximityPan)
      .field("_alreadyPaused", &GxSound::_alreadyPaused)
      .field("_fade", &GxSound::_fade)
      .method("loadEmbedded", &GxSound::loadEmbedded, {false, false, nullptr})
      .method("loadStream", &GxSound::loadStream, {false, false, nullptr})
      .method("loadByteArray", &GxSound::loadByteArray, {false, false, nullptr})
      .method("proximity", &GxSound::proximity, {true})
      .method("setPosition", &GxSound::setPosition, {0.0, 0.0})
      .method("play", &GxSound::play, {false})
      .method("resume", &GxSound::resume)
      .method("pause", &GxSound::pause)
      .method("stop", &GxSound::stop)
      .method("fadeOut", &GxSound::fadeOut, {1.0, 0.0})
      .method("fadeIn", &GxSound::fadeIn, {1.0, 0.0, 1.0})
      .method("getActualVolume", &GxSound::getActualVolume)
      .method("update", &GxSound::update)
      .method("kill", &GxSound::kill)
      .method("destroy", &GxSound::destroy)
      .method("reset", &GxSound::reset)
      .method("onFocusLost", &GxSound::onFocusLost)
      .method("onFocus", &GxSound::onFocus);
}

}  // namespace gx::system
