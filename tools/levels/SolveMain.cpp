// kestrane_solve: finds a solution of a level by playing it headless and
// writes it with the tests (tests/data/solutions/<title>.txt).
//
//   kestrane_solve "The Floating Isles"      solve one level (more titles may follow)
//   kestrane_solve --missing                 every level file without a solution
//   kestrane_solve --verify [titles]         replay the kept solutions
//   --trace                                  with --verify: the hero's place in every frame
//   --replay FILE                            with --verify: play that replay instead
//   --root DIR                               the repository (default: the source tree)
//   --seed N, --budget N, --window N         search settings (see levels::Solver)

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "gx/GxObject.h"
#include "gx/util/GxPoint.h"
#include "levels/LevelCheck.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/Solver.h"
#include "runtime/Num.h"

namespace {

namespace fs = std::filesystem;
using levels::LevelFile;

struct Args {
  fs::path root = KESTRANE_SOURCE_DIR;
  bool missing = false;
  bool verify = false;
  bool trace = false;
  fs::path replay;
  levels::Solver::Options solver;
  std::vector<std::string> titles;
};

bool parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--missing") {
      args.missing = true;
    } else if (a == "--verify") {
      args.verify = true;
    } else if (a == "--trace") {
      args.trace = true;
    } else if (a == "--replay" && hasValue) {
      args.replay = argv[++i];
    } else if (a == "--root" && hasValue) {
      args.root = argv[++i];
    } else if (a == "--seed" && hasValue) {
      args.solver.seed = gx::parseDecimalIntPrefix(argv[++i]);
    } else if (a == "--budget" && hasValue) {
      args.solver.budget = gx::parseDecimalIntPrefix(argv[++i]);
    } else if (a == "--window" && hasValue) {
      args.solver.window = gx::parseDecimalIntPrefix(argv[++i]);
    } else if (!a.empty() && a[0] == '-') {
      return false;
    } else {
      args.titles.push_back(a);
    }
  }
  return args.missing || args.verify || !args.titles.empty();
}

std::string seconds(double s) {
  return gx::formatFloat(std::round(s * 1000) / 1000);
}

bool verify(const Args& args, const LevelFile& level) {
  std::optional<std::string> replay = level.solution(args.root);
  if (!args.replay.empty()) {
    std::ifstream in(args.replay, std::ios::binary);
    replay = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!replay) {
    std::printf("%s: no solution\n", level.title.c_str());
    return false;
  }
  levels::LevelRun::Watch watch;
  if (args.trace)
    watch = [](int frame, const gx::GxObject& hero) {
      std::printf("%d: x %s y %s vx %s vy %s%s\n", frame, gx::formatFloat(hero.x).c_str(),
                  gx::formatFloat(hero.y).c_str(), gx::formatFloat(hero.velocity->x).c_str(),
                  gx::formatFloat(hero.velocity->y).c_str(),
                  hero.isTouching(gx::GxObject::DOWN) ? " on the ground" : "");
    };
  const levels::RunResult r =
      levels::LevelRun::play(level.title, level.text(), *replay, 0, 0, watch);
  std::printf("%s: %s%s\n", level.title.c_str(), r.describe().c_str(),
              r.inTime() ? "" : " (no proof)");
  return r.inTime();
}

bool solve(const Args& args, const LevelFile& level) {
  const std::string text = level.text();
  if (text.empty()) {
    std::printf("%s: %s\n", level.title.c_str(), level.whyNoText().c_str());
    return false;
  }
  for (const std::string& problem : levels::LevelCheck::problems(level.title, text))
    std::printf("%s: %s\n", level.title.c_str(), problem.c_str());
  levels::Solver::Options options = args.solver;
  options.log = [&](const std::string& line) {
    std::printf("%s: %s\n", level.title.c_str(), line.c_str());
    std::fflush(stdout);
  };
  levels::Solver solver(level.title, text, options);
  const auto plan = solver.solve();
  const levels::RunResult& best = solver.best();
  if (!plan) {
    // The best try is kept for a look with --verify --trace --replay.
    const fs::path tried = fs::temp_directory_path() / (level.title + ".best.txt");
    std::ofstream(tried, std::ios::binary) << solver.replayOf(solver.bestPlan());
    std::printf("%s: no solution after %d plays; best: %s, %s (its replay: %s)\n",
                level.title.c_str(), solver.plays(), best.describe().c_str(),
                best.exitDistance().c_str(), tried.c_str());
    return false;
  }
  level.writeSolution(args.root, solver.replayOf(*plan));
  std::printf("%s: solved in %d plays: exit reached after %s s (limit %s s); written to %s\n",
              level.title.c_str(), solver.plays(), seconds(best.seconds).c_str(),
              seconds(best.limit).c_str(), level.solutionPath(args.root).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C and kill end the program: the window layer would otherwise turn
  // them into a quit request that nothing here reads between plays.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  Args args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: kestrane_solve [--root DIR] [--seed N] [--budget N] [--window N]\n"
                 "                      (TITLE... | --missing | --verify [TITLE...])\n");
    return 2;
  }
  args.root = fs::absolute(args.root);
  if (!args.replay.empty()) args.replay = fs::absolute(args.replay);
  // The game finds its assets beside the program; saves go to a folder of
  // their own, never the player's.
  const std::string saves = levels::LevelRun::programSaveDir("kestrane-solve");
  fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  levels::LevelRun::prepareProgram(saves);

  std::vector<LevelFile> todo;
  for (const std::string& title : args.titles) todo.push_back(LevelFile::named(args.root, title));
  if (todo.empty())
    for (const LevelFile& level : LevelFile::all(args.root))
      if (args.verify || !level.solution(args.root)) todo.push_back(level);
  bool ok = true;
  for (const LevelFile& level : todo)
    ok = (args.verify ? verify(args, level) : solve(args, level)) && ok;
  levels::LevelRun::removeSaveDir(saves);
  return ok ? 0 : 1;
}
