#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/BlendMode.h"
#include "platform/ColorTransform.h"
#include "platform/Graphics.h"
#include "platform/RenderState.h"
#include "platform/RenderTarget.h"
#include "runtime/Ref.h"

namespace platform {

// Draws triangles into a BitmapData on the CPU: the same batches the window
// draws (Graphics, Tilesheet, Bitmap), so drawing into a bitmap gives the
// same pixels headless and with a window. A pixel is drawn when its centre
// lies inside a triangle (edges shared by two triangles count for one of
// them only); textures are sampled at the pixel centre, nearest or, when
// smoothing, bilinear with edges clamped; vertex colours are mixed across
// the triangle and multiply the texture. Each drawn pixel then passes the
// colour transform and meets the bitmap by the blend mode.
class Rasterizer : public RenderTarget {
 public:
  // Only pixels inside the clip box (left, top inclusive; right, bottom
  // exclusive; target pixels) change. smoothing forces smooth sampling;
  // blend is used for batches that ask for the normal one.
  Rasterizer(BitmapData& target, int clipLeft, int clipTop, int clipRight, int clipBottom,
             bool smoothing = false, BlendMode blend = BlendMode::NORMAL,
             const ColorTransform* transform = nullptr);
  ~Rasterizer() override;

  void drawBatch(const DrawBatch& batch, const RenderState& state) override;
  // Vertices in the state's coordinates, u and v from 0 to 1 across the
  // texture (ignored without one); three indices a triangle, indices out of
  // range skip their triangle.
  void drawTriangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                     size_t indexCount, const BitmapData* texture, bool smooth, BlendMode blend,
                     const RenderState& state);
  // The bitmap's pixels as one textured quad through the state's matrix.
  void drawBitmap(const BitmapData& source, bool smooth, const RenderState& state);

 private:
  // A value that changes linearly over the target: v = base + dx·x + dy·y.
  struct Plane {
    double base = 0, dx = 0, dy = 0;
    double at(double x, double y) const { return base + dx * x + dy * y; }
  };
  struct Triangle {
    double x[3], y[3];
    double r[3], g[3], b[3], a[3];
    double u[3], v[3];
  };
  struct Paint {
    const BitmapData* texture = nullptr;
    bool smooth = false;
    bool flatColor = true;
    std::uint32_t color = 0xFFFFFFFFu;  // when flat
    bool modulate = false;              // texture × colour
    BlendMode blend = BlendMode::NORMAL;
    Plane u, v, r, g, b, a;
  };

  void triangle(const Triangle& t, const BitmapData* texture, bool smooth, BlendMode blend,
                int clipL, int clipT, int clipR, int clipB);
  // Covers the triangle given by three corners (target pixels) with paint.
  void cover(const double* xs, const double* ys, const Paint& paint, int clipL, int clipT,
             int clipR, int clipB);
  void span(int y, int x0, int x1, const Paint& paint);

  BitmapData& target_;
  int clipL_, clipT_, clipR_, clipB_;
  bool smoothing_;
  BlendMode blend_;
  // The colour transform as one table per channel (alpha, red, green,
  // blue): each channel changes on its own, so 256 entries say it all.
  std::array<std::array<std::uint8_t, 256>, 4> transform_{};
  bool hasTransform_ = false;
  bool changed_ = false;
  std::vector<std::uint32_t> row_;
  // A copy of the target for drawing it into itself.
  gx::Ref<BitmapData> snapshot_;
};

}  // namespace platform
