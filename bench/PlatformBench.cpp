#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/Lib.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Tilesheet.h"
#include "runtime/Make.h"
#include "support/Held.h"

// 10,000 textured quads drawn through Tilesheet::drawTiles and the display
// list, against the same quads handed straight to SDL_RenderGeometry. Both
// finish with SDL_RenderFlush so the rasterising is measured too. The quads
// are 16 × 16, and 1 × 1 so that rasterising cannot hide the layer's own
// cost.
namespace {

using namespace platform;

constexpr int kQuads = 10000;
constexpr int kFlags = Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA;

// One size of quad: the layer's records and raw SDL's vertices for it.
struct Quads {
  std::vector<double> records;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  Quads(int size, int tile) {
    const float half = size / 2.0f;
    const float uv = size / 16.0f;
    for (int i = 0; i < kQuads; ++i) {
      double x = 8 + (i * 7) % 624, y = 8 + (i * 13) % 344;
      records.insert(records.end(), {x, y, double(tile), 1, 0, 0, 1, 0.9});
      int base = static_cast<int>(vertices.size());
      SDL_Color c{255, 255, 255, 230};
      vertices.push_back({{float(x - half), float(y - half)}, c, {0, 0}});
      vertices.push_back({{float(x + half), float(y - half)}, c, {uv, 0}});
      vertices.push_back({{float(x + half), float(y + half)}, c, {uv, uv}});
      vertices.push_back({{float(x - half), float(y + half)}, c, {0, uv}});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
};

struct Scene {
  Scene() {
    setenv("KESTRANE_HEADLESS", "1", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions o;
    o.width = 640;
    o.height = 360;
    stage = Lib::init(o);
    bitmap = gx::make<BitmapData>(16, 16, true, 0xFF3080C0u);
    sheet = gx::make<Tilesheet>(bitmap);
    sheet->addTileRect(Rectangle(0, 0, 16, 16), Point(8, 8));
    sheet->addTileRect(Rectangle(0, 0, 1, 1), Point(0.5, 0.5));
    canvas = gx::make<Sprite>();
    Lib::current()->addChild(canvas);
  }
  ~Scene() { Lib::shutdown(); }

  const Quads& quads(int size) const { return size == 1 ? pixels : squares; }

  void drawLayer(const Quads& q) {
    canvas->graphics->clear();
    sheet->drawTiles(*canvas->graphics, q.records, false, kFlags);
    stage->render();
    SDL_RenderFlush(Renderer::current()->sdl());
  }
  void drawRaw(const Quads& q) {
    SDL_Renderer* r = Renderer::current()->sdl();
    SDL_Texture* tex = Renderer::current()->textureFor(*bitmap);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, tex, q.vertices.data(), static_cast<int>(q.vertices.size()),
                       q.indices.data(), static_cast<int>(q.indices.size()));
    SDL_RenderFlush(r);
  }

  Stage* stage;
  gx::Ref<BitmapData> bitmap;
  gx::Ref<Tilesheet> sheet;
  gx::Ref<Sprite> canvas;
  Quads squares{16, 0};
  Quads pixels{1, 1};
};

bench::Held<Scene> held;
Scene& scene() {
  return held.get();
}

// Its window closes before the next benchmark of the program opens one.
void dropScene(const benchmark::State&) {
  held.drop();
}

// Both paths interleaved in one loop, so machine noise hits them alike; the
// "ratio" counter is layer time / raw time (target with 1-pixel quads: at
// most 1.25). The argument is the quad size in pixels.
void BM_LayerOverRaw(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Scene& s = scene();
  const Quads& q = s.quads(static_cast<int>(state.range(0)));
  s.drawLayer(q);  // warm: buffers and texture are in place
  clock::duration layer{}, raw{};
  std::int64_t frames = 0;
  for (auto _ : state) {
    auto t0 = clock::now();
    s.drawLayer(q);
    auto t1 = clock::now();
    s.drawRaw(q);
    auto t2 = clock::now();
    layer += t1 - t0;
    raw += t2 - t1;
    ++frames;
  }
  state.counters["ratio"] = raw.count() > 0 ? double(layer.count()) / double(raw.count()) : 0;
  state.counters["layer_us"] = std::chrono::duration<double, std::micro>(layer).count() / frames;
  state.counters["raw_us"] = std::chrono::duration<double, std::micro>(raw).count() / frames;
}
BENCHMARK(BM_LayerOverRaw)
    ->ArgName("quad_px")
    ->Arg(16)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Teardown(dropScene);

}  // namespace
