#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Registration.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/util/GamePad.h"
#include "gx/GxG.h"
#include "gx/system/HeadlessRunner.h"
#include "platform/Assets.h"
#include "platform/SharedObject.h"

// The CPU cost of one frame of play, update and drawing, headless, in the
// heaviest case the game builds today: four players in split screen on the
// first level made rainy and dark, with its clouds, lava steam, running and
// jump dust, corpse markers and restarts. The level's exit is taken out so
// the level runs on. Target: under 1 ms a frame.

namespace {

std::string heavyLevel() {
  std::ifstream in("assets/data/The Floating Isles.tmx", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string level = text.str();
  const std::string time = R"(<property name="time" value="11.5"/>)";
  if (const auto at = level.find(time); at != std::string::npos)
    level.insert(at + time.size(),
                 R"(<property name="rain" value="true"/><property name="darkness" value="true"/>)");
  if (const auto exit = level.find(R"(name="Portal")"); exit != std::string::npos) {
    const auto start = level.rfind('<', exit);
    const auto end = level.find("/>", exit);
    level.erase(start, end + 2 - start);
  }
  return level;
}

struct Level {
  Level() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    platform::SharedObject::setStorageDirectory(
        (std::filesystem::temp_directory_path() / "kestrane-play-bench").string());
    game::registerGameClasses();
    platform::Assets::setLibrary(nullptr);
    run = std::make_unique<gx::system::HeadlessRunner>();
    game::initGameStatics();
    run->frame();
    game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
    auto& setups = game::menu::multi::MultiMenu::setups;
    for (int i = 0; i < 4; ++i) {
      auto setup = gx::make<game::menu::multi::PlayerSetup>(game::util::GamePad::forPlayer(i),
                                                            std::string("quelbrand"));
      setup->joined = true;
      setups.push_back(setup);
    }
    game::Reg::lvlText = heavyLevel();
    gx::GxG::switchState(gx::make<game::PlayState>(false));
    run->frames(120);
  }
  ~Level() {
    run.reset();
    game::initGameStatics();
    platform::SharedObject::setStorageDirectory("");
  }
  std::unique_ptr<gx::system::HeadlessRunner> run;
};

void BM_FourPlayerFrame(benchmark::State& state) {
  Level level;
  auto* play = level.run->state<game::PlayState>();
  if (!play || play->players.size() != 4) {
    state.SkipWithError("the level was not built with four players");
    return;
  }
  // Players take turns jumping, so dust, deaths and restarts keep coming.
  int n = 0;
  for (auto _ : state) {
    const bool jump = (n++ / 20) % 2 == 0;
    if (n % 20 == 0) {
      for (const char* key : {"W", "U", "UP", "NUMPADEIGHT"}) {
        if (jump)
          level.run->pressKey(key);
        else
          level.run->releaseKey(key);
      }
    }
    level.run->frame();
  }
  state.counters["players"] = static_cast<double>(play->players.size());
}
BENCHMARK(BM_FourPlayerFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
