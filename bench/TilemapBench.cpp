#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "gx/EngineRegistration.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "support/Held.h"

// Two costs of a 200 x 200 tile map of 16-pixel cells.
//
// Collision: 64 objects moving through the map (walls round it and one cell
// in seven solid), each step their motion and GxG::collide against the map,
// beside the same objects moving through the same space colliding with
// nothing (GxG::collide against an empty group), and beside their motion
// alone. Printed per object-step; the aim is at most 3 times the cost with
// nothing to collide with.
//
// Drawing: a full 640 x 360 screen of tiles seen by two cameras side by side
// (the map's draw into both draw stacks and their batched submission),
// beside handing the same quads straight to the platform's batch call. The
// aim is at most 1.5.

namespace {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::Ref;
using gx::tile::GxTilemap;

constexpr int MAP_SIZE = 200;
constexpr int OBJECTS = 64;
constexpr int STEPS = 1000;
constexpr double CELL = 16;

struct World {
  World() {
    gx::registerEngineClasses();
    gx::system::HeadlessRunner::Options o;
    o.windowWidth = o.gameWidth = 640;
    o.windowHeight = o.gameHeight = 360;
    run = std::make_unique<gx::system::HeadlessRunner>(o);
    GxG::cameras->reset(gx::make<gx::GxCamera>(0.0, 0.0, 320, 360, 1.0));
    GxG::cameras->add(gx::make<gx::GxCamera>(320.0, 0.0, 320, 360, 1.0));
    GxG::worldBounds->set(0, 0, MAP_SIZE * CELL, MAP_SIZE * CELL);

    gx::util::GxRandom::set_globalSeed(2024);
    std::vector<std::int32_t> cells(MAP_SIZE * MAP_SIZE, 2);
    for (int r = 0; r < MAP_SIZE; ++r)
      for (int c = 0; c < MAP_SIZE; ++c) {
        const bool edge = r == 0 || c == 0 || r == MAP_SIZE - 1 || c == MAP_SIZE - 1;
        if (edge || gx::util::GxRandom::intRanged(0, 6) == 0) cells[r * MAP_SIZE + c] = 1;
      }
    auto strip = gx::make<platform::BitmapData>(64, 16, true, 0xFF808080u);
    strip->fillRect(platform::Rectangle(16, 0, 16, 16), 0xFF2040A0u);
    map = gx::make<GxTilemap>();
    map->widthInTiles = map->heightInTiles = MAP_SIZE;
    map->loadMap(cells, gx::Dynamic(strip), 16, 16, GxTilemap::OFF, 0, 1, 1);
    map->setTileProperties(2, GxObject::NONE);  // the floor drawn under everything
    map->tileScaleHack = 1.0;

    // Identical movers for each run, each starting in an open cell.
    for (int i = 0; i < OBJECTS; ++i) {
      int cell;
      do cell = gx::util::GxRandom::intRanged(0, MAP_SIZE * MAP_SIZE - 1);
      while (cells[cell] != 2);
      const double vx = gx::util::GxRandom::floatRanged(60, 180) * gx::util::GxRandom::sign();
      const double vy = gx::util::GxRandom::floatRanged(60, 180) * gx::util::GxRandom::sign();
      starts.push_back({(cell % MAP_SIZE) * CELL + 2, (cell / MAP_SIZE) * CELL + 2, vx, vy});
    }
    withMap = movers();
    withNothing = movers();
    alone = movers();
    nothing = gx::make<gx::group::GxGroup>();
  }

  struct Start {
    double x, y, vx, vy;
  };

  Ref<gx::group::GxGroup> movers() const {
    auto group = gx::make<gx::group::GxGroup>();
    for (const Start& s : starts) {
      auto o = gx::make<GxObject>(s.x, s.y, 12.0, 12.0);
      o->velocity->set(s.vx, s.vy);
      group->add(o);
    }
    return group;
  }

  // Motion, the collision test, then a turn back from whatever was hit or
  // from the map's edge, so every object keeps moving.
  template <class Collide>
  static void step(gx::group::GxGroup& group, Collide&& collide) {
    for (int i = 0; i < group.length; ++i) group.members[i]->update();
    collide();
    const double low = CELL, high = MAP_SIZE * CELL - CELL - 12, speed = 120;
    auto turn = [&](double pos, double motion, bool hit) {
      if (pos < low) return speed;
      if (pos > high) return -speed;
      return hit ? (motion > 0 ? -speed : speed) : 0.0;
    };
    for (int i = 0; i < group.length; ++i) {
      auto* o = static_cast<GxObject*>(group.members[i].get());
      const double vx = turn(o->x, o->x - o->last->x, o->touching & GxObject::WALL);
      const double vy =
          turn(o->y, o->y - o->last->y, o->touching & (GxObject::UP | GxObject::DOWN));
      if (vx != 0) o->velocity->set_x(vx);
      if (vy != 0) o->velocity->set_y(vy);
    }
  }

  std::unique_ptr<gx::system::HeadlessRunner> run;
  Ref<GxTilemap> map;
  std::vector<Start> starts;
  Ref<gx::group::GxGroup> withMap, withNothing, alone, nothing;
};

bench::Held<World> held;
World& world() {
  return held.get();
}

// After the last benchmark of the file: its runner goes before the next
// benchmark of the program starts one.
void dropWorld(const benchmark::State&) {
  held.drop();
}

struct Timing {
  double seconds = 0;
  long count = 0;
  double per() const { return count ? seconds / static_cast<double>(count) : 0; }
};
Timing mapTiming, nothingTiming, motionTiming, drawTiming, bareTiming;

// The three runs side by side, 1,000 steps each in turn, timed by the
// thread's CPU clock: on a busy machine the wall clock would count other
// programs' time.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Collide>
void run(Timing& timing, gx::group::GxGroup& group, Collide&& collide) {
  const double start = cpuSeconds();
  for (int s = 0; s < STEPS; ++s) World::step(group, collide);
  timing.seconds += cpuSeconds() - start;
  timing.count += STEPS * OBJECTS;
}

void BM_CollideWithMap(benchmark::State& state) {
  World& w = world();
  GxG::elapsed = 1.0 / 60;
  for (auto _ : state) {
    run(mapTiming, *w.withMap, [&] { GxG::collide(w.withMap.get(), w.map.get()); });
    run(nothingTiming, *w.withNothing, [&] { GxG::collide(w.withNothing.get(), w.nothing.get()); });
    run(motionTiming, *w.alone, [] {});
  }
  state.counters["map_ns_per_object_step"] = mapTiming.per() * 1e9;
  state.counters["nothing_ns_per_object_step"] = nothingTiming.per() * 1e9;
  state.counters["motion_ns_per_object_step"] = motionTiming.per() * 1e9;
}
BENCHMARK(BM_CollideWithMap)->Unit(benchmark::kMillisecond)->Iterations(10);

// Scrolls both views over the map so that every frame draws other cells.
void scrollTo(int frame) {
  const double x = (frame * 7) % 2000, y = (frame * 5) % 2000;
  (*GxG::cameras->list)[0]->scroll->set(x, y);
  (*GxG::cameras->list)[1]->scroll->set(x + 320, y);
}

void BM_DrawTiles(benchmark::State& state) {
  World& w = world();
  int frame = 0;
  for (auto _ : state) {
    scrollTo(++frame);
    const double t = cpuSeconds();
    GxG::cameras->lock();
    w.map->draw();
    GxG::cameras->render();
    drawTiming.seconds += cpuSeconds() - t;
    ++drawTiming.count;
  }
  long quads = 0;
  for (const auto& camera : *GxG::cameras->list) quads += camera->_headOfDrawStack->position / 8;
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_DrawTiles)->Unit(benchmark::kMicrosecond);

// The quads of one frame as the draw stacks hold them, handed to the
// platform's batch call with no engine work.
void BM_BareBatch(benchmark::State& state) {
  World& w = world();
  scrollTo(1);
  GxG::cameras->lock();
  w.map->draw();
  struct Batch {
    platform::Tilesheet* sheet;
    std::vector<double> data;
  };
  std::vector<Batch> batches;
  for (const auto& camera : *GxG::cameras->list)
    for (auto* item = camera->_headOfDrawStack.get(); item; item = item->next.get())
      if (item->position > 0)
        batches.push_back(
            {item->graphics->get_tilesheet()->tileSheet.get(),
             std::vector<double>(item->drawData.begin(), item->drawData.begin() + item->position)});
  auto left = gx::make<platform::Graphics>();
  auto right = gx::make<platform::Graphics>();
  for (auto _ : state) {
    const double t = cpuSeconds();
    left->clear();
    right->clear();
    for (std::size_t i = 0; i < batches.size(); ++i)
      batches[i].sheet->drawTiles(i == 0 ? *left : *right, batches[i].data, false, 24);
    bareTiming.seconds += cpuSeconds() - t;
    ++bareTiming.count;
  }
  state.counters["batches"] = static_cast<double>(batches.size());
}
BENCHMARK(BM_BareBatch)->Unit(benchmark::kMicrosecond)->Teardown(dropWorld);

struct RatioReport {
  ~RatioReport() {
    if (mapTiming.count && nothingTiming.count)
      std::printf(
          "collision per object-step: map %.1f ns, nothing %.1f ns, motion alone %.1f ns; "
          "map / nothing %.2f (target at most 3), map / motion %.2f\n",
          mapTiming.per() * 1e9, nothingTiming.per() * 1e9, motionTiming.per() * 1e9,
          mapTiming.per() / nothingTiming.per(), mapTiming.per() / motionTiming.per());
    if (drawTiming.count && bareTiming.count)
      std::printf("tile drawing / bare batch: %.2f (target at most 1.5)\n",
                  drawTiming.per() / bareTiming.per());
  }
} report;

}  // namespace
