/*
 * Renders layers of tone and noise into mono float buffers, levels them and turns them into Ogg
 * Vorbis bytes in memory. A sound is first mixed with addLayer and, if it repeats, closed with
 * makeLoop. It then goes to encodeLevelled, which centres, levels and encodes it, decodes the
 * result to measure it, and encodes again if the level has drifted. All steps assume the one
 * sample rate RATE, and no state is kept between calls.
 */
#include "Synth.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Loudness.h"
#include "Rng.h"

namespace content {

namespace {
constexpr double PI = 3.14159265358979323846;
}

// Mixes by adding to what is already there, so layers may overlap freely. The sum is not limited
// here; levelling and encoding deal with peaks later.
void addLayer(Samples& out, const Layer& l, unsigned seed) {
  auto first = static_cast<std::size_t>(l.start * RATE);
  auto n = static_cast<std::size_t>(l.length * RATE);
  // Only ever grows the buffer, so a short layer cannot cut off a longer one added before it.
  if (out.size() < first + n) out.resize(first + n, 0.0f);
  Rng rng(seed * 7919u + 17u);
  double phase = 0, lp = 0, held = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE, u = t / l.length;
    // Glides by equal ratios, which the ear hears as even: from 280 to 720 Hz the midpoint is
    // about 449 Hz, not 500. f0 must not be 0.
    double f = l.f0 * std::pow(l.f1 / l.f0, u);
    if (l.vibratoHz > 0) f *= 1 + l.vibratoDepth * std::sin(2 * PI * l.vibratoHz * t);
    // Adds up the phase step by step, because computing it from f * t would make it jump while the
    // pitch moves. The wave shapes below rely on it staying within 0 to 1.
    phase += f / RATE;
    phase -= std::floor(phase);
    double v = 0;
    switch (l.wave) {
      case Wave::SINE:
        v = std::sin(2 * PI * phase);
        break;
      case Wave::SQUARE:
        v = phase < l.duty ? 0.6 : -0.6;
        break;
      case Wave::TRIANGLE:
        v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        break;
      case Wave::SAW:
        v = 0.7 * (2 * phase - 1);
        break;
      case Wave::NOISE: {
        held = rng.range(-1, 1);
        // At a cutoff of 2600 Hz k is about 0.52, so each sample moves halfway to the new random
        // value.
        double k = 1 - std::exp(-2 * PI * f / RATE);  // one-pole low-pass at f
        lp += k * (held - lp);
        // A lower cutoff removes more energy, so the output is raised to make up for it: about
        // 1.27 times at 7000 Hz, and 3 times from 600 Hz down.
        v = lp * std::min(3.0, 1.0 + 4000.0 / (f + 400.0) * 0.5);
        break;
      }
    }
    double env = t < l.attack ? t / l.attack : 1.0;
    if (l.decay > 0) env *= std::pow(1 - u, l.decay);
    // Tremolo only lowers the level, moving it between 1 - tremoloDepth and 1.
    if (l.tremoloHz > 0) env *= 1 - l.tremoloDepth * 0.5 * (1 + std::sin(2 * PI * l.tremoloHz * t));
    // Applies even at decay 0. The ramp covers the last 88 samples or so.
    double tail = std::min(1.0, (n - i) / (0.004 * RATE));  // no click at the end
    out[first + i] += static_cast<float>(v * env * tail * l.volume);
  }
}

void makeLoop(Samples& s, double fade) {
  auto f = static_cast<std::size_t>(fade * RATE);
  // The faded start and the tail must not overlap, so a sound this short is left unchanged.
  if (s.size() <= 2 * f) return;
  std::size_t keep = s.size() - f;
  for (std::size_t i = 0; i < f; ++i) {
    double w = static_cast<double>(i) / f;
    // At i = 0 the result is s[keep], the sample that followed the new last one, so playback runs
    // across the seam without a jump.
    s[i] = static_cast<float>(s[i] * w + s[keep + i] * (1 - w));
  }
  s.resize(keep);
}

namespace {

void shift(Samples& s, double by) {
  for (float& v : s) v = static_cast<float>(v + by);
}

// Peaks above the knee bend smoothly towards the ceiling instead of being
// cut; the curve is odd, so it moves the middle of the sound very little.
void limitPeaks(Samples& s, double ceiling) {
  const double knee = 0.8 * ceiling, room = ceiling - knee;
  for (float& v : s) {
    const double a = std::fabs(v);
    if (a <= knee) continue;
    // The curve leaves the knee with slope 1 and never passes the ceiling. With a ceiling of 1, a
    // peak of 1.0 becomes about 0.95.
    const double bent = knee + room * std::tanh((a - knee) / room);
    v = static_cast<float>(v < 0 ? -bent : bent);
  }
}

// Louder by db decibels (quieter when negative), peaks kept under the ceiling.
void applyGain(Samples& s, double db) {
  const double gain = std::pow(10.0, db / 20);
  for (float& v : s) v = static_cast<float>(v * gain);
  limitPeaks(s, loudness::PEAK);
}

// Borrows the string, which must outlive the decoder. The position never passes the end of the
// bytes.
struct MemoryFile {
  const std::string* bytes;
  std::size_t at = 0;
};

std::size_t readMemory(void* to, std::size_t size, std::size_t count, void* from) {
  auto* f = static_cast<MemoryFile*>(from);
  const std::size_t n = std::min(size * count, f->bytes->size() - f->at);
  std::memcpy(to, f->bytes->data() + f->at, n);
  f->at += n;
  // Like fread, reports whole items; 0 at the end of the bytes tells the decoder to stop.
  return size ? n / size : 0;
}

}  // namespace

void removeDc(Samples& s, bool loop) {
  const auto fade = static_cast<std::size_t>(0.004 * RATE);
  // A fade moves the mean a little again; a second pass takes that out too.
  for (int pass = 0; pass < 2; ++pass) {
    shift(s, -loudness::dcOffset(s));
    if (loop || s.size() <= 2 * fade) continue;
    for (std::size_t i = 0; i < fade; ++i) {
      const auto w = static_cast<float>(static_cast<double>(i) / fade);
      s[i] *= w;
      s[s.size() - 1 - i] *= w;
    }
  }
}

void setLoudness(Samples& s, bool theme) {
  const double target = loudness::targetDb(theme);
  // Bending the peaks takes back some of the gain, so the level is measured again and corrected
  // until it is within 0.05 dB, or eight passes are done.
  for (int pass = 0; pass < 8; ++pass) {
    const double gap = target - loudness::loudnessDb(s, RATE, theme);
    if (std::fabs(gap) < 0.05) break;
    applyGain(s, gap);
  }
  shift(s, -loudness::dcOffset(s));
}

std::string encodeOgg(const Samples& s, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, RATE, quality) != 0)
    throw std::runtime_error("vorbis encoder set-up failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4B657374);  // a fixed serial number
  std::string out;
  auto flush = [&](bool all) {
    ogg_page og;
    while (all ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out.append(reinterpret_cast<char*>(og.header), og.header_len);
      out.append(reinterpret_cast<char*>(og.body), og.body_len);
    }
  };
  ogg_packet h0, h1, h2;
  vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
  ogg_stream_packetin(&os, &h0);
  ogg_stream_packetin(&os, &h1);
  ogg_stream_packetin(&os, &h2);
  // Vorbis requires audio to begin on a fresh page, so the headers are forced out first.
  flush(true);
  const std::size_t CHUNK = 4096;
  // Runs one extra round with n = 0, which marks the end of the stream: 10000 samples go in as
  // 4096, 4096, 1808 and 0.
  for (std::size_t pos = 0;; pos += CHUNK) {
    std::size_t n = pos < s.size() ? std::min(CHUNK, s.size() - pos) : 0;
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) buf[0][i] = std::clamp(s[pos + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        flush(false);
      }
    }
    if (n == 0) break;
  }
  flush(true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

Samples decodeOgg(const std::string& bytes) {
  MemoryFile file{&bytes};
  // Without a seek function the library treats the data as a plain stream and reads it once from
  // front to back.
  ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0)
    throw std::runtime_error("cannot read back an encoded sound");
  Samples out;
  float** pcm = nullptr;
  int section = 0;
  long n;
  while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
    out.insert(out.end(), pcm[0], pcm[0] + n);
  ov_clear(&vf);
  return out;
}

std::string encodeLevelled(Samples s, float quality, bool theme, bool loop) {
  removeDc(s, loop);
  setLoudness(s, theme);
  std::string bytes = encodeOgg(s, quality);
  const double drift =
      loudness::loudnessDb(decodeOgg(bytes), RATE, theme) - loudness::targetDb(theme);
  // The file is kept if it is within 0.1 dB. Otherwise a file that came out 0.3 dB too loud is
  // made again from samples lowered by 0.3 dB.
  if (std::fabs(drift) < 0.1) return bytes;
  applyGain(s, -drift);
  shift(s, -loudness::dcOffset(s));
  return encodeOgg(s, quality);
}

}  // namespace content
