#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "gx/EngineRegistration.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/system/layer/TileSheetData.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "support/AllocationCounter.h"

// One frame of animated, moving sprites seen by two cameras side by side:
// the engine's update, draw and batch submission, against handing the same
// quads straight to the platform's batch call (Tilesheet::drawTiles, no
// engine work). Both run in one loop, one after the other in each
// iteration, so machine noise hits them alike. Counters: "ratio" is engine
// time / bare time by the thread's CPU clock, which other programs on a
// shared machine do not move ("wall_ratio" the same by the wall clock);
// "allocs_per_frame" the heap allocations of one engine frame once warm.
//
// The 500-sprite run keeps every sprite's objects in the core's own cache;
// the 5,000-sprite run does not. The gap between their ratios is what the
// engine pays in memory traffic rather than in instructions.

namespace {

struct Scene {
  explicit Scene(int n) : count(n) {
    gx::registerEngineClasses();
    gx::system::HeadlessRunner::Options o;
    o.windowWidth = o.gameWidth = 640;
    o.windowHeight = o.gameHeight = 360;
    run = std::make_unique<gx::system::HeadlessRunner>(o);
    gx::GxG::cameras->reset(gx::make<gx::GxCamera>(0.0, 0.0, 320, 360, 1.0));
    gx::GxG::cameras->add(gx::make<gx::GxCamera>(320.0, 0.0, 320, 360, 1.0));
    auto strip = gx::make<platform::BitmapData>(32, 8, true, 0xFFFF8000u);
    for (int i = 0; i < count; ++i) {
      auto s = gx::make<gx::GxSprite>((i * 37) % 300, (i * 53) % 350);
      s->loadGraphic(gx::Dynamic(strip), true);
      s->animation->add("spin", {0, 1, 2, 3}, 12, true);
      s->animation->play("spin", true, i % 4);
      s->velocity->set(i % 2 ? 6 : -6, i % 3 ? 4 : -4);
      run->state()->add(s);
      sprites.push_back(s);
    }
    gx::GxG::elapsed = 1.0 / 60;
    engineFrame();
    snapshotBatches();
  }
  // Puts the sprites back so they stay inside both views however long the
  // benchmark runs.
  void home() {
    for (int i = 0; i < count; ++i) sprites[i]->setPosition((i * 37) % 300, (i * 53) % 350);
  }
  void engineFrame() {
    gx::GxG::elapsed = 1.0 / 60;
    run->state()->update();
    gx::GxG::cameras->update();
    gx::GxG::cameras->lock();
    run->state()->draw();
    gx::GxG::cameras->render();
  }
  // The quads as the cameras' draw stacks hold them after a frame.
  void snapshotBatches() {
    for (const auto& camera : *gx::GxG::cameras->list)
      for (auto* item = camera->_headOfDrawStack.get(); item; item = item->next.get())
        if (item->position > 0)
          batches.push_back(
              {item->graphics->get_tilesheet()->tileSheet.get(),
               std::vector<double>(item->drawData.begin(), item->drawData.begin() + item->position),
               (item->colored ? 28 : 24) | item->blending});
  }
  // The same quads handed straight to the platform, one canvas per camera.
  void bareBatch() {
    left->clear();
    right->clear();
    for (std::size_t i = 0; i < batches.size(); ++i)
      batches[i].sheet->drawTiles(i < batches.size() / 2 ? *left : *right, batches[i].data, false,
                                  batches[i].flags);
  }

  const int count;  // sprites in the scene
  struct Batch {
    platform::Tilesheet* sheet;
    std::vector<double> data;
    std::int32_t flags;
  };
  std::unique_ptr<gx::system::HeadlessRunner> run;
  std::vector<gx::Ref<gx::GxSprite>> sprites;
  std::vector<Batch> batches;
  gx::Ref<platform::Graphics> left = gx::make<platform::Graphics>();
  gx::Ref<platform::Graphics> right = gx::make<platform::Graphics>();
};

std::chrono::nanoseconds threadCpuTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// One scene at a time: the engine's globals belong to one runner.
std::unique_ptr<Scene>& current() {
  static std::unique_ptr<Scene> s;
  return s;
}

Scene& scene(int sprites) {
  std::unique_ptr<Scene>& s = current();
  if (!s || s->count != sprites) {
    s.reset();
    s = std::make_unique<Scene>(sprites);
  }
  return *s;
}

// The scene goes while the platform it was built on is still there, and
// before the next benchmark of the program builds its own.
void dropScene(const benchmark::State&) {
  current().reset();
}

void BM_EngineOverBareBatch(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Scene& s = scene(static_cast<int>(state.range(0)));
  s.home();
  s.engineFrame();  // warm: every buffer has its size
  clock::duration engine{}, bare{};
  std::chrono::nanoseconds engineCpu{}, bareCpu{};
  std::int64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    if ((frames & 255) == 255) {
      state.PauseTiming();
      s.home();
      state.ResumeTiming();
    }
    const auto c0 = threadCpuTime();
    const auto t0 = clock::now();
    bench::AllocationCounter::start();
    s.engineFrame();
    allocations += bench::AllocationCounter::stop();
    const auto t1 = clock::now();
    const auto c1 = threadCpuTime();
    s.bareBatch();
    const auto t2 = clock::now();
    const auto c2 = threadCpuTime();
    engine += t1 - t0;
    bare += t2 - t1;
    engineCpu += c1 - c0;
    bareCpu += c2 - c1;
    ++frames;
  }
  auto over = [](auto a, auto b) {
    return b.count() > 0 ? double(a.count()) / double(b.count()) : 0;
  };
  auto perFrame = [&](auto d) {
    return std::chrono::duration<double, std::micro>(d).count() / double(frames);
  };
  state.counters["ratio"] = over(engineCpu, bareCpu);
  state.counters["wall_ratio"] = over(engine, bare);
  state.counters["engine_cpu_us"] = perFrame(engineCpu);
  state.counters["bare_cpu_us"] = perFrame(bareCpu);
  state.counters["engine_us"] = perFrame(engine);
  state.counters["bare_us"] = perFrame(bare);
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
  state.counters["quads"] = s.count * 2;
}
BENCHMARK(BM_EngineOverBareBatch)
    ->Arg(5000)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Teardown(dropScene);

}  // namespace
