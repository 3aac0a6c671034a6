#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/PlayState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "gx/GxGInput.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/replay/GxReplay.h"
#include "levels/InputPlan.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/LevelSession.h"
#include "levels/ReplayInput.h"
#include "platform/Event.h"
#include "platform/Lib.h"
#include "platform/Stage.h"

// The frame of the heaviest skull level, "Earthquake", as a player meets it:
// its kept solution played through the real game, headless, one frame of
// 16 ms after another (input, the level's update and its drawing into the
// cameras' draw stacks: the stage's "enterFrame"), and the play started
// again when the hero is through the exit. Each frame's CPU time is taken
// on its own; the counters give the mean and the 99th percentile frame in
// microseconds. Target: mean under 300 us, 99th percentile under 1 ms.

namespace {

using game::ent::chr::qb::TeleportState;

double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One play of a level's kept solution.
class SolutionPlay {
 public:
  SolutionPlay(const levels::LevelFile& level, const std::string& replayText) {
    gx::system::HeadlessRunner::Options options;
    options.randomSeed = std::max(1, levels::InputPlan::seedOf(replayText));
    session_ = std::make_unique<levels::LevelSession>(level.title, level.text(), options);
    play_ = session_->play();
    if (!play_) return;
    auto replay = gx::make<gx::system::replay::GxReplay>();
    replay->load(replayText);
    input_ = gx::make<levels::ReplayInput>(replay);
    input_->gate = [p = play_] { return p->active && !p->subState; };
    gx::GxG::inputs->add(input_);
  }
  ~SolutionPlay() {
    if (input_) input_->destroy();
  }

  bool built() const { return play_ != nullptr; }
  // One frame; false once the hero is through the exit or the level left.
  bool frame() {
    platform::Stage& stage = session_->run().stage();
    platform::Lib::advanceClock(16);
    stage.pumpEvents();
    platform::Event enter(platform::Event::ENTER_FRAME);
    stage.dispatchEvent(enter);
    if (session_->run().state().get() != play_ || play_->players.empty()) return false;
    return play_->players.front()->fsm->curState() != TeleportState::staticClass();
  }

 private:
  std::unique_ptr<levels::LevelSession> session_;
  game::PlayState* play_ = nullptr;
  gx::Ref<levels::ReplayInput> input_;
};

void BM_EarthquakeSolutionFrame(benchmark::State& state) {
  setenv("KESTRANE_HEADLESS", "1", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string saves = levels::LevelRun::programSaveDir("kestrane-bench");
  std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
  levels::LevelRun::prepareProgram(saves);
  const levels::LevelFile level = levels::LevelFile::named(KESTRANE_SOURCE_DIR, "Earthquake");
  const std::optional<std::string> replay = level.solution(KESTRANE_SOURCE_DIR);
  if (!replay) {
    state.SkipWithError("Earthquake has no kept solution");
    return;
  }
  std::vector<double> frames;
  auto play = std::make_unique<SolutionPlay>(level, *replay);
  int plays = 1;
  for (auto _ : state) {
    const double start = threadCpuMicros();
    const bool goesOn = play->built() && play->frame();
    frames.push_back(threadCpuMicros() - start);
    if (!goesOn) {
      state.PauseTiming();
      play.reset();
      play = std::make_unique<SolutionPlay>(level, *replay);
      ++plays;
      state.ResumeTiming();
    }
  }
  play.reset();
  levels::LevelRun::removeSaveDir(saves);
  if (frames.empty()) return;
  double sum = 0;
  for (double f : frames) sum += f;
  std::sort(frames.begin(), frames.end());
  const auto p99 = static_cast<std::size_t>(0.99 * static_cast<double>(frames.size() - 1));
  state.counters["mean_us"] = sum / static_cast<double>(frames.size());
  state.counters["p99_us"] = frames[p99];
  state.counters["plays"] = plays;
}
BENCHMARK(BM_EarthquakeSolutionFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
