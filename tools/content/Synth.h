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
// Scales the sound so its loudest sample is `peak`.
void normalize(Samples& s, double peak);
// Encodes mono samples at RATE as Ogg Vorbis (quality -0.1 .. 1).
std::string encodeOgg(const Samples& s, float quality);

}  // namespace content
