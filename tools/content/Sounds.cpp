// Every sound effect as a list of synthesized layers, the two looping
// environments, and the music themes (see Music.cpp).
#include <functional>
#include <map>

#include "Generators.h"
#include "Rng.h"
#include "Synth.h"

namespace content {

// Declared outside the unnamed namespace so that it keeps external linkage and the linker can
// match it to its definition in another source file.
Samples makeTheme(const std::string& id);

namespace {

using W_ = Wave;
constexpr W_ SIN = Wave::SINE, SQR = Wave::SQUARE, TRI = Wave::TRIANGLE, SAWW = Wave::SAW,
             NOI = Wave::NOISE;

// The first six fields are filled by position, so the order of the members in Layer must not
// change without changing this. Attack, duty and both modulations keep their defaults from Layer.
// A decay of 0 holds the level instead of fading it.
Layer ly(Wave w, double start, double len, double f0, double f1, double vol, double decay = 1.0) {
  Layer l{w, start, len, f0, f1, vol};
  l.decay = decay;
  return l;
}

// Works on its own copy and returns it, so it can wrap a call to ly inside the table. A rate of 0
// switches that modulation off in addLayer, which is why jump_pad passes 0, 0 to get vibrato
// without tremolo.
Layer mod(Layer l, double tremHz, double tremDepth, double vibHz = 0, double vibDepth = 0) {
  l.tremoloHz = tremHz;
  l.tremoloDepth = tremDepth;
  l.vibratoHz = vibHz;
  l.vibratoDepth = vibDepth;
  return l;
}

// Effects, one line each: layers of (wave, start s, length s, from Hz, to Hz,
// volume, decay power).
const std::map<std::string, std::vector<Layer>>& effects() {
  // Built once, on the first call, and kept for the whole run, so the returned reference stays
  // valid. The map is sorted by id and makeSounds hands out noise seeds in that order, so a new id
  // changes the noise of the effects sorted after it. Start frequencies must not be 0, since
  // addLayer divides by them.
  static const std::map<std::string, std::vector<Layer>> E = {
      {"jump", {ly(SQR, 0, 0.16, 280, 720, 0.7, 1.5), ly(TRI, 0, 0.16, 560, 1440, 0.3, 2)}},
      {"jump_pad",
       {mod(ly(SQR, 0, 0.35, 180, 900, 0.6, 1.2), 0, 0, 18, 0.08),
        ly(NOI, 0, 0.05, 3000, 800, 0.4)}},
      {"saw",
       {mod(ly(SAWW, 0, 1.0, 190, 200, 0.5, 0), 31, 0.6),
        mod(ly(NOI, 0, 1.0, 5000, 5000, 0.25, 0), 31, 0.8)}},
      {"death_saw",
       {mod(ly(SAWW, 0, 0.6, 900, 250, 0.6, 1), 45, 0.7), ly(NOI, 0, 0.5, 6000, 1500, 0.6, 1.5),
        ly(SIN, 0.02, 0.3, 140, 60, 0.7, 2)}},
      {"thunder",
       {ly(NOI, 0, 0.25, 7000, 2000, 1.0, 2), mod(ly(NOI, 0.05, 2.6, 500, 70, 1.0, 1.2), 3.5, 0.6),
        ly(SIN, 0.05, 1.2, 55, 35, 0.5, 1.5)}},
      {"boss_crush", {ly(SIN, 0, 0.45, 110, 40, 1.0, 1.5), ly(NOI, 0, 0.35, 1800, 200, 0.8, 2)}},
      {"thumper_impact",
       {ly(SIN, 0, 0.4, 95, 38, 1.0, 1.6), ly(NOI, 0, 0.25, 2500, 300, 0.7, 2.5),
        ly(SQR, 0, 0.06, 300, 200, 0.2, 2)}},
      {"boss_fist", {ly(SIN, 0, 0.6, 80, 30, 1.0, 1.4), ly(NOI, 0, 0.4, 1200, 150, 0.9, 1.8)}},
      {"death_thumper_spikes",
       {ly(SIN, 0, 0.35, 100, 40, 0.9, 1.6), ly(NOI, 0, 0.2, 5000, 800, 0.7, 2),
        ly(SQR, 0.01, 0.3, 1250, 1180, 0.3, 2.5)}},
      {"thumper_machinery",
       {mod(ly(SQR, 0, 0.9, 70, 70, 0.25, 0.3), 9, 0.9), ly(NOI, 0.0, 0.04, 6000, 3000, 0.5),
        ly(NOI, 0.11, 0.04, 6000, 3000, 0.5), ly(NOI, 0.22, 0.04, 6000, 3000, 0.5),
        ly(NOI, 0.33, 0.04, 6000, 3000, 0.5), ly(NOI, 0.44, 0.04, 6000, 3000, 0.4),
        ly(NOI, 0.55, 0.04, 6000, 3000, 0.3)}},
      {"button", {ly(SQR, 0, 0.05, 900, 900, 0.5, 1.5), ly(SQR, 0.03, 0.04, 1350, 1350, 0.3)}},
      {"blip_select", {ly(TRI, 0, 0.07, 660, 880, 0.8, 1)}},
      {"win",
       {ly(SQR, 0.00, 0.14, 523, 523, 0.45, 0.8), ly(SQR, 0.12, 0.14, 659, 659, 0.45, 0.8),
        ly(SQR, 0.24, 0.14, 784, 784, 0.45, 0.8), ly(SQR, 0.36, 0.5, 1047, 1047, 0.45, 1.2),
        ly(TRI, 0.36, 0.5, 523, 523, 0.4, 1.2)}},
      {"gem", {ly(SIN, 0, 0.4, 1320, 1320, 0.6, 2), ly(SIN, 0.05, 0.35, 1980, 1980, 0.4, 2)}},
      {"teleporter",
       {mod(ly(SIN, 0, 0.55, 220, 1300, 0.7, 0.8), 0, 0, 24, 0.05),
        mod(ly(TRI, 0, 0.55, 330, 1950, 0.3, 0.8), 12, 0.5)}},
      {"teleporter_end", {mod(ly(SIN, 0, 0.45, 1300, 300, 0.7, 1), 0, 0, 20, 0.05)}},
      {"laser",
       {mod(ly(SAWW, 0, 0.3, 400, 1600, 0.5, 0.4), 0, 0, 40, 0.04),
        ly(NOI, 0, 0.3, 3000, 6000, 0.25, 0.5)}},
      {"death_laser",
       {mod(ly(NOI, 0, 0.7, 4000, 1200, 0.9, 1.2), 23, 0.5), ly(SIN, 0, 0.3, 300, 90, 0.5, 2)}},
      {"elevator",
       {mod(ly(SAWW, 0, 0.7, 85, 95, 0.5, 0.2), 14, 0.3), ly(NOI, 0, 0.7, 900, 900, 0.2, 0.2)}},
      {"orc_1",
       {mod(ly(SAWW, 0, 0.35, 150, 95, 0.8, 0.8), 0, 0, 9, 0.05), ly(NOI, 0, 0.3, 900, 400, 0.4)}},
      {"orc_2",
       {mod(ly(SAWW, 0, 0.45, 120, 70, 0.8, 0.7), 12, 0.4), ly(NOI, 0, 0.4, 700, 300, 0.4)}},
      {"death_fall",
       {ly(SIN, 0, 0.6, 1000, 180, 0.6, 0.3), ly(SIN, 0.55, 0.3, 90, 40, 0.9, 1.5),
        ly(NOI, 0.55, 0.2, 1500, 200, 0.6, 2)}},
      {"death_orc", {ly(NOI, 0, 0.12, 4000, 1000, 0.8, 1.5), ly(SQR, 0, 0.4, 220, 60, 0.5, 1.2)}},
      {"slip", {ly(NOI, 0, 0.35, 800, 5000, 0.6, 1), ly(SIN, 0.05, 0.2, 1500, 1900, 0.3, 1)}},
      {"switcher",
       {ly(NOI, 0, 0.03, 5000, 3000, 0.7), ly(SQR, 0, 0.08, 420, 380, 0.4, 1.5),
        ly(NOI, 0.08, 0.03, 4000, 2500, 0.6)}},
      {"boss_flick", {ly(NOI, 0, 0.25, 600, 4500, 0.7, 0.7), ly(SQR, 0.2, 0.05, 700, 500, 0.4)}},
      {"wizard_punch", {ly(NOI, 0, 0.12, 3500, 800, 0.9, 1.5), ly(SIN, 0, 0.3, 160, 55, 1.0, 1.5)}},
      {"air_rush", {mod(ly(NOI, 0, 0.9, 300, 3500, 0.8, 0.6), 0, 0)}},
      {"character_drop",
       {ly(SIN, 0, 0.35, 1400, 450, 0.5, 0.3), ly(SIN, 0.33, 0.25, 100, 45, 0.9, 1.5)}},
      {"cannon_explosion",
       {ly(NOI, 0, 1.3, 2500, 90, 1.0, 1.3), ly(SIN, 0, 0.8, 70, 30, 0.9, 1.4)}},
      {"cannon_shot", {ly(NOI, 0, 0.15, 3000, 500, 0.9, 1.5), ly(SIN, 0, 0.3, 190, 60, 0.9, 1.5)}},
      {"death_elevator",
       {ly(NOI, 0, 0.4, 2000, 300, 0.9, 1.2), ly(SQR, 0, 0.45, 120, 45, 0.5, 1.2),
        ly(NOI, 0.1, 0.08, 5000, 3000, 0.5)}},
  };
  return E;
}

// Two steady beds of noise, one bright and one low with a slow swell, carry 160 short drops. The
// buffer is 6.5 s long and makeLoop takes 0.5 s off it, which leaves a loop of 6 s.
Samples rain() {
  Samples s;
  // Decay 0 keeps the bed level. Any fade over its length would be heard as a dip each time the
  // loop comes round.
  addLayer(s, ly(NOI, 0, 6.5, 2600, 2600, 0.5, 0), 1);
  addLayer(s, mod(ly(NOI, 0, 6.5, 700, 700, 0.35, 0), 0.3, 0.3), 2);
  // A constant seed, so the pattern of drops does not depend on the time of the build.
  Rng rng(77);
  for (int i = 0; i < 160; ++i) {  // drops; one draw per statement, as argument order is open
    double gain = rng.range(0.1, 0.35);
    // The latest drop starts by 6.4 s and lasts 0.02 s, so it ends inside the 6.5 s bed and does
    // not lengthen the buffer.
    double at = rng.range(0, 6.4);
    // Seeds 10 to 169 stay clear of the beds' 1 and 2, so each drop gets a noise seed of its own.
    addLayer(s, ly(NOI, at, 0.02, 7000, 4000, gain), 10 + i);
  }
  // Has to come last: it folds the final half second over the start, and drops that fall there
  // must be folded along with the bed.
  makeLoop(s, 0.5);
  return s;
}

// Built like rain: one low, slowly swelling bed of noise with 40 short bubbles on top, closed into
// a 6 s loop.
Samples lava() {
  Samples s;
  addLayer(s, mod(ly(NOI, 0, 6.5, 260, 260, 0.9, 0), 0.4, 0.4), 3);
  Rng rng(78);
  for (int i = 0; i < 40; ++i) {  // bubbles
    // Declarators are evaluated from left to right, so the pitch is drawn before the time and the
    // sequence is fixed.
    double f = rng.range(90, 260), t = rng.range(0, 6.2);
    // Each bubble glides up to 1.8 times its pitch, for example from 100 to 180 Hz. The call holds
    // a single draw, so the open order of arguments does not matter here.
    addLayer(s, ly(SIN, t, 0.12, f, f * 1.8, rng.range(0.2, 0.5), 1.2), 100 + i);
  }
  makeLoop(s, 0.5);
  return s;
}

// One footstep: a burst of noise over a short low thump. The number n sets both the seed and the
// brightness, so the variants differ but each stays the same from build to build.
Samples step(int n) {
  Samples s;
  Rng rng(500 + n);
  // For the n from 1 to 9 that makeSounds uses, the cutoff starts between 610 and 1490 Hz and
  // falls to 60 percent of that, so step 1 goes from 610 to 366 Hz.
  double f = 500 + n * 110;
  addLayer(s, ly(NOI, 0, 0.07, f, f * 0.6, 0.9, 2), 200 + n);
  addLayer(s, ly(SIN, 0, 0.05, rng.range(90, 140), 60, 0.4, 2), 300 + n);
  return s;
}

// One output file and the recipe for its samples. The recipe is a function and not a finished
// buffer, so nothing is synthesized until makeSounds asks for it. The type "MUSIC" also selects
// the loudness target for themes.
struct Job {
  std::string path, type;
  std::function<Samples()> make;
  float quality;
  bool loop = false;  // plays round and round: its seam must stay whole
};

}  // namespace

// First collects all jobs, then runs them in the same order, so every sound goes through one path
// of synthesis, levelling and output.
void makeSounds(Output& out) {
  std::vector<Job> jobs;
  const char* themes[] = {"final_boss_theme", "boss_theme", "castle_theme",
                          "game_snow_theme",  "game_theme", "menu_theme"};
  // The lambda keeps only the pointer t, which is enough because string literals live as long as
  // the program.
  for (const char* t : themes)
    jobs.push_back({std::string("assets/audio/") + t + ".ogg", "MUSIC",
                    [t] { return makeTheme(t); }, 0.0f, true});
  jobs.push_back({"assets/audio/rain.ogg", "SOUND", rain, 0.0f, true});
  jobs.push_back({"assets/audio/lava.ogg", "SOUND", lava, 0.0f, true});
  unsigned seed = 1;
  for (const auto& [id, layers] : effects()) {
    // A named copy, because a lambda cannot capture a structured binding before C++20.
    auto ls = layers;
    unsigned sd = seed++;
    jobs.push_back({"assets/audio/" + id + ".ogg", "SOUND",
                    [ls, sd] {
                      Samples s;
                      // Gives each layer its own seed as long as an effect has at most 31 layers:
                      // the second layer of effect 2 gets 2 * 31 + 1 = 63.
                      for (std::size_t i = 0; i < ls.size(); ++i) addLayer(s, ls[i], sd * 31 + i);
                      return s;
                    },
                    0.3f, false});
  }
  for (int n = 1; n <= 9; ++n)
    jobs.push_back({"assets/audio/step_" + std::to_string(n) + ".ogg", "SOUND",
                    [n] { return step(n); }, 0.3f, false});
  // The engine's own two sounds: the log beep and the splash jingle.
  jobs.push_back({"assets/sounds/beep.ogg", "SOUND",
                  [] {
                    Samples s;
                    addLayer(s, ly(SIN, 0, 0.15, 880, 880, 0.6, 1), 1);
                    return s;
                  },
                  0.3f, false});
  jobs.push_back({"assets/sounds/gx.ogg", "SOUND",
                  [] {
                    Samples s;
                    const double notes[] = {392, 523, 659, 784};
                    // Notes start 0.15 s apart and last 0.2 s, so they overlap slightly. The
                    // fourth starts at 0.45 s and rings until 1.35 s.
                    for (int i = 0; i < 4; ++i)
                      addLayer(s, ly(TRI, i * 0.15, i == 3 ? 0.9 : 0.2, notes[i], notes[i], 0.6, 1),
                               i);
                    return s;
                  },
                  0.3f, false});
  for (const auto& j : jobs) {
    std::string bytes;
    // Without audio the costly synthesis is skipped, but the path and type are still passed on,
    // with empty bytes.
    if (out.audio()) {
      bytes = encodeLevelled(j.make(), j.quality, j.type == "MUSIC", j.loop);
    }
    out.sound(j.path, bytes, j.type);
  }
}

}  // namespace content
