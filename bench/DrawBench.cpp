#include <benchmark/benchmark.h>

#include <numbers>

#include "platform/BitmapData.h"
#include "runtime/Make.h"

// Drawing a 320 × 180 bitmap into another on the CPU: untransformed, turned
// by 30 degrees about its middle, turned and tinted, and turned with
// smoothing. "per_pixel" is the time for one pixel of the source picture.

namespace {

constexpr int W = 320, H = 180;

struct Pictures {
  Pictures() : source(gx::make<platform::BitmapData>(W, H, true, 0u)) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        source->setPixel32(x, y, 0xFF000000u | (x * 0x0301u) << 8 | (y * 7u & 0xFF));
    target = gx::make<platform::BitmapData>(400, 400, true, 0xFF202020u);
  }
  gx::Ref<platform::BitmapData> source, target;
};

void drawThrough(benchmark::State& state, double degrees, bool tint, bool smooth) {
  static Pictures p;
  platform::Matrix m;
  m.translate(-W / 2.0, -H / 2.0);
  m.rotate(degrees * std::numbers::pi / 180);
  m.translate(200, 200);
  const platform::ColorTransform tintTransform(1, 0.6, 0.3, 0.9);
  for (auto _ : state) {
    p.target->draw(*p.source, &m, tint ? &tintTransform : nullptr, platform::BlendMode::NORMAL,
                   nullptr, smooth);
    benchmark::ClobberMemory();
  }
  state.counters["per_pixel"] = benchmark::Counter(
      W * H, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DrawPlain(benchmark::State& state) {
  drawThrough(state, 0, false, false);
}
void BM_DrawRotated(benchmark::State& state) {
  drawThrough(state, 30, false, false);
}
void BM_DrawRotatedTinted(benchmark::State& state) {
  drawThrough(state, 30, true, false);
}
void BM_DrawRotatedSmooth(benchmark::State& state) {
  drawThrough(state, 30, false, true);
}

BENCHMARK(BM_DrawPlain);
BENCHMARK(BM_DrawRotated);
BENCHMARK(BM_DrawRotatedTinted);
BENCHMARK(BM_DrawRotatedSmooth);

}  // namespace
