#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "gx/runtime/Make.h"
#include "platform/Lib.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Tilesheet.h"

// 10,000 textured 16 × 16 quads drawn through Tilesheet::drawTiles and the
// display list, against the same quads handed straight to SDL_RenderGeometry.
// Both finish with SDL_RenderFlush so the rasterising is measured too.
namespace {

using namespace platform;

constexpr int kQuads = 10000;
constexpr int kFlags = Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA;

struct Scene {
  Scene() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions o;
    o.width = 640;
    o.height = 360;
    stage = Lib::init(o);
    bitmap = gx::make<BitmapData>(16, 16, true, 0xFF3080C0u);
    sheet = gx::make<Tilesheet>(bitmap);
    sheet->addTileRect(Rectangle(0, 0, 16, 16), Point(8, 8));
    canvas = gx::make<Sprite>();
    Lib::current()->addChild(canvas);
    for (int i = 0; i < kQuads; ++i) {
      double x = 8 + (i * 7) % 624, y = 8 + (i * 13) % 344;
      records.insert(records.end(), {x, y, 0, 1, 0, 0, 1, 0.9});
      int base = static_cast<int>(vertices.size());
      SDL_Color c{255, 255, 255, 230};
      vertices.push_back({{float(x - 8), float(y - 8)}, c, {0, 0}});
      vertices.push_back({{float(x + 8), float(y - 8)}, c, {1, 0}});
      vertices.push_back({{float(x + 8), float(y + 8)}, c, {1, 1}});
      vertices.push_back({{float(x - 8), float(y + 8)}, c, {0, 1}});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  ~Scene() { Lib::shutdown(); }

  void drawLayer() {
    canvas->graphics->clear();
    sheet->drawTiles(*canvas->graphics, records, false, kFlags);
    stage->render();
    SDL_RenderFlush(Renderer::current()->sdl());
  }
  void drawRaw() {
    SDL_Renderer* r = Renderer::current()->sdl();
    SDL_Texture* tex = Renderer::current()->textureFor(*bitmap);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderFlush(r);
  }

  Stage* stage;
  gx::Ref<BitmapData> bitmap;
  gx::Ref<Tilesheet> sheet;
  gx::Ref<Sprite> canvas;
  std::vector<double> records;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

Scene& scene() {
  static Scene s;
  return s;
}

void BM_DrawTiles10k(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.drawLayer();
}
BENCHMARK(BM_DrawTiles10k)->Unit(benchmark::kMillisecond);

void BM_RawRenderGeometry10k(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.drawRaw();
}
BENCHMARK(BM_RawRenderGeometry10k)->Unit(benchmark::kMillisecond);

// Both paths interleaved in one loop, so machine noise hits them alike; the
// "ratio" counter is layer time / raw time (target: at most 1.25).
void BM_LayerOverRaw(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Scene& s = scene();
  clock::duration layer{}, raw{};
  for (auto _ : state) {
    auto t0 = clock::now();
    s.drawLayer();
    auto t1 = clock::now();
    s.drawRaw();
    auto t2 = clock::now();
    layer += t1 - t0;
    raw += t2 - t1;
  }
  state.counters["ratio"] = raw.count() > 0 ? double(layer.count()) / double(raw.count()) : 0;
}
BENCHMARK(BM_LayerOverRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
