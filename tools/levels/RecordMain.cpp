// kestrane_record: play a level in a real window while the keys are
// recorded; on reaching the exit the recording is checked headless and kept
// with the tests as the level's solution (tests/data/solutions/<title>.txt).
// A death starts the level and the recording again; closing the window
// gives up.
//
//   kestrane_record [--root DIR] TITLE

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/Recorder.h"
#include "levels/Solution.h"
#include "levels/Timing.h"
#include "platform/Stage.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  // Ctrl-C and kill end the program: the window layer would otherwise turn
  // them into a quit request that nothing here reads between plays.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  // Each line shows at once, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  fs::path root = KESTRANE_SOURCE_DIR;
  std::string title;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--root" && i + 1 < argc)
      root = argv[++i];
    else
      title = a;
  }
  if (title.empty()) {
    std::fprintf(stderr, "usage: kestrane_record [--root DIR] TITLE\n");
    return 2;
  }
  root = fs::absolute(root);
  const levels::LevelFile level = levels::LevelFile::named(root, title);
  const std::string text = level.text();
  if (text.empty()) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), level.whyNoText().c_str());
    return 1;
  }
  const std::string saves = levels::LevelRun::programSaveDir("kestrane-record");
  fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  levels::LevelRun::prepareProgram(saves);
  // A real window, unless a driver was chosen.
  if (getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "wayland", 0);
  if (getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "x11", 0);

  std::printf("%s: W jumps, A stops, S restarts; reach the exit\n", title.c_str());
  gx::system::HeadlessRunner::Options options;
  options.windowWidth = 960;
  options.windowHeight = 540;
  options.zoom = 3;
  auto recorder = std::make_unique<levels::Recorder>(title, text, options);
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  levels::Recorder::Status status = levels::Recorder::Status::PLAYING;
  while (status != levels::Recorder::Status::REACHED_EXIT) {
    if (recorder->run().stage().quitRequested()) {
      std::printf("%s: given up\n", title.c_str());
      return 1;
    }
    status = recorder->step();
    if (status == levels::Recorder::Status::RESTARTED) std::printf("%s: again\n", title.c_str());
    next += std::chrono::milliseconds(16);
    std::this_thread::sleep_until(next);
  }
  const std::string replay = recorder->replayText();
  recorder.reset();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const levels::RunResult r = levels::LevelRun::play(title, text, replay);
  std::printf("%s: the recording %s\n", title.c_str(), r.describe().c_str());
  if (!r.reached()) return 1;
  // The recording was played at the fixed step: it replaces the replay kept
  // for that step alone.
  levels::Solution kept = levels::Solution::read(level.solution(root).value_or(""));
  kept.keep({{levels::Timing::fixed()}, {}, replay});
  level.writeSolution(root, kept.text());
  std::printf("%s: written to %s\n", title.c_str(), level.solutionPath(root).c_str());
  levels::LevelRun::removeSaveDir(saves);
  return 0;
}
