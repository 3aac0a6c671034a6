#pragma once

#include <string>
#include <vector>

namespace content {

constexpr int RATE = 22050;
using Samples = std::vector<float>;

enum class Wave { SINE, SQUARE, TRIANGLE, SAW, NOISE };

// One layer of a sound effect: a tone or noise gliding from f0 to f1 (Hz; for
// noise the low-pass cutoff), shaped by an attack and a decay curve, with an
// optional tremolo. Times are seconds from the start of the sound.
struct Layer {
  Wave wave;
  double start, length;
  double f0, f1;
  double volume;
  double attack = 0.005;
  double decay = 1.0;  // power of the fade to silence; 0 keeps the level
  double tremoloHz = 0, tremoloDepth = 0;
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
  double duty = 0.5;                       // square waves
};

// Adds a layer into the buffer (growing it as needed). seed varies the noise.
void addLayer(Samples& out, const Layer& l, unsigned seed);
// Makes a sound loop: its last `fade` seconds are faded into its start and cut.
void makeLoop(Samples& s, double fade);
// Moves the sound's middle to zero. A sound that does not loop also fades in
// and out over a few milliseconds, so the shift makes no click at its ends; a
// loop is shifted only, which keeps its seam.
void removeDc(Samples& s, bool loop);
// Brings the sound to the loudness target of a theme or of an effect (see
// Loudness.h), rounding off peaks above the ceiling on the way.
void setLoudness(Samples& s, bool theme);
// Encodes mono samples at RATE as Ogg Vorbis (quality -0.1 .. 1).
std::string encodeOgg(const Samples& s, float quality);
// The samples of an Ogg Vorbis file held in memory (the first channel).
Samples decodeOgg(const std::string& bytes);
// Levels the sound for its kind (removeDc, setLoudness) and encodes it.
// Encoding moves the level a little, noise most, so the file is measured
// once decoded and made again with that drift taken back.
std::string encodeLevelled(Samples s, float quality, bool theme, bool loop);

}  // namespace content
