/*
 * Makes small Ogg Vorbis files in memory from a sine tone and writes byte arrays to disk. Encoding
 * sends samples through the Vorbis analyser, its packets through one Ogg stream, and the finished
 * pages into the output bytes. The three header packets have to go in before any audio, and the
 * encoder has to be told where the input ends before the last pages are flushed.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace testsupport {

namespace {
// Copies the page at once, because its pointers lead into the stream's own buffers, which later
// calls may reuse.
void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<std::uint8_t> encodeOgg(const OggSpec& spec) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, spec.channels, spec.rate, 0.4f) != 0)
    throw std::runtime_error("vorbis_encode_init_vbr failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  // Empty tags are left out entirely, so a reader sees no TITLE rather than a blank one.
  if (!spec.title.empty()) vorbis_comment_add_tag(&vc, "TITLE", spec.title.c_str());
  if (!spec.artist.empty()) vorbis_comment_add_tag(&vc, "ARTIST", spec.artist.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);

  std::vector<std::uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing forces out even a part-filled page, so the audio begins on a new page, as the Vorbis
  // mapping to Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) append(out, page);

  const std::int64_t chunk = 1024;
  // With 2500 frames the chunks are 1024, 1024 and 452; on the fourth pass n is negative and the
  // input is closed. With 0 frames it is closed on the first pass.
  for (std::int64_t done = 0;; done += chunk) {
    const std::int64_t n = std::min(chunk, spec.frames - done);
    if (n <= 0) {
      // Writing zero samples marks the end of the input, which lets the encoder release its
      // remaining blocks and mark the last packet.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::int64_t i = 0; i < n; ++i) {
        // Time counts from the start of the whole tone, not of the chunk, so the wave has no jump
        // at chunk borders.
        const double t = static_cast<double>(done + i) / spec.rate;
        const auto v = static_cast<float>(spec.amplitude *
                                          std::sin(2 * std::numbers::pi * spec.frequency * t));
        for (int c = 0; c < spec.channels; ++c) buffer[c][i] = v;
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
    }
    // One chunk may complete no block or several, so everything ready is drained before more
    // samples go in.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) append(out, page);
      }
    }
    // Leaves only after the drain above, or the final packets would be lost.
    if (n <= 0) break;
  }
  while (ogg_stream_flush(&os, &page)) append(out, page);

  // The block and the analyser state refer to the info structure, so that one is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that did not open also fails the write, so this one check covers both; a missing parent
  // folder ends up here.
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace testsupport
