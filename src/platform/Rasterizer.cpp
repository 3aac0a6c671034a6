/*
 * Fills textured and coloured triangles into a bitmap in software. The draw calls lead to
 * drawTriangles(), which moves vertices through the state's matrix and narrows the clip;
 * triangle() turns corner values into planes over the screen, cover() finds the pixels of each row
 * with integer edge tests, and span() paints them. span() writes straight into the target's
 * pixels, so it relies on the clip box that the constructor limits to the bitmap. Spans only set
 * changed_, and the destructor then calls the target's changed() once.
 */
#include "platform/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/PixelBlend.h"
#include "platform/Tilesheet.h"

namespace platform {

namespace {

// Corners are snapped to 1/256 pixel and edges tested in 64-bit integers.
constexpr int SUBPIXEL_BITS = 8;
constexpr std::int64_t ONE = 1 << SUBPIXEL_BITS;
// Triangles reaching further than this from the clip box are cut down first
// so that the integer edge tests cannot overflow.
constexpr double GUARD = 1 << 20;

// Rounds towards minus infinity where plain division rounds towards zero: floorDiv(-300, 256) is
// -2, not -1. The row limits in cover() depend on it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The cast drops the fraction towards zero, so -0.3 becomes 0 and is then lowered to -1.
int floorInt(double v) {
  int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

std::uint32_t byteOf(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(v + 0.5);
}

std::uint8_t scaled(std::uint8_t v, double f) {
  if (f == 1) return v;
  return static_cast<std::uint8_t>(byteOf(v * f));
}

// The first match in this order wins when several flags are set. NORMAL stands for no choice, and
// drawTriangles() replaces it by the rasterizer's own blend.
BlendMode blendOfTiles(std::int32_t flags) {
  if (flags & Tilesheet::TILE_BLEND_ADD) return BlendMode::ADD;
  if (flags & Tilesheet::TILE_BLEND_MULTIPLY) return BlendMode::MULTIPLY;
  if (flags & Tilesheet::TILE_BLEND_SCREEN) return BlendMode::SCREEN;
  if (flags & Tilesheet::TILE_BLEND_SUBTRACT) return BlendMode::SUBTRACT;
  return BlendMode::NORMAL;
}

// Channel-wise product of two colours, alpha included.
std::uint32_t modulate(std::uint32_t t, std::uint32_t c) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    const std::uint32_t p = ((t >> shift) & 0xFF) * ((c >> shift) & 0xFF);
    // Rounded so that 255 is neutral: (t · 255 + 127) / 255 gives t back.
    out |= ((p + 127) / 255) << shift;
  }
  return out;
}

// Bilinear sample at texel coordinates (u, v) (texel centres at .5), mixed
// with premultiplied alpha so transparent texels lend no colour.
std::uint32_t bilinear(const std::uint32_t* px, int w, int h, double u, double v) {
  // Moves texel centres to whole numbers: u = 0.5 becomes 0 and reads texel 0 alone, u = 1.0
  // becomes 0.5 and mixes texels 0 and 1 equally.
  u -= 0.5;
  v -= 0.5;
  const int x0 = floorInt(u), y0 = floorInt(v);
  const double fx = u - x0, fy = v - y0;
  // At the border both neighbours clamp to the same texel, which repeats the edge instead of
  // reading outside the array.
  const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
  const int ya = std::clamp(y0, 0, h - 1), yb = std::clamp(y0 + 1, 0, h - 1);
  const std::uint32_t c[4] = {px[ya * w + xa], px[ya * w + xb], px[yb * w + xa], px[yb * w + xb]};
  const double wgt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  double a = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    const double ca = (c[i] >> 24) * wgt[i];
    a += ca;
    r += ((c[i] >> 16) & 0xFF) * ca;
    g += ((c[i] >> 8) & 0xFF) * ca;
    b += (c[i] & 0xFF) * ca;
  }
  if (!(a > 0)) return 0;
  return (byteOf(a) << 24) | (byteOf(r / a) << 16) | (byteOf(g / a) << 8) | byteOf(b / a);
}

// Cuts a polygon (x, y pairs) to the box.
std::vector<double> clipToBox(std::vector<double> poly, double l, double t, double r, double b) {
  // Walks the edges p→q, keeping inside corners and adding the crossing point where an edge
  // changes side. Each cut can add one corner to a convex polygon, so a triangle may end with
  // seven.
  auto cut = [&](int axis, double limit, bool keepAbove) {
    std::vector<double> out;
    const size_t n = poly.size() / 2;
    for (size_t i = 0; i < n; ++i) {
      const double* p = &poly[2 * i];
      const double* q = &poly[2 * ((i + 1) % n)];
      const bool pIn = keepAbove ? p[axis] >= limit : p[axis] <= limit;
      const bool qIn = keepAbove ? q[axis] >= limit : q[axis] <= limit;
      if (pIn) out.insert(out.end(), {p[0], p[1]});
      if (pIn != qIn) {
        const double k = (limit - p[axis]) / (q[axis] - p[axis]);
        out.insert(out.end(), {p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k});
      }
    }
    poly = std::move(out);
  };
  cut(0, l, true);
  cut(0, r, false);
  cut(1, t, true);
  cut(1, b, false);
  return poly;
}

}  // namespace

Rasterizer::Rasterizer(BitmapData& target, int clipLeft, int clipTop, int clipRight, int clipBottom,
                       bool smoothing, BlendMode blend, const ColorTransform* transform)
    : target_(target),
      clipL_(std::max(0, clipLeft)),
      clipT_(std::max(0, clipTop)),
      clipR_(std::min(target.width(), clipRight)),
      clipB_(std::min(target.height(), clipBottom)),
      smoothing_(smoothing),
      blend_(blend) {
  if (transform && !PixelBlend::isIdentity(*transform)) {
    hasTransform_ = true;
    // A channel's result depends only on its own value, so 256 calls with v in all four channels
    // fill the tables, ordered alpha, red, green, blue.
    for (std::uint32_t v = 0; v < 256; ++v) {
      const std::uint32_t t = PixelBlend::transform(*transform, v << 24 | v << 16 | v << 8 | v);
      for (int c = 0; c < 4; ++c) transform_[c][v] = static_cast<std::uint8_t>(t >> (24 - 8 * c));
    }
  }
}

Rasterizer::~Rasterizer() {
  if (changed_) target_.changed();
}

void Rasterizer::drawBatch(const DrawBatch& batch, const RenderState& state) {
  drawTriangles(batch.vertices.data(), batch.vertices.size(), batch.indices.data(),
                batch.indices.size(), batch.bitmap.get(), batch.smooth, blendOfTiles(batch.blend),
                state);
}

void Rasterizer::drawBitmap(const BitmapData& source, bool smooth, const RenderState& state) {
  // White vertices leave the texels' colours as they are; u and v run 0..1 because drawTriangles()
  // multiplies them by the texture's size.
  const float w = static_cast<float>(source.width()), h = static_cast<float>(source.height());
  const DrawVertex quad[4] = {{0, 0, 255, 255, 255, 255, 0, 0},
                              {w, 0, 255, 255, 255, 255, 1, 0},
                              {w, h, 255, 255, 255, 255, 1, 1},
                              {0, h, 255, 255, 255, 255, 0, 1}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  drawTriangles(quad, 4, indices, 6, &source, smooth, BlendMode::NORMAL, state);
}

void Rasterizer::drawTriangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                               size_t indexCount, const BitmapData* texture, bool smooth,
                               BlendMode blend, const RenderState& state) {
  if (target_.disposed()) return;
  if (texture && (texture->disposed() || texture->pixels().empty())) return;
  // A bitmap drawn onto itself is read from a copy; otherwise pixels already written by this draw
  // would be sampled again.
  if (texture == &target_) {
    if (!snapshot_) snapshot_ = target_.clone();
    texture = snapshot_.get();
  }
  int l = clipL_, t = clipT_, r = clipR_, b = clipB_;
  if (state.clipped) {
    l = std::max(l, state.clipX);
    t = std::max(t, state.clipY);
    r = std::min(r, state.clipX + state.clipW);
    b = std::min(b, state.clipY + state.clipH);
  }
  if (r <= l || b <= t) return;
  if (blend == BlendMode::NORMAL) blend = blend_;
  const Matrix& m = state.matrix;
  const double tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
  // One or two leftover indices are ignored, and an index out of range drops its own triangle
  // without stopping the batch.
  for (size_t i = 0; i + 2 < indexCount; i += 3) {
    Triangle tri;
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
      const int idx = indices[i + k];
      if (idx < 0 || static_cast<size_t>(idx) >= vertexCount) {
        ok = false;
        break;
      }
      const DrawVertex& v = vertices[idx];
      tri.x[k] = m.a * v.x + m.c * v.y + m.tx;
      tri.y[k] = m.b * v.x + m.d * v.y + m.ty;
      tri.r[k] = scaled(v.r, state.red);
      tri.g[k] = scaled(v.g, state.green);
      tri.b[k] = scaled(v.b, state.blue);
      tri.a[k] = scaled(v.a, state.alpha);
      tri.u[k] = v.u * tw;
      tri.v[k] = v.v * th;
      ok = std::isfinite(tri.x[k]) && std::isfinite(tri.y[k]);
    }
    if (ok) triangle(tri, texture, smooth || smoothing_, blend, l, t, r, b);
  }
}

void Rasterizer::triangle(const Triangle& t, const BitmapData* texture, bool smooth,
                          BlendMode blend, int clipL, int clipT, int clipR, int clipB) {
  // Twice the signed area, the divisor of the planes below. The negated comparison rejects NaN
  // along with triangles too thin to divide by.
  const double det = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
  if (!(std::fabs(det) > 1e-12)) return;
  // The plane through the three corner values of one attribute.
  auto plane = [&](const double* f) {
    Plane p;
    // With corners (0, 0), (10, 0), (0, 10) and values 0, 255, 0, det is 100, dx = 255 · 10 / 100
    // = 25.5 and dy = 0.
    p.dx = ((f[1] - f[0]) * (t.y[2] - t.y[0]) - (f[2] - f[0]) * (t.y[1] - t.y[0])) / det;
    p.dy = ((f[2] - f[0]) * (t.x[1] - t.x[0]) - (f[1] - f[0]) * (t.x[2] - t.x[0])) / det;
    p.base = f[0] - p.dx * t.x[0] - p.dy * t.y[0];
    return p;
  };
  Paint paint;
  paint.texture = texture;
  paint.smooth = smooth;
  paint.blend = blend;
  paint.flatColor = true;
  for (int k = 1; k < 3; ++k)
    if (t.r[k] != t.r[0] || t.g[k] != t.g[0] || t.b[k] != t.b[0] || t.a[k] != t.a[0])
      paint.flatColor = false;
  // A zero colour can still matter: ALPHA clears the backdrop's alpha with it, and a transform's
  // offsets can raise it.
  if (paint.flatColor) {
    paint.color =
        (byteOf(t.a[0]) << 24) | (byteOf(t.r[0]) << 16) | (byteOf(t.g[0]) << 8) | byteOf(t.b[0]);
    // Nothing at all to lay over the bitmap.
    if (paint.color == 0 && blend != BlendMode::ALPHA && !hasTransform_) return;
  } else {
    paint.r = plane(t.r);
    paint.g = plane(t.g);
    paint.b = plane(t.b);
    paint.a = plane(t.a);
  }
  if (texture) {
    paint.u = plane(t.u);
    paint.v = plane(t.v);
    paint.modulate = !paint.flatColor || paint.color != 0xFFFFFFFFu;
  }
  double l = t.x[0], r = t.x[0], top = t.y[0], bot = t.y[0];
  for (int k = 1; k < 3; ++k) {
    l = std::min(l, t.x[k]);
    r = std::max(r, t.x[k]);
    top = std::min(top, t.y[k]);
    bot = std::max(bot, t.y[k]);
  }
  if (r < clipL || l > clipR || bot < clipT || top > clipB) return;
  // With a clip box small beside the guard, a triangle here spans about 2^21 pixels, or 2^29
  // snapped units, so the edge products stay near 2^58 and fit 64 bits.
  if (l > clipL - GUARD && r < clipR + GUARD && top > clipT - GUARD && bot < clipB + GUARD) {
    cover(t.x, t.y, paint, clipL, clipT, clipR, clipB);
    return;
  }
  // Far corners: only the part near the clip box matters; the paint's
  // planes still come from the whole triangle.
  std::vector<double> poly = clipToBox({t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]},
                                       clipL - 2.0, clipT - 2.0, clipR + 2.0, clipB + 2.0);
  // The cut polygon is convex, so a fan from its first corner covers it: five corners give 0-1-2,
  // 0-2-3 and 0-3-4, fewer than three give nothing. The two-pixel margin above keeps the cut edges
  // outside the visible box.
  const size_t n = poly.size() / 2;
  for (size_t k = 1; k + 1 < n; ++k) {
    const double xs[3] = {poly[0], poly[2 * k], poly[2 * k + 2]};
    const double ys[3] = {poly[1], poly[2 * k + 1], poly[2 * k + 3]};
    cover(xs, ys, paint, clipL, clipT, clipR, clipB);
  }
}

void Rasterizer::cover(const double* xs, const double* ys, const Paint& paint, int clipL, int clipT,
                       int clipR, int clipB) {
  std::int64_t X[3], Y[3];
  for (int k = 0; k < 3; ++k) {
    X[k] = std::llround(xs[k] * ONE);
    Y[k] = std::llround(ys[k] * ONE);
  }
  std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  // Swapping two corners makes the inside positive for mirrored triangles too. The paint is
  // unaffected, as its planes depend on screen position and not on corner order.
  if (area < 0) {
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
  }
  // Edge a→b: E(P) = A·Px + B·Py + C, positive inside. A pixel centre on an
  // edge belongs to the triangle only for a top or left edge.
  struct Edge {
    std::int64_t A, B, C;
  } edges[3];
  for (int k = 0; k < 3; ++k) {
    const int a = k, b = (k + 1) % 3;
    const std::int64_t dx = X[b] - X[a], dy = Y[b] - Y[a];
    // With y down and a positive area, a top edge runs right and a left edge runs up. Taking 1
    // from the others turns their E = 0 into -1, so a centre on an edge shared by two triangles is
    // painted once, not blended twice.
    const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
    edges[k] = {-dy, dx, dy * X[a] - dx * Y[a] - (topLeft ? 0 : 1)};
  }
  const std::int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  const std::int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
  const int y0 = std::max<std::int64_t>(clipT, floorDiv(minY, ONE));
  const int y1 = std::min<std::int64_t>(clipB - 1, floorDiv(maxY, ONE));
  const int xs0 = static_cast<int>(std::max<std::int64_t>(clipL, floorDiv(minX, ONE)));
  const int xs1 = static_cast<int>(std::min<std::int64_t>(clipR - 1, floorDiv(maxX, ONE)));
  if (xs1 < xs0) return;
  for (int y = y0; y <= y1; ++y) {
    const std::int64_t py = static_cast<std::int64_t>(y) * ONE + ONE / 2;
    const std::int64_t px = static_cast<std::int64_t>(xs0) * ONE + ONE / 2;
    std::int64_t lo = xs0, hi = xs1;
    for (const Edge& e : edges) {
      const std::int64_t v = e.A * px + e.B * py + e.C;  // at xs0
      const std::int64_t step = e.A * ONE;
      if (step > 0) {
        // For v = -300 and step = 256, floorDiv gives -2 and lo becomes xs0 + 2, where E is 212;
        // at xs0 + 1 it is still -44.
        lo = std::max(lo, xs0 - floorDiv(v, step));  // first k with v + k·step ≥ 0
      } else if (step < 0) {
        hi = std::min(hi, xs0 + floorDiv(v, -step));
      } else if (v < 0) {
        // A horizontal edge with the row outside it empties the range, and the other edges can
        // only shrink it further.
        hi = lo - 1;
      }
    }
    if (lo <= hi) span(y, static_cast<int>(lo), static_cast<int>(hi) + 1, paint);
  }
}

// Paints x0 up to but not including x1. Colours are built in row_ in the order texture, vertex
// colour, transform, and only then blended onto the target; the buffer is reused between spans to
// spare allocations.
void Rasterizer::span(int y, int x0, int x1, const Paint& p) {
  const int n = x1 - x0;
  row_.resize(static_cast<size_t>(n));
  std::uint32_t* src = row_.data();
  const double cx = x0 + 0.5, cy = y + 0.5;
  if (p.texture) {
    const std::uint32_t* tex = p.texture->pixels().data();
    const int tw = p.texture->width(), th = p.texture->height();
    const bool opaque = !p.texture->transparent();
    double u = p.u.at(cx, cy), v = p.v.at(cx, cy);
    if (p.smooth) {
      for (int i = 0; i < n; ++i, u += p.u.dx, v += p.v.dx) src[i] = bilinear(tex, tw, th, u, v);
    } else {
      for (int i = 0; i < n; ++i, u += p.u.dx, v += p.v.dx) {
        const int tx = std::clamp(floorInt(u), 0, tw - 1), ty = std::clamp(floorInt(v), 0, th - 1);
        src[i] = tex[ty * tw + tx];
      }
    }
    // An opaque bitmap's stored alpha is not relied on: it is set to 255 before vertex colour and
    // transform can lower it.
    if (opaque)
      for (int i = 0; i < n; ++i) src[i] |= 0xFF000000u;
  }
  if (p.flatColor) {
    if (!p.texture)
      std::fill_n(src, n, p.color);
    else if (p.modulate)
      for (int i = 0; i < n; ++i) src[i] = modulate(src[i], p.color);
  } else {
    double r = p.r.at(cx, cy), g = p.g.at(cx, cy), b = p.b.at(cx, cy), a = p.a.at(cx, cy);
    for (int i = 0; i < n; ++i, r += p.r.dx, g += p.g.dx, b += p.b.dx, a += p.a.dx) {
      const std::uint32_t c = (byteOf(a) << 24) | (byteOf(r) << 16) | (byteOf(g) << 8) | byteOf(b);
      src[i] = p.texture ? modulate(src[i], c) : c;
    }
  }
  if (hasTransform_) {
    const auto &ta = transform_[0], &tr = transform_[1], &tg = transform_[2], &tb = transform_[3];
    for (int i = 0; i < n; ++i) {
      const std::uint32_t c = src[i];
      src[i] = std::uint32_t{ta[c >> 24]} << 24 | std::uint32_t{tr[(c >> 16) & 0xFF]} << 16 |
               std::uint32_t{tg[(c >> 8) & 0xFF]} << 8 | tb[c & 0xFF];
    }
  }
  // No bounds are checked here: cover() has already limited y, x0 and x1 to the clip box.
  std::uint32_t* dst = &target_.pixels_[static_cast<size_t>(y) * target_.width_ + x0];
  // A target without transparency keeps alpha 255 whatever the blend yields; ALPHA and ERASE would
  // otherwise lower it.
  const std::uint32_t keep = target_.transparent_ ? 0 : 0xFF000000u;
  if (p.blend == BlendMode::NORMAL || p.blend == BlendMode::LAYER) {
    for (int i = 0; i < n; ++i) dst[i] = PixelBlend::over(src[i], dst[i]) | keep;
  } else {
    for (int i = 0; i < n; ++i) dst[i] = PixelBlend::blend(p.blend, src[i], dst[i]) | keep;
  }
  changed_ = true;
}

}  // namespace platform
