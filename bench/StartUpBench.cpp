#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/ProgramEntry.h"
#include "platform/Lib.h"
#include "platform/SharedObject.h"

// The time from the start of the game's start-up code (the program entry, as
// main calls it) to the first frame presented, headless: window, asset
// registry, options, translations, the game object and the publisher's
// splash with its logo. Target: under 300 ms. The first run also registers
// every class.

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
  setenv("KESTRANE_HEADLESS", "1", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto saves = std::filesystem::temp_directory_path() / "kestrane-startup-bench";
  platform::SharedObject::setStorageDirectory(saves.string());
  const auto cwd = std::filesystem::current_path();
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Clock::time_point start = Clock::now(), firstFrame = start;
    platform::Lib::setMainLoop([&] {
      platform::Lib::step();
      firstFrame = Clock::now();
    });
    if (game::ProgramEntry::run({}) != 0) state.SkipWithError("the game did not start");
    state.SetIterationTime(std::chrono::duration<double>(firstFrame - start).count());
    std::filesystem::current_path(cwd);
  }
  platform::Lib::setMainLoop(nullptr);
  platform::SharedObject::setStorageDirectory("");
  std::filesystem::remove_all(saves);
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
