#include <benchmark/benchmark.h>

// Every benchmark of bench/ is in one program: one link when the engine
// changes. --benchmark_filter picks some (e.g. --benchmark_filter=BM_Draw).
// A benchmark that keeps a scene between its runs frees it in its teardown,
// before the next benchmark builds its own.
BENCHMARK_MAIN();
