// Reading and writing save texts: the time a game-sized slot takes, and the
// heap hostile texts can make the reader take, per byte of text and against
// the reader's own budget for that text (counters "heap_per_byte" and
// "heap_per_budget").
#include <benchmark/benchmark.h>

#include <string>

#include "gx/util/GxSaveReader.h"
#include "gx/util/GxSaveWriter.h"
#include "support/AllocationCounter.h"

namespace {

// The reader allocates through new and delete alone, which the allocation
// counter follows.
using bench::AllocationCounter;

std::string times(const std::string& piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// head, then body, then tail; built by appending, which GCC 12 does not
// misread as an overlapping copy in optimised builds.
std::string between(const char* head, const std::string& body, const char* tail) {
  std::string out(head);
  out += body;
  out += tail;
  return out;
}

std::string gameSlot() {
  std::string t = "oy6:volumed0.5y4:mutefy5:levelai1";
  for (int i = 0; i < 79; ++i) t += i % 3 ? "t" : "f";
  t += "hy8:countersb";
  for (int i = 0; i < 50; ++i)
    t += "y8:counter" + std::to_string(i % 10) + "i" + std::to_string(i * 7);
  t += "hy4:keysay4:STOPy4:JUMPy5:RESETnu3hg";
  return t;
}

void BM_ReadAndWriteGameSlot(benchmark::State& state) {
  const std::string text = gameSlot();
  for (auto _ : state) {
    gx::Dynamic v = gx::util::GxSaveReader::read(text);
    benchmark::DoNotOptimize(gx::util::GxSaveWriter::write(v));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndWriteGameSlot);

void hostile(benchmark::State& state, const std::string& text) {
  long long peak = 0;
  for (auto _ : state) {
    AllocationCounter::resetPeak();
    const long long base = AllocationCounter::bytesInUse();
    try {
      benchmark::DoNotOptimize(gx::util::GxSaveReader::read(text));
    } catch (const gx::Error&) {
    }
    peak = AllocationCounter::peakBytes() - base;
  }
  state.counters["heap_per_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
  state.counters["heap_per_budget"] =
      static_cast<double>(peak) / static_cast<double>(gx::util::GxSaveReader::budget(text.size()));
}

BENCHMARK_CAPTURE(hostile, empty_maps_8MB, between("a", times("bh", 4000000), "h"))->Iterations(3);
BENCHMARK_CAPTURE(hostile, empty_arrays_200KB, between("a", times("ah", 100000), "h"))
    ->Iterations(3);
BENCHMARK_CAPTURE(hostile, empty_objects_16KB, between("a", times("og", 8000), "h"))->Iterations(3);
BENCHMARK_CAPTURE(hostile, null_runs, between("a", times("u9999", 1000), "h"))->Iterations(3);
BENCHMARK_CAPTURE(hostile, class_name_chain, between("", std::string(20000, 'A'), "y1:a"))
    ->Iterations(3);
BENCHMARK_CAPTURE(hostile, string_copies,
                  between("ay4000:", std::string(4000, 'x').append(times("R0", 2000)), "h"))
    ->Iterations(3);

}  // namespace
