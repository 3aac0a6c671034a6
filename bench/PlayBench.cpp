#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Registration.h"
#include "game/Translation.h"
#include "game/ent/FlamePit.h"
#include "game/ent/Saw.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/util/GamePad.h"
#include "gx/GxGGame.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/layer/TileSheetExt.h"
#include "platform/Assets.h"
#include "platform/Event.h"
#include "platform/Lib.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"

// The CPU cost of one frame of play, headless, in the heaviest case the game
// builds today: four players in split screen on the first level made rainy
// and dark, with its clouds, lava steam, running and jump dust, corpse
// markers and restarts. The level's exit is taken out so the level runs on.
//
// BM_FourPlayerFrame is the game's frame: input, the level's update and its
// drawing into the four cameras' draw stacks and triangle batches (the
// stage's "enterFrame"). Target: under 1 ms. BM_FourPlayerFrameRasterised
// adds the stage's render and present, which headless means SDL's software
// renderer filling a 1296 x 736 window; a real window hands that to the
// graphics card, so it is shown for comparison only.
//
// BM_FourPlayerTrapFrame is the same frame on a built level of traps and
// movers: 40 saws, 20 flame pits, 10 moving platforms and 10 elevators on
// four floors, with the four players dying on the first saws and the level
// restarting. Target: under 1 ms.
//
// BM_FourPlayerSkullFrame and BM_FourPlayerMortarFrame are the same frame on
// a boss level: the skull with its fists, jaw, sparks and trail, or the
// mortar orc with its torch flames, shells, trails, bursts and markers, the
// four players running at it, crushed, eaten or blown up, and the level
// restarting. Target: under 1 ms.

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

// A level of one tile layer, width x height cells, each row's tile given by
// rowTile, with the given objects and a time limit of 60 s.
std::string builtLevel(int width, int height, const std::function<const char*(int)>& rowTile,
                       const std::string& objects) {
  std::string csv;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      csv += rowTile(row);
      if (row + 1 < height || column + 1 < width) csv += ",";
    }
    csv += "\n";
  }
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<map version="1.2" orientation="orthogonal" backgroundcolor="#597dce">)"
         R"(<properties><property name="time" value="60"/></properties>)"
         R"(<tileset firstgid="1" name="forest" tilewidth="16" tileheight="16"/>)"
         R"(<layer name="ground" width=")" +
         std::to_string(width) + R"(" height=")" + std::to_string(height) +
         R"("><data encoding="csv">)" + csv + "</data></layer>" +
         R"(<objectgroup name="objects">)" + objects + "</objectgroup></map>";
}

// Four floors of 160 columns with the traps spread along them; no exit.
std::string trapLevel() {
  const int floors[] = {6, 12, 18, 23};
  std::string objects;
  int id = 0;
  // An object standing on the top edge of the row, centred on the column.
  auto place = [&](const std::string& name, int column, int row, const std::string& props = "") {
    objects += "<object id=\"" + std::to_string(++id) + "\" name=\"" + name + "\" x=\"" +
               std::to_string(column * 16 + 8) + "\" y=\"" + std::to_string(row * 16 + 8) + "\"";
    objects += props.empty() ? "/>" : "><properties>" + props + "</properties></object>";
  };
  place("Spawn", 2, floors[0]);
  for (int floor : floors) {
    for (int k = 0; k < 10; ++k) place("Saw", 30 + 12 * k, floor);
    for (int k = 0; k < 5; ++k) place("FlamePit", 12 + 24 * k, floor);
  }
  for (int k = 0; k < 5; ++k) {
    place("Elevator", 26 + 30 * k, floors[0]);
    place("Elevator", 26 + 30 * k, floors[1]);
    const std::string slide = R"(<property name="deltax" value="64"/>)"
                              R"(<property name="speedx" value="100"/>)";
    place("Platform", 20 + 30 * k, floors[2] - 3, slide);
    place("Platform", 20 + 30 * k, floors[3] - 3, slide);
  }
  return builtLevel(
      160, 24,
      [&](int row) {
        const bool ground =
            row == floors[0] || row == floors[1] || row == floors[2] || row == floors[3];
        return ground ? "6" : "0";
      },
      objects);
}

// A floor of 40 columns with the players' spawn at its left and one boss
// standing on it further right; the skull builds no exit, so the level runs
// on.
std::string bossLevel(const std::string& boss) {
  return builtLevel(
      40, 12, [](int row) { return row < 9    ? "0"
                                   : row == 9 ? "6"
                                              : "7"; },
      R"(<object id="1" name="Spawn" x="40" y="152"/>)" + boss);
}

struct Level {
  explicit Level(const std::string& text) {
    setenv("KESTRANE_HEADLESS", "1", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    platform::SharedObject::setStorageDirectory(
        (std::filesystem::temp_directory_path() / "kestrane-play-bench").string());
    game::registerGameClasses();
    platform::Assets::setLibrary(nullptr);
    run = std::make_unique<gx::system::HeadlessRunner>();
    game::initGameStatics();
    // The texts the level's hints and menus show, as the game sets them up.
    game::Translation::setUp(game::Reg::langIdx);
    run->frame();
    game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
    auto& setups = game::menu::multi::MultiMenu::setups;
    for (int i = 0; i < 4; ++i) {
      auto setup = gx::make<game::menu::multi::PlayerSetup>(game::util::GamePad::forPlayer(i),
                                                            std::string("quelbrand"));
      setup->joined = true;
      setups.push_back(setup);
    }
    game::Reg::lvlText = text;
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

// Players take turns jumping, so dust, deaths and restarts keep coming.
void pressJumps(gx::system::HeadlessRunner& run, int n) {
  if (n % 20 != 0) return;
  const bool down = (n / 20) % 2 == 1;
  for (const char* key : {"W", "U", "UP", "NUMPADEIGHT"}) {
    if (down)
      run.pressKey(key);
    else
      run.releaseKey(key);
  }
}

template <bool rasterise>
void fourPlayerFrames(benchmark::State& state, const std::string& text) {
  Level level(text);
  gx::Ref<game::PlayState> play = level.run->state<game::PlayState>();
  if (!play || play->players.size() != 4) {
    state.SkipWithError("the level was not built with four players");
    return;
  }
  platform::Stage& stage = level.run->stage();
  int n = 0;
  for (auto _ : state) {
    pressJumps(*level.run, ++n);
    if (rasterise) {
      level.run->frame();
      continue;
    }
    platform::Lib::advanceClock(16);
    stage.pumpEvents();
    platform::Event frame(platform::Event::ENTER_FRAME);
    stage.dispatchEvent(frame);
  }
  // Proof of play: the level is still running and its members moved.
  state.counters["players"] = static_cast<double>(play->players.size());
  state.counters["running"] = level.run->state<game::PlayState>() == play ? 1 : 0;
  state.counters["drawCalls"] = gx::system::layer::TileSheetExt::_DRAWCALLS;
  state.counters["saws"] = static_cast<double>(game::ent::Saw::saws.size());
  state.counters["flamePits"] = static_cast<double>(game::ent::FlamePit::pits.size());
  state.counters["bosses"] = static_cast<double>(play->bosses.size());
}

void BM_FourPlayerFrame(benchmark::State& state) {
  fourPlayerFrames<false>(state, heavyLevel());
}
BENCHMARK(BM_FourPlayerFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FourPlayerFrameRasterised(benchmark::State& state) {
  fourPlayerFrames<true>(state, heavyLevel());
}
BENCHMARK(BM_FourPlayerFrameRasterised)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FourPlayerTrapFrame(benchmark::State& state) {
  fourPlayerFrames<false>(state, trapLevel());
}
BENCHMARK(BM_FourPlayerTrapFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FourPlayerSkullFrame(benchmark::State& state) {
  fourPlayerFrames<false>(
      state, bossLevel(R"(<object id="2" name="skeleton.Skeleton" x="400" y="152">)"
                       R"(<properties><property name="noportal" value="true"/></properties>)"
                       R"(</object>)"));
}
BENCHMARK(BM_FourPlayerSkullFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FourPlayerMortarFrame(benchmark::State& state) {
  fourPlayerFrames<false>(
      state, bossLevel(R"(<object id="2" name="mortar.MortarFence" x="400" y="152"/>)"));
}
BENCHMARK(BM_FourPlayerMortarFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
