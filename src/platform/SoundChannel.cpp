/*
 * Keeps the game's side of one playing voice and asks the audio device for live values. A non-zero
 * voice_, set by started and cleared by finished, means that it plays.
 */
#include "platform/SoundChannel.h"

#include "platform/AudioDevice.h"
#include "runtime/Make.h"

namespace platform {

double SoundChannel::position() const {
  // Preset so that the end position is the answer when the device writes nothing.
  double ms = endPosition_;
  AudioDevice::read(this, &ms, nullptr, nullptr);
  return ms;
}

void SoundChannel::peaks(double* left, double* right) const {
  *left = *right = 0;
  AudioDevice::read(this, nullptr, left, right);
}

double SoundChannel::leftPeak() const {
  double l = 0;
  double r = 0;
  peaks(&l, &r);
  return l;
}

double SoundChannel::rightPeak() const {
  double l = 0;
  double r = 0;
  peaks(&l, &r);
  return r;
}

gx::Ref<SoundTransform> SoundChannel::soundTransform() const {
  return gx::make<SoundTransform>(volume_, pan_);
}

void SoundChannel::setSoundTransform(const SoundTransform* transform) {
  volume_ = transform ? transform->volume : 1;
  pan_ = transform ? transform->pan : 0;
  AudioDevice::setTransform(this, volume_, pan_);
}

void SoundChannel::stop() {
  if (voice_) AudioDevice::stop(this);
}

void SoundChannel::started(std::uint32_t voice, double volume, double pan) {
  voice_ = voice;
  volume_ = volume;
  pan_ = pan;
}

void SoundChannel::finished(double positionMs, bool complete) {
  // The caller or a listener may drop the last other reference; this one keeps the channel alive
  // until its listeners are removed.
  gx::Ref<SoundChannel> keep(this);
  // Cleared before the event, so a listener sees playing() as false and its stop() call does
  // nothing.
  voice_ = 0;
  endPosition_ = positionMs;
  if (complete) {
    Event event(SOUND_COMPLETE);
    dispatchEvent(event);
  }
  // Nothing more can be heard from it: listeners bound to their owners
  // would only keep those alive.
  removeAllEventListeners();
}

}  // namespace platform
