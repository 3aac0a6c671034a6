#include "platform/Graphics.h"

#include <algorithm>

#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Triangulator.h"

namespace platform {

namespace {

std::uint8_t alphaByte(double alpha) {
  if (!(alpha > 0)) return 0;
  if (alpha >= 1) return 255;
  return static_cast<std::uint8_t>(alpha * 255 + 0.5);
}

}  // namespace

void Graphics::clear() {
  for (size_t i = 0; i < used_; ++i) {
    batches_[i].bitmap = nullptr;
    batches_[i].vertices.clear();
    batches_[i].indices.clear();
  }
  used_ = 0;
  filling_ = false;
  lines_ = false;
  outlines_.clear();
  penX_ = penY_ = 0;
  hasBounds_ = false;
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  flushFill();
  filling_ = true;
  fillColor_ = color & 0xFFFFFFu;
  fillAlpha_ = alpha;
}

void Graphics::endFill() {
  flushFill();
  filling_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  lines_ = !std::isnan(thickness);
  lineThickness_ = thickness;
  lineColor_ = color & 0xFFFFFFu;
  lineAlpha_ = alpha;
}

void Graphics::moveTo(double x, double y) {
  penX_ = x;
  penY_ = y;
  if (filling_) outlines_.push_back({x, y});
}

void Graphics::lineTo(double x, double y) {
  if (lines_) addLine(penX_, penY_, x, y);
  if (filling_) {
    if (outlines_.empty()) outlines_.push_back({penX_, penY_});
    outlines_.back().push_back(x);
    outlines_.back().push_back(y);
  }
  penX_ = x;
  penY_ = y;
}

void Graphics::drawRect(double x, double y, double width, double height) {
  if (filling_) {
    const double xy[8] = {x, y, x + width, y, x + width, y + height, x, y + height};
    addQuad(xy, fillColor_, fillAlpha_);
  }
  if (lines_) {
    addLine(x, y, x + width, y);
    addLine(x + width, y, x + width, y + height);
    addLine(x + width, y + height, x, y + height);
    addLine(x, y + height, x, y);
  }
  penX_ = x;
  penY_ = y;
}

void Graphics::flushFill() {
  if (filling_)
    for (const auto& o : outlines_) fillPolygon(o);
  outlines_.clear();
}

void Graphics::fillPolygon(const std::vector<double>& xy) {
  std::vector<int> tri = Triangulator::triangulate(xy);
  if (tri.empty()) return;
  DrawBatch& b = batch(nullptr, 0, false);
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

void Graphics::addQuad(const double* xy, std::uint32_t color, double alpha) {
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
  b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Graphics::addLine(double x0, double y0, double x1, double y1) {
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) return;
  // Hairlines are one pixel wide; ends are squared off by half the width so
  // that joined segments leave no notch at the corners.
  double half = (lineThickness_ > 0 ? lineThickness_ : 1) / 2;
  double ux = dx / len * half, uy = dy / len * half;
  double nx = -uy, ny = ux;
  const double xy[8] = {x0 - ux + nx, y0 - uy + ny, x1 + ux + nx, y1 + uy + ny,
                        x1 + ux - nx, y1 + uy - ny, x0 - ux - nx, y0 - uy - ny};
  addQuad(xy, lineColor_, lineAlpha_);
}

void Graphics::addBounds(float x, float y) {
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
  return hasBounds_ && x >= minX_ && x < maxX_ && y >= minY_ && y < maxY_;
}

DrawBatch& Graphics::batch(BitmapData* bitmap, std::int32_t blend, bool smooth) {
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
  DrawBatch& b = batch(bitmap, blend, smooth);
  const size_t v = b.vertices.size(), i = b.indices.size();
  b.vertices.resize(v + quads * 4);
  b.indices.resize(i + quads * 6);
  return {b.vertices.data() + v, b.indices.data() + i, static_cast<int>(v)};
}

void Graphics::dropQuads(size_t quads) {
  if (used_ == 0) return;
  DrawBatch& b = batches_[used_ - 1];
  b.vertices.resize(b.vertices.size() - std::min(b.vertices.size(), quads * 4));
  b.indices.resize(b.indices.size() - std::min(b.indices.size(), quads * 6));
  if (b.indices.empty()) {
    b.bitmap = nullptr;
    --used_;
  }
}

void Graphics::render(Renderer& renderer, const RenderState& state) {
  flushFill();
  for (size_t i = 0; i < used_; ++i) renderer.drawBatch(batches_[i], state);
}

}  // namespace platform
