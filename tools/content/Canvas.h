#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Palette.h"

namespace content {

// An indexed picture: every pixel is a palette index or CLEAR. All drawing
// clips to the canvas, so callers can draw shapes that stick out.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, int fill = CLEAR);

  int width() const { return w_; }
  int height() const { return h_; }
  int get(int x, int y) const;
  void set(int x, int y, int c);
  // Sets the pixel only where it is clear.
  void under(int x, int y, int c);

  void rect(int x, int y, int w, int h, int c);
  void box(int x, int y, int w, int h, int c);  // outline only
  void line(int x0, int y0, int x1, int y1, int c);
  void disc(double cx, double cy, double r, int c);
  void ellipse(double cx, double cy, double rx, double ry, int c);
  void ring(double cx, double cy, double r0, double r1, int c);
  // Two colours in a checkerboard over a rectangle (a dithered blend).
  void dither(int x, int y, int w, int h, int c0, int c1);
  // Pixel map rows separated by '\n'; leading and trailing blank lines are
  // skipped. Clear letters leave the canvas as it is.
  void map(int x, int y, const std::string& rows, bool flipX = false);
  void blit(const Canvas& src, int x, int y, bool flipX = false, bool flipY = false);
  // Draws colour c on every clear pixel that touches an opaque one (4-neighbours).
  void outline(int c);
  void replace(int from, int to);
  // Copies only the pixels of one colour.
  void recolour(const Canvas& mask, int from, int to);

  Canvas crop(int x, int y, int w, int h) const;
  // Nearest-neighbour resize.
  Canvas resized(int w, int h) const;
  // Nearest-neighbour rotation about the centre, clockwise in degrees.
  Canvas rotated(double degrees) const;

  // ARGB pixels, row by row; CLEAR becomes 0x00000000.
  std::vector<std::uint32_t> argb() const;

 private:
  int w_ = 0;
  int h_ = 0;
  std::vector<std::int8_t> px_;
};

// Lays frames side by side in one row.
Canvas strip(const std::vector<Canvas>& frames);

}  // namespace content
