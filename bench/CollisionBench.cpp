#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "gx/GxG.h"
#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "support/AllocationCounter.h"

// GxG::collide of N moving 8 x 8 objects, one per 64 x 64 area of a square
// world sized to hold them, against the all-pairs test of the same objects
// with the same swept-area test and separation. Counters: the cost per
// object, how many times faster than all pairs the tree is, and the heap
// allocations per step once warm (the tree's trees and list nodes come from
// their free lists).

namespace {

using gx::GxG;
using gx::GxObject;
using gx::Ref;

struct World {
  explicit World(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    size = side * 64.0;
    GxG::worldBounds->set(0, 0, size, size);
    gx::util::GxRandom::set_globalSeed(12345);
    group = gx::make<gx::group::GxGroup>();
    for (int i = 0; i < count; ++i) {
      using gx::util::GxRandom;
      const double x = (i % side) * 64.0 + GxRandom::floatRanged(0, 56);
      const double y = (i / side) * 64.0 + GxRandom::floatRanged(0, 56);
      Ref<GxObject> o = gx::make<GxObject>(x, y, 8, 8);
      o->velocity->set(GxRandom::floatRanged(-2, 2), GxRandom::floatRanged(-2, 2));
      objects.push_back(o.get());
      group->add(o);
    }
  }

  // One frame of motion, turning back at the world's edges.
  void move() {
    for (GxObject* o : objects) {
      o->last->set(o->x, o->y);
      if (o->x + o->velocity->x < 0 || o->x + o->velocity->x + 8 > size)
        o->velocity->set_x(-o->velocity->x);
      if (o->y + o->velocity->y < 0 || o->y + o->velocity->y + 8 > size)
        o->velocity->set_y(-o->velocity->y);
      o->set_x(o->x + o->velocity->x);
      o->set_y(o->y + o->velocity->y);
    }
  }

  static bool sweptOverlap(const GxObject* a, const GxObject* b) {
    const double ax = std::min(a->x, a->last->x), ay = std::min(a->y, a->last->y);
    const double aw = std::abs(a->x - a->last->x) + a->width;
    const double ah = std::abs(a->y - a->last->y) + a->height;
    const double bx = std::min(b->x, b->last->x), by = std::min(b->y, b->last->y);
    const double bw = std::abs(b->x - b->last->x) + b->width;
    const double bh = std::abs(b->y - b->last->y) + b->height;
    return ax + aw > bx && bx + bw > ax && ay + ah > by && by + bh > ay;
  }

  bool allPairs() {
    bool any = false;
    for (size_t i = 0; i < objects.size(); ++i)
      for (size_t j = i + 1; j < objects.size(); ++j)
        if (sweptOverlap(objects[i], objects[j]) && GxObject::separate(objects[i], objects[j]))
          any = true;
    return any;
  }

  double size = 0;
  Ref<gx::group::GxGroup> group;
  std::vector<GxObject*> objects;
};

template <class F>
double secondsPerStep(World& world, int steps, F&& test) {
  double total = 0;
  for (int i = 0; i < steps; ++i) {
    world.move();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(test());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return total / steps;
}

void BM_Collide(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world(count);
  auto collide = [&] { return GxG::collide(world.group.get()); };
  // Warm: the free lists hold as many trees and nodes as a step needs.
  secondsPerStep(world, 50, collide);

  double treeSeconds = 0;
  long long steps = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.move();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    bench::AllocationCounter::start();
    benchmark::DoNotOptimize(collide());
    allocations += bench::AllocationCounter::stop();
    treeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++steps;
  }
  const double perStep = treeSeconds / static_cast<double>(steps);
  const double allPairsPerStep =
      secondsPerStep(world, count > 2000 ? 3 : 10, [&] { return world.allPairs(); });
  state.counters["ns_per_object"] = perStep * 1e9 / count;
  state.counters["all_pairs_ns_per_object"] = allPairsPerStep * 1e9 / count;
  state.counters["x_faster_than_all_pairs"] = allPairsPerStep / perStep;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_Collide)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
