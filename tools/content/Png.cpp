/*
 * Turns ARGB pixels into a PNG held in a string. The pixels are reordered to RGBA bytes, each row
 * is filtered against the one above, the filtered rows are compressed together with zlib, and the
 * result is wrapped in length- and checksum-framed chunks.
 */
#include "Png.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace content {

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void put32(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so those two are joined first.
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, static_cast<std::uint32_t>(
                 crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

int paeth(int a, int b, int c) {
  // Picks the neighbour closest to a + b - c. For a = 10, b = 20, c = 15 the estimate is 15, so c
  // wins. Ties go to a, then b; decoders repeat this order, so it must not change.
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Filters one row with each of the five filters and keeps the one whose
// bytes, read as signed, sum smallest (the usual heuristic).
void filterRow(const std::uint8_t* row, const std::uint8_t* prev, std::size_t n, std::string& out) {
  std::string best;
  long bestScore = -1;
  std::string cand(n + 1, '\0');
  for (int f = 0; f < 5; ++f) {
    cand[0] = static_cast<char>(f);
    long score = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // The left neighbour is the same channel of the previous pixel, 4 bytes back. Neighbours
      // outside the picture count as 0.
      int a = i >= 4 ? row[i - 4] : 0, b = prev ? prev[i] : 0,
          c = (prev && i >= 4) ? prev[i - 4] : 0;
      int x = row[i], v = 0;
      switch (f) {
        case 0:
          v = x;
          break;
        case 1:
          v = x - a;
          break;
        case 2:
          v = x - b;
          break;
        case 3:
          v = x - (a + b) / 2;
          break;
        default:
          v = x - paeth(a, b, c);
          break;
      }
      auto byte = static_cast<std::uint8_t>(v);
      cand[i + 1] = static_cast<char>(byte);
      // A byte of 250 stands for -6 and adds 6 to the score, so small differences either way count
      // as cheap.
      score += byte < 128 ? byte : 256 - byte;
    }
    // The strict comparison lets the lowest filter number win a tie, which keeps the output
    // repeatable.
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best = cand;
    }
  }
  out += best;
}

}  // namespace

std::string Png::encode(int width, int height, const std::vector<std::uint32_t>& argb) {
  std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> rows(stride * height);
  // The loop runs over argb while rows is sized from width and height, so argb must not hold more
  // than width * height pixels.
  for (std::size_t i = 0; i < argb.size(); ++i) {
    std::uint32_t p = argb[i];
    rows[i * 4] = static_cast<std::uint8_t>(p >> 16);
    rows[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    rows[i * 4 + 2] = static_cast<std::uint8_t>(p);
    rows[i * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  std::string raw;
  raw.reserve((stride + 1) * height);
  // Filters work on the unfiltered previous row, so rows is kept whole and the result goes to raw.
  for (int y = 0; y < height; ++y)
    filterRow(&rows[y * stride], y ? &rows[(y - 1) * stride] : nullptr, stride, raw);

  // compressBound gives the worst-case size; compress2 then sets size to the bytes really used,
  // and packed is cut to that.
  uLongf size = compressBound(raw.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9) != Z_OK)
    throw std::runtime_error("PNG compression failed");
  packed.resize(size);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  // The explicit length of 5 is needed because the string would otherwise end at the first zero
  // byte.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive, no interlace
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

}  // namespace content
