#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Gradient.h"
#include "platform/GraphicsStyles.h"
#include "platform/Matrix.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

class RenderTarget;
struct RenderState;

// One vertex in the owner's coordinates; the same layout as SDL's.
struct DrawVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

// Leaves elements that resize adds uninitialised: the tile path writes every
// one of them right after, so zeroing them first would only cost.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
  }
};

// Triangles that share one texture (or none), blend and sampling: one draw
// call.
struct DrawBatch {
  gx::Ref<BitmapData> bitmap;
  std::int32_t blend = 0;  // a Tilesheet TILE_BLEND_* value
  bool smooth = false;
  std::vector<DrawVertex, UninitializedAllocator<DrawVertex>> vertices;
  std::vector<int, UninitializedAllocator<int>> indices;
};

// Room for quads at the end of a batch, filled in by the caller: four
// vertices and six indices per quad.
struct QuadSpan {
  DrawVertex* vertices;
  int* indices;
  // The index of the first new vertex.
  int firstVertex;
};

// The vector drawing of a Sprite or Shape: a list of fills, lines and tile
// batches drawn in call order, kept as triangles with per-vertex colours (a
// gradient fill is cut into bands along which its colour changes linearly).
// A fill begun with beginFill or beginGradientFill takes the outline built
// by moveTo/lineTo/curveTo (each moveTo starts a new outline), painted by
// endFill, the next fill, a closed shape (rectangle, circle, ...) or clear,
// with the lines drawn along it on top; outlines may be convex or simple
// concave polygons. Closed shapes are painted at once. Curves and round
// shapes are cut into straight pieces no more than a tenth of a pixel from
// the true curve. Colours are 0xRRGGBB, alphas 0..1.
class Graphics : public gx::Object {
  GX_CLASS(Graphics, gx::Object)
 public:
  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  // Without a matrix the gradient square sits untransformed (-819.2 ..
  // 819.2). Stops as Gradient takes them.
  void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                         const std::vector<double>& alphas, const std::vector<int>& ratios,
                         const std::optional<Matrix>& matrix = std::nullopt,
                         SpreadMethod spreadMethod = SpreadMethod::PAD,
                         InterpolationMethod interpolationMethod = InterpolationMethod::RGB,
                         double focalPointRatio = 0);
  void endFill();
  // A thickness of NaN (the default) turns lines off; 0 draws hairlines.
  // With pixelHinting, line ends sit on pixel centres.
  void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(),
                 std::uint32_t color = 0, double alpha = 1, bool pixelHinting = false,
                 LineScaleMode scaleMode = LineScaleMode::NORMAL, CapsStyle caps = CapsStyle::ROUND,
                 JointStyle joints = JointStyle::ROUND, double miterLimit = 3);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // A quadratic curve from the pen through the pull of (controlX, controlY)
  // to (anchorX, anchorY).
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double width, double height);
  // Corners are quarter ellipses ellipseWidth × ellipseHeight (ellipseHeight
  // = ellipseWidth when NaN), at most as large as the rectangle allows.
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
  void drawCircle(double x, double y, double radius);
  // The ellipse inside the box x, y, width × height.
  void drawEllipse(double x, double y, double width, double height);

  // The area covered so far (empty when nothing is drawn).
  Rectangle bounds() const;
  bool hitTest(double x, double y) const;

  // Room for quads more quads, in call order: at the end of the last batch
  // when it has the same texture, blend and sampling, else of a new one.
  // Used by Tilesheet::drawTiles, which fills every vertex and index.
  QuadSpan appendQuads(BitmapData* bitmap, std::int32_t blend, bool smooth, size_t quads);
  // Takes back the last appendQuads of quads quads (a call that found bad
  // data half way), with the batch it made.
  void dropQuads(size_t quads);
  void addBounds(float x, float y);
  // Widens the covered area to a box.
  void addBounds(float minX, float minY, float maxX, float maxY);

  void render(RenderTarget& target, const RenderState& state);
  size_t batchCount() const { return used_; }

 private:
  struct Line {
    double x0, y0, x1, y1;
  };
  struct LineStyle {
    bool on = false;
    double thickness = 0;
    std::uint32_t color = 0;
    double alpha = 1;
    bool pixelHinting = false;
    CapsStyle caps = CapsStyle::ROUND;
  };

  DrawBatch& batch(BitmapData* bitmap, std::int32_t blend, bool smooth);
  void flushFill();
  // Paints the outline with the current fill, then strokes it when closed.
  void addShape(const std::vector<double>& xy);
  void fillPolygon(const std::vector<double>& xy);
  void fillGradientTriangle(DrawBatch& b, const double* xy);
  void stroke(const Line& line, const LineStyle& style);
  void addTriangleFan(DrawBatch& b, const std::vector<double>& xy,
                      const std::vector<std::uint32_t>& argb);
  // Four corners in one colour, cut into two triangles by corner index
  // (by default 0-1-2 and 0-2-3).
  void addQuad(const double* xy, std::uint32_t color, double alpha,
               const std::array<int, 6>& triangles = {0, 1, 2, 0, 2, 3});
  void appendEllipse(std::vector<double>& xy, double cx, double cy, double rx, double ry,
                     double from, double to, int pieces) const;

  // Batches are reused across clear() so steady redraws allocate nothing.
  std::vector<DrawBatch> batches_;
  size_t used_ = 0;
  bool filling_ = false;
  std::uint32_t fillColor_ = 0;
  double fillAlpha_ = 1;
  std::optional<Gradient> gradient_;
  LineStyle line_;
  double penX_ = 0, penY_ = 0;
  // Outlines of the open fill, x and y interleaved, and the lines drawn
  // along them, painted above the fill when it closes.
  std::vector<std::vector<double>> outlines_;
  std::vector<std::pair<Line, LineStyle>> pendingLines_;
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  bool hasBounds_ = false;
};

}  // namespace platform
