#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "gx/GxGWorld.h"
#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/system/GxQuadTree.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "support/AllocationCounter.h"

// GxG::collide of N moving 8 x 8 objects, one per 64 x 64 area of a square
// world sized to hold them, against the all-pairs test of the same objects
// with the same swept-area test and separation. Counters: the cost per
// object, how many times faster than all pairs the tree is, and the heap
// allocations per step once warm (the tree's trees and list nodes come from
// their free lists). Times are the thread's CPU time.
//
// The world grows with the objects. GxG::overlap raises the tree's divisions
// with the count (GxQuadTree::divisionsFor), so the smallest cells hold
// about as many objects at every size. BM_CollideWorldDivisions runs the
// same test through the tree with GxG::worldDivisions (6) alone, as before:
// its cells grow with the world (128 px at 250 objects, 256 at 1,000, 512
// at 4,000, holding about 4, 16 and 64 objects whose pairs are all tested).

namespace {

namespace GxG = gx::GxG;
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

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class F>
double secondsPerStep(World& world, int steps, F&& test) {
  double total = 0;
  for (int i = 0; i < steps; ++i) {
    world.move();
    const double start = cpuSeconds();
    benchmark::DoNotOptimize(test());
    total += cpuSeconds() - start;
  }
  return total / steps;
}

template <class Collide>
void collideBench(benchmark::State& state, World& world, Collide&& collide) {
  const int count = static_cast<int>(state.range(0));
  // Warm: the free lists hold as many trees and nodes as a step needs.
  secondsPerStep(world, 50, collide);

  double treeSeconds = 0;
  long long steps = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.move();
    state.ResumeTiming();
    const double start = cpuSeconds();
    bench::AllocationCounter::start();
    benchmark::DoNotOptimize(collide());
    allocations += bench::AllocationCounter::stop();
    treeSeconds += cpuSeconds() - start;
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

void BM_Collide(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  collideBench(state, world, [&] { return GxG::collide(world.group.get()); });
  state.counters["divisions"] = gx::system::GxQuadTree::divisions;
}
BENCHMARK(BM_Collide)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The same test with the world's six divisions whatever the count.
void BM_CollideWorldDivisions(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  collideBench(state, world, [&] {
    using gx::system::GxQuadTree;
    GxQuadTree::divisions = GxG::worldDivisions;
    Ref<GxQuadTree> root = GxQuadTree::recycle(GxG::worldBounds->x, GxG::worldBounds->y,
                                               GxG::worldBounds->width, GxG::worldBounds->height);
    root->load(world.group.get(), nullptr, nullptr, &GxObject::separate);
    const bool any = root->execute();
    root->destroy();
    return any;
  });
}
BENCHMARK(BM_CollideWorldDivisions)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
