/*
 * Draws palette-index pictures in memory and turns them into ARGB pixels. Shapes, maps and blits
 * write through set and read through get, so clipping lives in those two and the drawing loops
 * need no bounds checks. Pixels sit row by row in one array of signed bytes, where a negative
 * value is clear. Drawing changes the canvas in place, so later calls paint over earlier ones,
 * while crop, resized and rotated return a new canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace content {

Canvas::Canvas(int w, int h, int fill)
    : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, static_cast<std::int8_t>(fill)) {}

int Canvas::get(int x, int y) const {
  // Outside reads as clear; crop, rotated and outline rely on this when they look past the edge.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return CLEAR;
  return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::set(int x, int y, int c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<std::size_t>(y) * w_ + x] = static_cast<std::int8_t>(c);
}

void Canvas::under(int x, int y, int c) {
  if (get(x, y) == CLEAR) set(x, y, c);
}

// Passing CLEAR erases, and a width or height of zero or less draws nothing.
void Canvas::rect(int x, int y, int w, int h, int c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::box(int x, int y, int w, int h, int c) {
  for (int i = x; i < x + w; ++i) {
    set(i, y, c);
    set(i, y + h - 1, c);
  }
  for (int j = y; j < y + h; ++j) {
    set(x, j, c);
    set(x + w - 1, j, c);
  }
}

void Canvas::line(int x0, int y0, int x1, int y1, int c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // Bresenham's line: err weighs both axes, and one pass may step x, y or both. From (0, 0) to (3,
  // 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::disc(double cx, double cy, double r, int c) {
  ellipse(cx, cy, r, r, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, int c) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Pixels are tested at their centres, hence the 0.5. For a disc of radius 3.6 at (4, 4),
      // pixel (0, 3) gives about 0.96 and is drawn, (0, 2) gives about 1.12 and is not.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) set(x, y, c);
    }
}

void Canvas::ring(double cx, double cy, double r0, double r1, int c) {
  int x0 = static_cast<int>(std::floor(cx - r1)), x1 = static_cast<int>(std::ceil(cx + r1));
  int y0 = static_cast<int>(std::floor(cy - r1)), y1 = static_cast<int>(std::ceil(cy + r1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d >= r0 && d <= r1) set(x, y, c);
    }
}

void Canvas::dither(int x, int y, int w, int h, int c0, int c1) {
  // The parity comes from canvas coordinates, not from the rectangle's corner, so neighbouring
  // dithers join without a seam.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, ((i + j) & 1) ? c1 : c0);
}

void Canvas::map(int x, int y, const std::string& rows, bool flipX) {
  std::vector<std::string> lines;
  std::stringstream ss(rows);
  std::string line;
  while (std::getline(ss, line)) lines.push_back(line);
  while (!lines.empty() && lines.front().find_first_not_of(' ') == std::string::npos)
    lines.erase(lines.begin());
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
    lines.pop_back();
  // Rows are indented in source code: strip the common indentation.
  std::size_t indent = std::string::npos;
  for (const auto& l : lines) {
    auto p = l.find_first_not_of(' ');
    if (p != std::string::npos) indent = std::min(indent, p);
  }
  if (indent == std::string::npos) indent = 0;
  std::size_t width = 0;
  for (auto& l : lines) {
    l = l.size() > indent ? l.substr(indent) : std::string();
    width = std::max(width, l.size());
  }
  for (std::size_t j = 0; j < lines.size(); ++j)
    for (std::size_t i = 0; i < lines[j].size(); ++i) {
      int c = colourOf(lines[j][i]);
      if (c == CLEAR) continue;
      // Mirrors within the widest row, so shorter rows end up flush with the right side of the
      // map.
      int px = flipX ? x + static_cast<int>(width - 1 - i) : x + static_cast<int>(i);
      set(px, y + static_cast<int>(j), c);
    }
}

void Canvas::blit(const Canvas& src, int x, int y, bool flipX, bool flipY) {
  for (int j = 0; j < src.h_; ++j)
    for (int i = 0; i < src.w_; ++i) {
      int c = src.get(flipX ? src.w_ - 1 - i : i, flipY ? src.h_ - 1 - j : j);
      if (c != CLEAR) set(x + i, y + j, c);
    }
}

void Canvas::outline(int c) {
  // Neighbours are read from a copy; otherwise each new outline pixel would count as opaque and
  // the outline would spread right and down.
  Canvas copy = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (copy.get(x, y) != CLEAR) continue;
      if (copy.get(x - 1, y) != CLEAR || copy.get(x + 1, y) != CLEAR ||
          copy.get(x, y - 1) != CLEAR || copy.get(x, y + 1) != CLEAR)
        set(x, y, c);
    }
}

void Canvas::replace(int from, int to) {
  for (auto& p : px_)
    if (p == from) p = static_cast<std::int8_t>(to);
}

void Canvas::recolour(const Canvas& mask, int from, int to) {
  // The colour from is looked up in the mask, not in this canvas, and only where the two overlap.
  for (int y = 0; y < std::min(h_, mask.h_); ++y)
    for (int x = 0; x < std::min(w_, mask.w_); ++x)
      if (mask.get(x, y) == from) set(x, y, to);
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
  return out;
}

Canvas Canvas::resized(int w, int h) const {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j) {
    int sy = static_cast<int>(static_cast<long long>(j) * h_ / h);
    for (int i = 0; i < w; ++i) {
      // Rounds down to a source column: from 320 wide to 64, column 1 reads column 5. The product
      // is taken in 64 bits so it cannot overflow an int.
      int sx = static_cast<int>(static_cast<long long>(i) * w_ / w);
      out.px_[static_cast<std::size_t>(j) * w + i] = px_[static_cast<std::size_t>(sy) * w_ + sx];
    }
  }
  return out;
}

Canvas Canvas::rotated(double degrees) const {
  Canvas out(w_, h_);
  // Each target pixel looks up its source by turning backwards, which leaves no holes. At 90
  // degrees the right side reads from the top, a clockwise turn as y grows downwards. The size
  // stays, so corners turned outside are lost.
  double a = -degrees * 3.14159265358979323846 / 180.0;
  double ca = std::cos(a), sa = std::sin(a);
  double cx = w_ / 2.0, cy = h_ / 2.0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double sx = dx * ca - dy * sa + cx, sy = dx * sa + dy * ca + cy;
      out.set(x, y, get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))));
    }
  return out;
}

std::vector<std::uint32_t> Canvas::argb() const {
  std::vector<std::uint32_t> out(px_.size());
  for (std::size_t i = 0; i < px_.size(); ++i) out[i] = px_[i] < 0 ? 0u : PALETTE[px_[i]];
  return out;
}

// Frames are aligned at the top, with clear pixels below shorter ones. Cutting a frame out again
// by index times width needs frames of equal width.
Canvas strip(const std::vector<Canvas>& frames) {
  int w = 0, h = 0;
  for (const auto& f : frames) {
    w += f.width();
    h = std::max(h, f.height());
  }
  Canvas out(w, h);
  int x = 0;
  for (const auto& f : frames) {
    out.blit(f, x, 0);
    x += f.width();
  }
  return out;
}

}  // namespace content
