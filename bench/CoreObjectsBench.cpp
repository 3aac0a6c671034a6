/*
 * Each benchmark builds its objects before the timed loop, so only the repeated call is measured,
 * and the two that use random numbers set a fixed global seed first.
 */
#include <benchmark/benchmark.h>

#include "gx/GxObject.h"
#include "gx/group/GxTypedGroup.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxSignal.h"
#include "gx/util/GxSort.h"

// Per-frame costs of the core helpers: a signal dispatch, a group's update
// walk, a sort by y and a ranged draw.

namespace {

class Counter : public gx::Object {
 public:
  void hit() { ++hits; }
  long hits = 0;
};

void BM_SignalDispatch(benchmark::State& state) {
  auto signal = gx::make<gx::util::GxSignal0>();
  // Holds a Ref to each counter, because bind below is handed only a bare pointer.
  std::vector<gx::Ref<Counter>> targets;
  for (int i = 0; i < state.range(0); ++i) {
    targets.push_back(gx::make<Counter>());
    signal->add(gx::Delegate<void()>::bind(targets.back().get(), &Counter::hit));
  }
  for (auto _ : state) signal->dispatch();
  // Uses a result of the dispatches once the loop ends; front() needs at least one target, so the
  // argument must not be 0.
  benchmark::DoNotOptimize(targets.front()->hits);
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(10);

void BM_GroupUpdate(benchmark::State& state) {
  auto group = gx::make<gx::group::GxTypedGroup<gx::GxBasic>>();
  for (int i = 0; i < state.range(0); ++i) group->add(gx::make<gx::GxBasic>());
  for (auto _ : state) group->update();
  // Counts members, not walks: 10 iterations over 1000 members report 10,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GroupUpdate)->Arg(1000);

void BM_GroupSortByY(benchmark::State& state) {
  auto group = gx::make<gx::group::GxTypedGroup<gx::GxObject>>();
  gx::util::GxRandom::set_globalSeed(7);
  for (int i = 0; i < state.range(0); ++i)
    group->add(gx::make<gx::GxObject>(0, gx::util::GxRandom::floatRanged(0, 1000)));
  std::int32_t order = gx::util::GxSort::ASCENDING;
  for (auto _ : state) {
    group->sort(gx::util::GxSort::byY, order);
    // Without this flip, each pass after the first would sort a list already in order.
    order = -order;
  }
}
BENCHMARK(BM_GroupSortByY)->Arg(200);

void BM_IntRanged(benchmark::State& state) {
  gx::util::GxRandom::set_globalSeed(1);
  for (auto _ : state) benchmark::DoNotOptimize(gx::util::GxRandom::intRanged(0, 99));
}
BENCHMARK(BM_IntRanged);

}  // namespace
