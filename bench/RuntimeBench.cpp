#include <benchmark/benchmark.h>

#include "runtime/Array.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

// Cost of the by-name paths that tweens and group helpers avoid in hot loops.
static void BM_RefCopy(benchmark::State& state) {
  auto a = gx::make<gx::Array>();
  for (auto _ : state) {
    gx::Ref<gx::Array> b = a;
    benchmark::DoNotOptimize(b.get());
  }
}
BENCHMARK(BM_RefCopy);

static void BM_FormatFloat(benchmark::State& state) {
  double v = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gx::formatFloat(v));
    v += 1.5;
  }
}
BENCHMARK(BM_FormatFloat);
