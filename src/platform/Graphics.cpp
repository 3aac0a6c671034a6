/*
 * Turns vector drawing calls into triangles gathered in batches, which render() hands to a
 * RenderTarget in painting order. While a fill is open, moveTo and lineTo only collect outlines
 * and strokes; flushFill later paints the fills and then the strokes over them. Whole shapes flush
 * what is pending and are added at once. Consecutive pieces with the same bitmap, blend and
 * smoothing share a batch, and the vertices made here also grow one bounding box used for bounds
 * and hit tests.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <numbers>

#include "platform/BitmapData.h"
#include "platform/RenderTarget.h"
#include "platform/Triangulator.h"

namespace platform {

namespace {

constexpr double PI = std::numbers::pi;
// How far a straight piece of a curve may stray from it, in pixels.
constexpr double CURVE_TOLERANCE = 0.1;

std::uint8_t alphaByte(double alpha) {
  // NaN fails this test and counts as transparent. An alpha of 0.5 rounds to 128.
  if (!(alpha > 0)) return 0;
  if (alpha >= 1) return 255;
  return static_cast<std::uint8_t>(alpha * 255 + 0.5);
}

// Straight pieces for an arc of the given radius and angle.
int piecesFor(double radius, double angle, int least) {
  radius = std::fabs(radius);
  if (!(radius > CURVE_TOLERANCE) || !std::isfinite(radius)) return least;
  // A chord over an angle s strays radius * (1 - cos(s / 2)) from its arc; this solves for the s
  // that reaches the tolerance. Radius 10 gives about 0.283, so a quarter circle takes 6 pieces.
  const double step = 2 * std::acos(1 - CURVE_TOLERANCE / radius);
  const double n = std::ceil(std::fabs(angle) / step);
  // The cap is applied while the count is still a double, since a huge value would not fit the
  // int.
  return std::clamp(static_cast<int>(std::min(n, 720.0)), least, 720);
}

// The part of a convex polygon (x, y, ratio triples) on one side of a ratio.
std::vector<double> clipByRatio(const std::vector<double>& poly, double limit, bool keepAbove) {
  std::vector<double> out;
  const size_t n = poly.size() / 3;
  for (size_t i = 0; i < n; ++i) {
    const double* p = &poly[3 * i];
    const double* q = &poly[3 * ((i + 1) % n)];
    // A point exactly on the limit counts as inside for both sides, so neighbouring pieces share
    // that edge without a gap.
    const bool pIn = keepAbove ? p[2] >= limit : p[2] <= limit;
    const bool qIn = keepAbove ? q[2] >= limit : q[2] <= limit;
    if (pIn) out.insert(out.end(), {p[0], p[1], p[2]});
    if (pIn != qIn) {
      // The two ends lie on different sides, so their ratios differ and the division is sound.
      // Ratios 0 and 200 with limit 50 cut a quarter of the way along.
      const double t = (limit - p[2]) / (q[2] - p[2]);
      out.insert(out.end(), {p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t, limit});
    }
  }
  return out;
}

// The points of a polygon without repeats of the point before (or of the
// first at the end).
std::vector<double> withoutRepeats(const std::vector<double>& xy) {
  std::vector<double> out;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    const size_t m = out.size();
    if (m >= 2 && out[m - 2] == xy[i] && out[m - 1] == xy[i + 1]) continue;
    out.push_back(xy[i]);
    out.push_back(xy[i + 1]);
  }
  // An outline closed by hand, ending on its start, loses the closing point here. The comparison
  // is exact, so points that nearly match both stay.
  while (out.size() >= 4 && out[0] == out[out.size() - 2] && out[1] == out.back()) {
    out.pop_back();
    out.pop_back();
  }
  return out;
}

// True when the four corners of an axis-aligned rectangle are finite and
// apart, and its signed area and corner turns agree, so the polygon path
// would keep all four and cut them into the triangles (3, 0, 1), (1, 2, 3).
bool isPlainRectangle(const double* xy) {
  for (int i = 0; i < 8; ++i)
    if (!std::isfinite(xy[i])) return false;
  const double dx = xy[2] - xy[0], dy = xy[5] - xy[3];
  // Tests the corners as rounded, not the width passed in: at x = 1e17 a width of 1 vanishes in
  // the addition.
  if (dx == 0 || dy == 0) return false;
  double area = 0;
  for (int i = 0, j = 3; i < 4; j = i++)
    area += xy[2 * j] * xy[2 * i + 1] - xy[2 * i] * xy[2 * j + 1];
  const double turn = dx * dy;
  // The area sum is twice the signed area, so a 10 by 20 rectangle gives 400 against a turn of
  // 200. Far from the origin rounding can bring the sum to zero or flip its sign, and the general
  // path then decides.
  return area != 0 && turn != 0 && std::isfinite(turn) && (area > 0) == (turn > 0);
}

}  // namespace

void Graphics::clear() {
  for (size_t i = 0; i < used_; ++i) {
    // Slots past used_ stay allocated for reuse, so the bitmap reference must be dropped or an
    // unused slot would keep it alive. Clearing the vectors leaves their capacity for the next
    // drawing.
    batches_[i].bitmap = nullptr;
    batches_[i].vertices.clear();
    batches_[i].indices.clear();
  }
  used_ = 0;
  filling_ = false;
  gradient_.reset();
  line_ = LineStyle();
  outlines_.clear();
  pendingLines_.clear();
  penX_ = penY_ = 0;
  hasBounds_ = false;
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  // Must run before the fill changes, because collected outlines are painted with whatever fill is
  // current at the flush.
  flushFill();
  filling_ = true;
  gradient_.reset();
  fillColor_ = color & 0xFFFFFFu;
  fillAlpha_ = alpha;
}

void Graphics::beginGradientFill(GradientType, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const std::optional<Matrix>& matrix, SpreadMethod,
                                 InterpolationMethod interpolationMethod, double) {
  flushFill();
  filling_ = true;
  gradient_.emplace(colors, alphas, ratios, matrix.value_or(Matrix()), interpolationMethod);
}

void Graphics::endFill() {
  flushFill();
  filling_ = false;
  gradient_.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool pixelHinting,
                         LineScaleMode, CapsStyle caps, JointStyle, double) {
  // A NaN thickness turns strokes off, while 0 leaves them on as a hairline. Strokes already
  // queued hold their own copy of the style and are not affected.
  line_.on = !std::isnan(thickness);
  line_.thickness = thickness;
  line_.color = color & 0xFFFFFFu;
  line_.alpha = alpha;
  line_.pixelHinting = pixelHinting;
  line_.caps = caps;
}

void Graphics::moveTo(double x, double y) {
  penX_ = x;
  penY_ = y;
  // Each outline is filled by itself, so one drawn inside another is painted over it and cuts no
  // hole.
  if (filling_) outlines_.push_back({x, y});
}

void Graphics::lineTo(double x, double y) {
  if (line_.on) {
    const Line l{penX_, penY_, x, y};
    // With a fill open the stroke waits, along with a copy of its style, so that the fill does not
    // cover it.
    if (filling_)
      pendingLines_.push_back({l, line_});
    else
      stroke(l, line_);
  }
  if (filling_) {
    // A lineTo with no moveTo before it starts the outline at the pen.
    if (outlines_.empty()) outlines_.push_back({penX_, penY_});
    outlines_.back().push_back(x);
    outlines_.back().push_back(y);
  }
  penX_ = x;
  penY_ = y;
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
  // The start is saved because each lineTo below moves the pen.
  const double x0 = penX_, y0 = penY_;
  // The curve stays inside its control triangle, so the control polygon's
  // length bounds its bend.
  const double reach =
      std::hypot(controlX - x0, controlY - y0) + std::hypot(anchorX - controlX, anchorY - controlY);
  // The bend is treated as a quarter circle with half the reach as its radius: a reach of 20 gives
  // 6 pieces. At the last piece t is exactly 1, so the curve ends on the anchor.
  const int pieces = piecesFor(reach / 2, PI / 2, 2);
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, s = 1 - t;
    lineTo(s * s * x0 + 2 * s * t * controlX + t * t * anchorX,
           s * s * y0 + 2 * s * t * controlY + t * t * anchorY);
  }
}

// A plain filled rectangle, the common case (a camera's fill every frame),
// goes straight into the batch: the same four corners and the same two
// triangles the general polygon path gives it, without the heap work of
// that path. Anything else (a stroke, a gradient, a rectangle with no area
// or out of range) takes the general path.
void Graphics::drawRect(double x, double y, double width, double height) {
  const double xy[8] = {x, y, x + width, y, x + width, y + height, x, y + height};
  if (!filling_ || gradient_ || line_.on || !isPlainRectangle(xy)) {
    addShape(std::vector<double>(xy, xy + 8));
    return;
  }
  // Paints earlier outlines first, so the rectangle lies above them, as addShape would do.
  flushFill();
  addQuad(xy, fillColor_, fillAlpha_, {3, 0, 1, 1, 2, 3});
  penX_ = xy[0];
  penY_ = xy[1];
}

void Graphics::appendEllipse(std::vector<double>& xy, double cx, double cy, double rx, double ry,
                             double from, double to, int pieces) const {
  // Writes pieces + 1 points, both ends included.
  for (int i = 0; i <= pieces; ++i) {
    const double a = from + (to - from) * i / pieces;
    xy.push_back(cx + rx * std::cos(a));
    xy.push_back(cy + ry * std::sin(a));
  }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
  // NaN stands for a height not given, and the corners are then as high as they are wide.
  if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
  if (width < 0) {
    x += width;
    width = -width;
  }
  if (height < 0) {
    y += height;
    height = -height;
  }
  // The ellipse sizes are full diameters, capped by the side: an ellipseWidth of 40 on a width of
  // 30 gives a radius of 15.
  const double rx = std::min(std::fabs(ellipseWidth), width) / 2;
  const double ry = std::min(std::fabs(ellipseHeight), height) / 2;
  if (!(rx > 0) || !(ry > 0)) {
    drawRect(x, y, width, height);
    return;
  }
  const int q = piecesFor(std::max(rx, ry), PI / 2, 2);
  std::vector<double> xy;
  // The arcs go top right, bottom right, bottom left, top left. The straight sides need no points
  // of their own, since joining one arc's end to the next arc's start draws them.
  appendEllipse(xy, x + width - rx, y + ry, rx, ry, -PI / 2, 0, q);
  appendEllipse(xy, x + width - rx, y + height - ry, rx, ry, 0, PI / 2, q);
  appendEllipse(xy, x + rx, y + height - ry, rx, ry, PI / 2, PI, q);
  appendEllipse(xy, x + rx, y + ry, rx, ry, PI, 3 * PI / 2, q);
  addShape(xy);
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
  const double rx = width / 2, ry = height / 2;
  const int n = piecesFor(std::max(std::fabs(rx), std::fabs(ry)), 2 * PI, 8);
  std::vector<double> xy;
  appendEllipse(xy, x + rx, y + ry, rx, ry, 0, 2 * PI, n);
  // Dropped by position, not left to withoutRepeats: the sine of 2 * PI is not exactly 0 in
  // doubles, so the exact comparison could miss it.
  xy.resize(xy.size() - 2);  // the last point repeats the first
  addShape(xy);
}

void Graphics::addShape(const std::vector<double>& shape) {
  flushFill();
  const std::vector<double> xy = withoutRepeats(shape);
  if (xy.size() < 2) return;
  // Fill before stroke, so that the border lies on top. The stroke loop wraps round to the first
  // point and closes the shape.
  if (filling_) fillPolygon(xy);
  if (line_.on) {
    const size_t n = xy.size() / 2;
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      stroke({xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]}, line_);
    }
  }
  penX_ = xy[0];
  penY_ = xy[1];
}

void Graphics::flushFill() {
  if (filling_)
    for (const auto& o : outlines_) fillPolygon(withoutRepeats(o));
  // The fill itself stays open. A lineTo after a flush therefore begins a new outline at the pen
  // and does not continue the painted one.
  outlines_.clear();
  for (const auto& [l, style] : pendingLines_) stroke(l, style);
  pendingLines_.clear();
}

void Graphics::fillPolygon(const std::vector<double>& xy) {
  std::vector<int> tri = Triangulator::triangulate(xy);
  // Checked before batch() is called, so an outline that gives no triangles does not start a
  // batch.
  if (tri.empty()) return;
  DrawBatch& b = batch(nullptr, 0, false);
  if (gradient_) {
    if (gradient_->empty()) return;
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
      const double corners[6] = {xy[2 * tri[t]],     xy[2 * tri[t] + 1],
                                 xy[2 * tri[t + 1]], xy[2 * tri[t + 1] + 1],
                                 xy[2 * tri[t + 2]], xy[2 * tri[t + 2] + 1]};
      fillGradientTriangle(b, corners);
    }
    return;
  }
  // Triangle indices count from this polygon's first vertex, but the batch may already hold
  // others: with 8 present, triangle 0, 1, 2 becomes 8, 9, 10.
  int base = static_cast<int>(b.vertices.size());
  std::uint8_t a = alphaByte(fillAlpha_);
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    float vx = static_cast<float>(xy[i]), vy = static_cast<float>(xy[i + 1]);
    b.vertices.push_back({vx, vy, static_cast<std::uint8_t>(fillColor_ >> 16),
                          static_cast<std::uint8_t>(fillColor_ >> 8),
                          static_cast<std::uint8_t>(fillColor_), a, 0, 0});
    addBounds(vx, vy);
  }
  for (int i : tri) b.indices.push_back(base + i);
}

// The triangle is cut where the gradient's colour ramp bends; inside each
// piece the colour is linear in the position, so colours at the corners,
// mixed across the piece, give the gradient itself.
void Graphics::fillGradientTriangle(DrawBatch& b, const double* xy) {
  const Gradient& g = *gradient_;
  std::vector<double> poly;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (int i = 0; i < 3; ++i) {
    const double r = g.ratioAt(xy[2 * i], xy[2 * i + 1]);
    poly.insert(poly.end(), {xy[2 * i], xy[2 * i + 1], r});
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  const std::vector<double>& breaks = g.breaks();
  std::vector<double> pieceXY;
  std::vector<std::uint32_t> pieceColors;
  auto emit = [&](const std::vector<double>& piece) {
    pieceXY.clear();
    pieceColors.clear();
    for (size_t i = 0; i + 2 < piece.size(); i += 3) {
      pieceXY.push_back(piece[i]);
      pieceXY.push_back(piece[i + 1]);
      pieceColors.push_back(g.colorAt(piece[i + 2]));
    }
    addTriangleFan(b, pieceXY, pieceColors);
  };
  // A triangle that lies on practically one ratio needs no cuts. NaN ratios end here too.
  if (!(hi - lo > 1e-9)) {
    emit(poly);
    return;
  }
  const double inf = std::numeric_limits<double>::infinity();
  // The breaks divide the ratios into bands, with an endless one at each end for the padding. With
  // breaks 0 and 255, a triangle running from -50 to 300 is cut into three pieces.
  for (size_t k = 0; k <= breaks.size(); ++k) {
    const double from = k == 0 ? -inf : breaks[k - 1];
    const double to = k == breaks.size() ? inf : breaks[k];
    // Skips bands that miss the triangle or only touch it along an edge or at a corner.
    if (!(std::min(to, hi) > std::max(from, lo))) continue;
    std::vector<double> piece = poly;
    if (from > lo) piece = clipByRatio(piece, from, true);
    if (to < hi) piece = clipByRatio(piece, to, false);
    // Nine numbers are three points, the least that makes a triangle.
    if (piece.size() >= 9) emit(piece);
  }
}

void Graphics::addTriangleFan(DrawBatch& b, const std::vector<double>& xy,
                              const std::vector<std::uint32_t>& argb) {
  const int base = static_cast<int>(b.vertices.size());
  const int n = static_cast<int>(argb.size());
  for (int i = 0; i < n; ++i) {
    const float vx = static_cast<float>(xy[2 * i]), vy = static_cast<float>(xy[2 * i + 1]);
    const std::uint32_t c = argb[i];
    b.vertices.push_back({vx, vy, static_cast<std::uint8_t>(c >> 16),
                          static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                          static_cast<std::uint8_t>(c >> 24), 0, 0});
    addBounds(vx, vy);
  }
  // Fanning from the first vertex needs a convex polygon, which a triangle cut by straight lines
  // remains. Four points give 0, 1, 2 and 0, 2, 3.
  for (int i = 1; i + 1 < n; ++i) b.indices.insert(b.indices.end(), {base, base + i, base + i + 1});
}

void Graphics::addQuad(const double* xy, std::uint32_t color, double alpha,
                       const std::array<int, 6>& triangles) {
  DrawBatch& b = batch(nullptr, 0, false);
  int base = static_cast<int>(b.vertices.size());
  std::uint8_t a = alphaByte(alpha);
  for (int i = 0; i < 4; ++i) {
    float vx = static_cast<float>(xy[2 * i]), vy = static_cast<float>(xy[2 * i + 1]);
    b.vertices.push_back({vx, vy, static_cast<std::uint8_t>(color >> 16),
                          static_cast<std::uint8_t>(color >> 8), static_cast<std::uint8_t>(color),
                          a, 0, 0});
    addBounds(vx, vy);
  }
  for (int corner : triangles) b.indices.push_back(base + corner);
}

void Graphics::stroke(const Line& line, const LineStyle& style) {
  double x0 = line.x0, y0 = line.y0, x1 = line.x1, y1 = line.y1;
  if (style.pixelHinting) {
    // Moves the ends to pixel centres, so that a one-pixel line fills whole pixels: 3.2 becomes
    // 3.5 and the line covers 3 to 4.
    x0 = std::floor(x0) + 0.5;
    y0 = std::floor(y0) + 0.5;
    x1 = std::floor(x1) + 0.5;
    y1 = std::floor(y1) + 0.5;
  }
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::sqrt(dx * dx + dy * dy);
  // Tested after the snapping, which can bring both ends of a short line together; dividing by a
  // zero length would give NaN corners.
  if (!(len > 0)) return;
  // Hairlines are one pixel wide; unless the caps are NONE, ends are squared
  // off by half the width so that joined segments leave no notch at the
  // corners.
  double half = (style.thickness > 0 ? style.thickness : 1) / 2;
  double ext = style.caps == CapsStyle::NONE ? 0 : half;
  double ux = dx / len, uy = dy / len;
  // The normal is half the width long. A line from (0, 0) to (10, 0) with thickness 4 becomes a
  // quad from -2 to 12 across and -2 to 2 down; with caps NONE it runs from 0 to 10 across.
  double nx = -uy * half, ny = ux * half;
  double ex = ux * ext, ey = uy * ext;
  const double xy[8] = {x0 - ex + nx, y0 - ey + ny, x1 + ex + nx, y1 + ey + ny,
                        x1 + ex - nx, y1 + ey - ny, x0 - ex - nx, y0 - ey - ny};
  addQuad(xy, style.color, style.alpha);
}

void Graphics::addBounds(float x, float y) {
  // The first point sets the box outright, since clear() leaves old limits in the fields and
  // resets only the flag.
  if (!hasBounds_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    hasBounds_ = true;
    return;
  }
  minX_ = std::min(minX_, x);
  maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y);
  maxY_ = std::max(maxY_, y);
}

void Graphics::addBounds(float minX, float minY, float maxX, float maxY) {
  addBounds(minX, minY);
  addBounds(maxX, maxY);
}

Rectangle Graphics::bounds() const {
  if (!hasBounds_) return Rectangle();
  return Rectangle(minX_, minY_, maxX_ - minX_, maxY_ - minY_);
}

bool Graphics::hitTest(double x, double y) const {
  // Tests the bounding box, not the shape itself. The far edges are outside: a box from 0 to 10
  // contains 9.9 but not 10.
  return hasBounds_ && x >= minX_ && x < maxX_ && y >= minY_ && y < maxY_;
}

DrawBatch& Graphics::batch(BitmapData* bitmap, std::int32_t blend, bool smooth) {
  // Only the last batch may be extended; joining an earlier one would paint the new piece below
  // what came in between.
  if (used_ > 0) {
    DrawBatch& last = batches_[used_ - 1];
    if (last.bitmap.get() == bitmap && last.blend == blend && last.smooth == smooth) return last;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  DrawBatch& b = batches_[used_++];
  b.bitmap = bitmap;
  b.blend = blend;
  b.smooth = smooth;
  return b;
}

QuadSpan Graphics::appendQuads(BitmapData* bitmap, std::int32_t blend, bool smooth, size_t quads) {
  // Fills still open are painted first, keeping the call order.
  flushFill();
  DrawBatch& b = batch(bitmap, blend, smooth);
  const size_t v = b.vertices.size(), i = b.indices.size();
  b.vertices.resize(v + quads * 4);
  b.indices.resize(i + quads * 6);
  // The pointers hold only until these vectors grow again, so the quads must be written before
  // anything else is drawn. The last value is the index of the first new vertex, to be added to
  // each quad's own indices. No bounds are added here.
  return {b.vertices.data() + v, b.indices.data() + i, static_cast<int>(v)};
}

void Graphics::dropQuads(size_t quads) {
  if (used_ == 0) return;
  DrawBatch& b = batches_[used_ - 1];
  // Takes the quads off the end of the last batch, so it has to come before other drawing. The min
  // keeps the unsigned subtraction from wrapping round when more are dropped than are there.
  b.vertices.resize(b.vertices.size() - std::min(b.vertices.size(), quads * 4));
  b.indices.resize(b.indices.size() - std::min(b.indices.size(), quads * 6));
  // An emptied batch gives up its bitmap and its slot, which the next batch() call takes over.
  if (b.indices.empty()) {
    b.bitmap = nullptr;
    --used_;
  }
}

void Graphics::render(RenderTarget& target, const RenderState& state) {
  // Brings in a fill that was never ended. The batches are kept, so a later render draws them
  // again without new drawing calls.
  flushFill();
  for (size_t i = 0; i < used_; ++i) target.drawBatch(batches_[i], state);
}

}  // namespace platform
