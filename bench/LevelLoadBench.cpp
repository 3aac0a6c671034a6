// Loading a level of many objects: the time one load takes and the heap it
// holds and peaks at, for levels of 512 to 4,096 objects (the spawn point and
// exits; each exit loads its own copy of its sprite sheet through the
// graphics cache, under a unique key). Both should grow in step with the
// objects: the counters "us_per_object", "heap_per_object" and
// "peak_per_object" stay about level from 512 to 4,096 when loading is
// linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Reg.h"
#include "game/Registration.h"
#include "game/Translation.h"
#include "game/util/GamePad.h"
#include "game/util/TiledLoader.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/tile/GxTilemap.h"
#include "platform/Assets.h"
#include "platform/SharedObject.h"
#include "support/AllocationCounter.h"

namespace {

using bench::AllocationCounter;

// A level of one ground row under an open row, the spawn point, and n - 1
// exits spread along the ground.
std::string levelOfObjects(int n) {
  const int width = 64;
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="64" height="2" tilewidth="16" tileheight="16" backgroundcolor="#597dce">
<properties><property name="time" value="10"/></properties>
<layer name="ground" width="64" height="2"><data encoding="csv">
)";
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < width; ++col) {
      text += row == 0 ? "0" : "6";
      text += row == 1 && col == width - 1 ? "\n" : ",";
    }
  text += "</data></layer>\n<objectgroup name=\"objects\">\n";
  text += R"(<object id="1" name="Spawn" x="8" y="16"/>)";
  for (int i = 0; i + 1 < n; ++i) {
    text += "<object id=\"" + std::to_string(i + 2) + "\" name=\"Portal\" x=\"" +
            std::to_string(16 + (i * 7) % (width * 16 - 32)) + "\" y=\"16\"/>\n";
  }
  text += "</objectgroup>\n</map>\n";
  return text;
}

struct Game {
  Game() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    platform::SharedObject::setStorageDirectory(
        (std::filesystem::temp_directory_path() / "kestrane-level-bench").string());
    game::registerGameClasses();
    platform::Assets::setLibrary(nullptr);
    run = std::make_unique<gx::system::HeadlessRunner>();
    game::initGameStatics();
    // The texts the level's hints show, as the game sets them up.
    game::Translation::setUp(game::Reg::langIdx);
    run->frame();
    game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
  }
  ~Game() {
    run.reset();
    game::initGameStatics();
    platform::SharedObject::setStorageDirectory("");
  }
  std::unique_ptr<gx::system::HeadlessRunner> run;
};

// Everything a load built is ended as the play state ends it, and the cache
// is emptied as a state switch empties it, so every load starts alike.
void endLevel(game::util::TiledLoader& loader) {
  for (const auto& entity : loader.entities) entity->destroy();
  for (const auto& tilemap : loader.tilemaps) tilemap->destroy();
  loader.entities.clear();
  loader.tilemaps.clear();
  gx::GxG::bitmap->clearCache();
}

void BM_LoadLevelOfObjects(benchmark::State& state) {
  Game game;
  const int count = static_cast<int>(state.range(0));
  const std::string text = levelOfObjects(count);
  std::int64_t held = 0;
  std::int64_t peak = 0;
  double seconds = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationCounter::bytesInUse();
    AllocationCounter::resetPeak();
    const auto start = std::chrono::steady_clock::now();
    auto loader = gx::make<game::util::TiledLoader>(text);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    held = AllocationCounter::bytesInUse() - before;
    peak = AllocationCounter::peakBytes() - before;
    if (loader->entities.size() != static_cast<std::size_t>(count))
      state.SkipWithError("the level was not built whole");
    endLevel(*loader);
    state.ResumeTiming();
  }
  const double objects = count;
  state.counters["us_per_object"] =
      seconds * 1e6 / static_cast<double>(state.iterations()) / objects;
  state.counters["heap_MB"] = static_cast<double>(held) / 1e6;
  state.counters["heap_per_object"] = static_cast<double>(held) / objects;
  state.counters["peak_per_object"] = static_cast<double>(peak) / objects;
}
BENCHMARK(BM_LoadLevelOfObjects)
    ->RangeMultiplier(2)
    ->Range(512, 4096)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
