#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Rng.h"

namespace content {

namespace {
constexpr double PI = 3.14159265358979323846;
}

void addLayer(Samples& out, const Layer& l, unsigned seed) {
  auto first = static_cast<std::size_t>(l.start * RATE);
  auto n = static_cast<std::size_t>(l.length * RATE);
  if (out.size() < first + n) out.resize(first + n, 0.0f);
  Rng rng(seed * 7919u + 17u);
  double phase = 0, lp = 0, held = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE, u = t / l.length;
    double f = l.f0 * std::pow(l.f1 / l.f0, u);
    if (l.vibratoHz > 0) f *= 1 + l.vibratoDepth * std::sin(2 * PI * l.vibratoHz * t);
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
        double k = 1 - std::exp(-2 * PI * f / RATE);  // one-pole low-pass at f
        lp += k * (held - lp);
        v = lp * std::min(3.0, 1.0 + 4000.0 / (f + 400.0) * 0.5);
        break;
      }
    }
    double env = t < l.attack ? t / l.attack : 1.0;
    if (l.decay > 0) env *= std::pow(1 - u, l.decay);
    if (l.tremoloHz > 0) env *= 1 - l.tremoloDepth * 0.5 * (1 + std::sin(2 * PI * l.tremoloHz * t));
    double tail = std::min(1.0, (n - i) / (0.004 * RATE));  // no click at the end
    out[first + i] += static_cast<float>(v * env * tail * l.volume);
  }
}

void makeLoop(Samples& s, double fade) {
  auto f = static_cast<std::size_t>(fade * RATE);
  if (s.size() <= 2 * f) return;
  std::size_t keep = s.size() - f;
  for (std::size_t i = 0; i < f; ++i) {
    double w = static_cast<double>(i) / f;
    s[i] = static_cast<float>(s[i] * w + s[keep + i] * (1 - w));
  }
  s.resize(keep);
}

void normalize(Samples& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  for (float& v : s) v = static_cast<float>(v * peak / m);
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
  flush(true);
  const std::size_t CHUNK = 4096;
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

}  // namespace content
