#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "gx/runtime/Object.h"
#include "gx/runtime/Ref.h"
#include "platform/BitmapData.h"
#include "platform/Rectangle.h"

namespace platform {

class Renderer;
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
// batches drawn in call order. A fill begun with beginFill takes the outline
// built by moveTo/lineTo (each moveTo starts a new outline) and is painted by
// endFill, the next beginFill or clear; outlines may be convex or simple
// concave polygons. Colours are 0xRRGGBB, alphas 0..1.
class Graphics : public gx::Object {
  GX_CLASS(Graphics, gx::Object)
 public:
  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void endFill();
  // A thickness of NaN (the default) turns lines off; 0 draws hairlines.
  void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(),
                 std::uint32_t color = 0, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void drawRect(double x, double y, double width, double height);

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

  void render(Renderer& renderer, const RenderState& state);
  size_t batchCount() const { return used_; }

 private:
  DrawBatch& batch(BitmapData* bitmap, std::int32_t blend, bool smooth);
  void flushFill();
  void fillPolygon(const std::vector<double>& xy);
  void addLine(double x0, double y0, double x1, double y1);
  void addQuad(const double* xy, std::uint32_t color, double alpha);

  // Batches are reused across clear() so steady redraws allocate nothing.
  std::vector<DrawBatch> batches_;
  size_t used_ = 0;
  bool filling_ = false;
  std::uint32_t fillColor_ = 0;
  double fillAlpha_ = 1;
  bool lines_ = false;
  double lineThickness_ = 0;
  std::uint32_t lineColor_ = 0;
  double lineAlpha_ = 1;
  double penX_ = 0, penY_ = 0;
  // Outlines of the open fill, x and y interleaved.
  std::vector<std::vector<double>> outlines_;
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  bool hasBounds_ = false;
};

}  // namespace platform
