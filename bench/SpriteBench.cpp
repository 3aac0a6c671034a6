#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "gx/EngineRegistration.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/layer/TileSheetData.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"

// One frame of 5,000 animated, moving sprites seen by two cameras side by
// side: the engine's update, draw and batch submission, against handing the
// same quads straight to the platform's batch call. The ratio of the two is
// printed at the end; the aim is at most 2.

namespace {

constexpr int SPRITES = 5000;

struct Scene {
  Scene() {
    gx::registerEngineClasses();
    gx::system::HeadlessRunner::Options o;
    o.windowWidth = o.gameWidth = 640;
    o.windowHeight = o.gameHeight = 360;
    run = std::make_unique<gx::system::HeadlessRunner>(o);
    gx::GxG::cameras->reset(gx::make<gx::GxCamera>(0.0, 0.0, 320, 360, 1.0));
    gx::GxG::cameras->add(gx::make<gx::GxCamera>(320.0, 0.0, 320, 360, 1.0));
    auto strip = gx::make<platform::BitmapData>(32, 8, true, 0xFFFF8000u);
    for (int i = 0; i < SPRITES; ++i) {
      auto s = gx::make<gx::GxSprite>((i * 37) % 300, (i * 53) % 350);
      s->loadGraphic(gx::Dynamic(strip), true);
      s->animation->add("spin", {0, 1, 2, 3}, 12, true);
      s->animation->play("spin", true, i % 4);
      s->velocity->set(i % 2 ? 6 : -6, i % 3 ? 4 : -4);
      run->state()->add(s);
      sprites.push_back(s);
    }
    gx::GxG::elapsed = 1.0 / 60;
  }
  // Puts the sprites back so they stay inside both views however long the
  // benchmark runs.
  void home() {
    for (int i = 0; i < SPRITES; ++i) sprites[i]->setPosition((i * 37) % 300, (i * 53) % 350);
  }
  void engineFrame() {
    gx::GxG::elapsed = 1.0 / 60;
    run->state()->update();
    gx::GxG::cameras->update();
    gx::GxG::cameras->lock();
    run->state()->draw();
    gx::GxG::cameras->render();
  }
  std::unique_ptr<gx::system::HeadlessRunner> run;
  std::vector<gx::Ref<gx::GxSprite>> sprites;
};

Scene& scene() {
  static Scene s;
  return s;
}

struct Timing {
  double seconds = 0;
  long iterations = 0;
  double perIteration() const { return iterations ? seconds / iterations : 0; }
};
Timing engineTiming, bareTiming;

template <class F>
void timed(benchmark::State& state, Timing& timing, F&& body) {
  long n = 0;
  for (auto _ : state) {
    if ((++n & 255) == 0) {
      state.PauseTiming();
      scene().home();
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    body();
    timing.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++timing.iterations;
  }
}

void BM_EngineUpdateAndDraw(benchmark::State& state) {
  Scene& s = scene();
  s.home();
  timed(state, engineTiming, [&] { s.engineFrame(); });
  state.counters["quads"] = SPRITES * 2;
}
BENCHMARK(BM_EngineUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The same quads, as the engine's draw stacks hold them after one frame,
// handed to the platform's batch call with no engine work.
void BM_BareBatch(benchmark::State& state) {
  Scene& s = scene();
  s.home();
  s.engineFrame();
  struct Batch {
    platform::Tilesheet* sheet;
    std::vector<double> data;
    std::int32_t flags;
  };
  std::vector<Batch> batches;
  for (const auto& camera : *gx::GxG::cameras->list)
    for (auto* item = camera->_headOfDrawStack.get(); item; item = item->next.get())
      if (item->position > 0)
        batches.push_back(
            {item->graphics->get_tilesheet()->tileSheet.get(),
             std::vector<double>(item->drawData.begin(), item->drawData.begin() + item->position),
             (item->colored ? 28 : 24) | item->blending});
  auto left = gx::make<platform::Graphics>();
  auto right = gx::make<platform::Graphics>();
  timed(state, bareTiming, [&] {
    left->clear();
    right->clear();
    for (std::size_t i = 0; i < batches.size(); ++i)
      batches[i].sheet->drawTiles(i < batches.size() / 2 ? *left : *right, batches[i].data, false,
                                  batches[i].flags);
  });
  state.counters["batches"] = static_cast<double>(batches.size());
}
BENCHMARK(BM_BareBatch)->Unit(benchmark::kMicrosecond);

struct RatioReport {
  ~RatioReport() {
    if (engineTiming.iterations && bareTiming.iterations)
      std::printf("engine / bare batch: %.2f (target at most 2)\n",
                  engineTiming.perIteration() / bareTiming.perIteration());
  }
} report;

}  // namespace

BENCHMARK_MAIN();
