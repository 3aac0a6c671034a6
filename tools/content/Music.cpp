// The six music themes, written as note lists: a chord progression, two
// two-bar melodies (A and B, in scale degrees: 0 is the key's tonic, 7 the
// octave above, -100 a rest) and one-bar patterns for bass, arpeggio and
// drums. Each theme loops seamlessly: notes that ring past the end are
// folded back onto the start.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Synth.h"

namespace content {

namespace {

constexpr int REST = -100;

struct Note {
  int degree;
  int steps;  // sixteenths
};

struct Theme {
  const char* id;
  double bpm;
  int root;                 // MIDI note of the tonic
  std::vector<int> scale;   // semitones of the seven degrees
  std::vector<int> chords;  // chord root degree, one a bar, repeating
  std::vector<Note> a, b;   // melodies of two bars each
  const char* form;         // order of the melodies, two bars a letter
  Wave lead, arpWave, bassWave;
  const char* bass;  // R root, F fifth, O octave, '.' holds
  const char* arp;   // 0 1 2 chord tones, 3 the octave, '.' silent
  const char* kick;
  const char* snare;
  const char* hat;
  double leadDecay;
};

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> HARMONIC = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};

const Theme THEMES[] = {
    {"menu_theme",
     100,
     72,
     MAJOR,
     {0, 5, 3, 4},
     {{4, 4}, {2, 2}, {4, 2}, {5, 4}, {4, 4}, {2, 4}, {0, 4}, {1, 4}, {2, 4}},
     {{7, 4}, {6, 2}, {5, 2}, {4, 8}, {5, 4}, {4, 2}, {2, 2}, {3, 4}, {1, 4}},
     "AABAAABA",
     Wave::TRIANGLE,
     Wave::SQUARE,
     Wave::TRIANGLE,
     "R.......F.......",
     "0.1.2.1.0.1.2.1.",
     "k.......k.......",
     "....s.......s...",
     "..h...h...h...h.",
     0.5},
    {"game_theme",
     132,
     67,
     MAJOR,
     {0, 4, 5, 3},
     {{0, 2},
      {2, 2},
      {4, 2},
      {7, 2},
      {6, 4},
      {4, 2},
      {2, 2},
      {4, 4},
      {5, 2},
      {4, 2},
      {2, 4},
      {1, 4}},
     {{4, 2}, {4, 2}, {5, 2}, {7, 2}, {9, 6}, {7, 2}, {8, 4}, {7, 2}, {5, 2}, {4, 4}, {2, 4}},
     "AABAAABAAABA",
     Wave::SQUARE,
     Wave::SQUARE,
     Wave::SQUARE,
     "R...R.F.O...R.F.",
     "0.2.1.2.0.2.1.2.",
     "k...k...k...k...",
     "....s.......s...",
     "h.h.h.h.h.h.h.h.",
     0.8},
    {"game_snow_theme",
     92,
     76,
     DORIAN,
     {0, 6, 3, 0},
     {{4, 6}, {3, 2}, {2, 4}, {0, 4}, {1, 6}, {2, 2}, {4, 8}},
     {{7, 4}, {6, 4}, {4, 4}, {6, 4}, {5, 8}, {4, 8}},
     "AABAABBA",
     Wave::SINE,
     Wave::TRIANGLE,
     Wave::SINE,
     "R...............",
     "0..1..2..3..2..1",
     "................",
     "................",
     "h.......h.......",
     1.6},
    {"castle_theme",
     112,
     62,
     HARMONIC,
     {0, 3, 4, 0},
     {{0, 4}, {2, 4}, {4, 4}, {3, 2}, {2, 2}, {1, 4}, {2, 4}, {0, 8}},
     {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {6, 2}, {5, 2}, {4, 6}, {3, 2}, {4, 4}},
     "AABAABBAAB",
     Wave::SAW,
     Wave::SQUARE,
     Wave::SAW,
     "R.......R...F...",
     "0...1...2...1...",
     "k.......k.k.....",
     "....s..s....s..s",
     "h...h...h...h...",
     0.3},
    {"boss_theme",
     150,
     69,
     MINOR,
     {0, 5, 6, 0},
     {{0, 2},
      {0, 2},
      {7, 2},
      {0, 2},
      {6, 2},
      {0, 2},
      {5, 2},
      {4, 2},
      {0, 2},
      {0, 2},
      {7, 2},
      {0, 2},
      {8, 4},
      {7, 4}},
     {{4, 4}, {3, 4}, {2, 4}, {1, 2}, {2, 2}, {4, 8}, {REST, 4}, {6, 2}, {7, 2}},
     "AABAAABAAABA",
     Wave::SQUARE,
     Wave::SAW,
     Wave::SQUARE,
     "R.R.R.R.O.R.R.F.",
     "0.1.2.0.1.2.0.1.",
     "k...k...k...k.k.",
     "....s.......s...",
     "h.h.h.h.h.h.h.h.",
     0.6},
    {"final_boss_theme",
     164,
     61,
     PHRYGIAN,
     {0, 1, 0, 6},
     {{0, 4}, {1, 4}, {0, 2}, {4, 2}, {3, 4}, {1, 2}, {0, 2}, {-1, 4}, {0, 8}},
     {{7, 2}, {6, 2}, {4, 2}, {6, 2}, {7, 8}, {8, 2}, {7, 2}, {6, 2}, {4, 2}, {3, 4}, {1, 4}},
     "AABAABBAAABBAB",
     Wave::SAW,
     Wave::SQUARE,
     Wave::SAW,
     "RRRRRRRRRRRRFFOO",
     "0120012001200120",
     "k.k.k.k.k.k.k.k.",
     "....s.......s..s",
     "hhhhhhhhhhhhhhhh",
     0.5},
};

double hz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int pitch(const Theme& t, int degree) {
  int oct = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int d = degree - oct * 7;
  return t.root + 12 * oct + t.scale[d];
}

void note(Samples& s, Wave w, double start, double len, int midi, double vol, double decay,
          unsigned seed, double vibrato = 0) {
  Layer l{w, start, len, hz(midi), hz(midi), vol};
  l.decay = decay;
  l.attack = 0.01;
  l.duty = w == Wave::SQUARE ? 0.25 : 0.5;
  if (vibrato > 0) {
    l.vibratoHz = 5.5;
    l.vibratoDepth = vibrato;
  }
  addLayer(s, l, seed);
}

// Hits of a one-bar pattern: each letter starts a note that lasts until the
// next letter.
template <typename F>
void pattern(const char* p, F&& hit) {
  std::string s = p;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.') continue;
    std::size_t j = i + 1;
    while (j < s.size() && s[j] == '.') ++j;
    hit(static_cast<int>(i), static_cast<int>(j - i), s[i]);
  }
}

}  // namespace

Samples makeTheme(const std::string& id) {
  const Theme* found = nullptr;
  for (const auto& t : THEMES)
    if (id == t.id) found = &t;
  if (!found) throw std::runtime_error("no theme " + id);
  const Theme& t = *found;
  const double stepSec = 60.0 / t.bpm / 4;
  const int bars = static_cast<int>(std::string(t.form).size()) * 2;
  const double total = bars * 16 * stepSec;
  Samples s;
  unsigned seed = 1;
  for (int bar = 0; bar < bars; ++bar) {
    double t0 = bar * 16 * stepSec;
    int chord = t.chords[bar % t.chords.size()];
    auto tone = [&](int k) { return pitch(t, chord + 2 * k); };
    pattern(t.bass, [&](int i, int n, char c) {
      int m = c == 'F' ? tone(2) : tone(0);
      if (c == 'O') m += 12;
      note(s, t.bassWave, t0 + i * stepSec, n * stepSec, m - 24, 0.45, 0.5, seed++);
    });
    pattern(t.arp, [&](int i, int, char c) {
      int m = c == '3' ? tone(0) + 12 : tone(c - '0');
      note(s, t.arpWave, t0 + i * stepSec, 2 * stepSec, m, 0.12, 1.5, seed++);
    });
    pattern(t.kick, [&](int i, int, char) {
      addLayer(s, Layer{Wave::SINE, t0 + i * stepSec, 0.16, 130, 40, 0.7}, seed++);
    });
    pattern(t.snare, [&](int i, int, char) {
      addLayer(s, Layer{Wave::NOISE, t0 + i * stepSec, 0.14, 5000, 1500, 0.35}, seed++);
      addLayer(s, Layer{Wave::TRIANGLE, t0 + i * stepSec, 0.06, 190, 160, 0.2}, seed++);
    });
    pattern(t.hat, [&](int i, int, char) {
      Layer h{Wave::NOISE, t0 + i * stepSec, 0.035, 9000, 8000, 0.1};
      h.decay = 2;
      addLayer(s, h, seed++);
    });
  }
  // The melody, two bars a letter of the form.
  double pos = 0;
  for (char part : std::string(t.form)) {
    for (const Note& n : part == 'A' ? t.a : t.b) {
      if (n.degree != REST)
        note(s, t.lead, pos, n.steps * stepSec * 0.95, pitch(t, n.degree), 0.32, t.leadDecay,
             seed++, 0.006);
      pos += n.steps * stepSec;
    }
  }
  // Fold the tail that rings past the end back onto the start.
  auto len = static_cast<std::size_t>(total * RATE);
  for (std::size_t i = len; i < s.size(); ++i) s[i - len] += s[i];
  s.resize(len);
  return s;
}

}  // namespace content
