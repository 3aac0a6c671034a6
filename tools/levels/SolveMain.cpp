// kestrane_solve: finds a solution of a level by playing it headless and
// writes it with the tests (tests/data/solutions/<title>.txt).
//
//   kestrane_solve "The Floating Isles"      solve one level (more titles may follow)
//   kestrane_solve --missing                 every level file without a solution
//   kestrane_solve --verify [titles]         replay the kept solutions
//   --timing NAME                            the timing to solve or verify under: "16" (the
//                                            fixed step) or a display's step lengths in ms
//                                            ("16/17/17"); again for more (default: 16 and
//                                            16/17/17, the timings every solution must win)
//   --windows [titles]                       measure the window of every input of the kept
//                                            solutions and write them into their files; a
//                                            replay also comes to name the timings of
//                                            --timing (default 16 and 16/17/17) it wins under
//                                            and no other replay of its file names
//   --from-kept                              start the search from the kept solution's inputs
//                                            (those for the fixed step) instead of none
//   --quick                                  neither centre a found solution nor measure its
//                                            windows (--windows measures them later)
//   --no-centre                              keep a found solution's inputs where the search
//                                            put them (else each goes to the middle of its
//                                            window, where a player has most room)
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
#include <utility>
#include <vector>

#include "gx/GxObject.h"
#include "gx/util/GxPoint.h"
#include "levels/Fairness.h"
#include "levels/InputWindows.h"
#include "levels/LevelCheck.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/Solution.h"
#include "levels/Solver.h"
#include "levels/Timing.h"
#include "runtime/Num.h"

namespace {

namespace fs = std::filesystem;
using levels::LevelFile;

struct Args {
  fs::path root = KESTRANE_SOURCE_DIR;
  bool missing = false;
  bool verify = false;
  bool windows = false;
  bool centre = true;
  bool fromKept = false;
  bool quick = false;
  bool trace = false;
  fs::path replay;
  levels::Solver::Options solver;
  std::vector<levels::Timing> timings;
  std::vector<std::string> titles;

  const std::vector<levels::Timing>& timingsOrProven() const {
    static const std::vector<levels::Timing> proven = levels::Timing::proven();
    return timings.empty() ? proven : timings;
  }
};

bool parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--missing") {
      args.missing = true;
    } else if (a == "--verify") {
      args.verify = true;
    } else if (a == "--windows") {
      args.windows = true;
    } else if (a == "--from-kept") {
      args.fromKept = true;
    } else if (a == "--quick") {
      args.quick = true;
    } else if (a == "--no-centre") {
      args.centre = false;
    } else if (a == "--trace") {
      args.trace = true;
    } else if (a == "--replay" && hasValue) {
      args.replay = argv[++i];
    } else if (a == "--timing" && hasValue) {
      const auto timing = levels::Timing::named(argv[++i]);
      if (!timing) return false;
      args.timings.push_back(*timing);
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
  return args.missing || args.verify || args.windows || !args.titles.empty();
}

std::string seconds(double s) {
  return gx::formatFloat(std::round(s * 1000) / 1000);
}

// Whether the kept replay asks no more than the level's place allows; the
// solution test holds every level to it.
void reportFairness(const Args& args, const LevelFile& level, const levels::Solution::Entry& entry,
                    const levels::RunResult& r) {
  const int place = levels::Fairness::storyPlace(LevelFile::order(args.root), level.title);
  const auto demand = levels::Fairness::of(level.title, place);
  if (!demand) return;
  const std::vector<std::string> problems =
      levels::Fairness::problems(*demand, entry, r.seconds, r.limit);
  if (problems.empty())
    std::printf("  fair at its place (windows of %d frames or more, limit %s x the time)\n",
                demand->window, gx::formatFloat(demand->margin).c_str());
  for (const std::string& problem : problems) std::printf("  not fair: %s\n", problem.c_str());
}

bool verify(const Args& args, const LevelFile& level) {
  std::optional<std::string> text = level.solution(args.root);
  if (!args.replay.empty()) {
    std::ifstream in(args.replay, std::ios::binary);
    text = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const levels::Solution solution = levels::Solution::read(text.value_or(""));
  for (const std::string& problem : solution.problems)
    std::printf("%s: %s\n", level.title.c_str(), problem.c_str());
  levels::LevelRun::Watch watch;
  if (args.trace)
    watch = [](int frame, const gx::GxObject& hero) {
      std::printf("%d: x %s y %s vx %s vy %s%s\n", frame, gx::formatFloat(hero.x).c_str(),
                  gx::formatFloat(hero.y).c_str(), gx::formatFloat(hero.velocity->x).c_str(),
                  gx::formatFloat(hero.velocity->y).c_str(),
                  hero.isTouching(gx::GxObject::DOWN) ? " on the ground" : "");
    };
  bool ok = true;
  for (const levels::Timing& timing : args.timingsOrProven()) {
    const levels::Solution::Entry* entry = solution.bestFor(timing);
    if (!entry) {
      std::printf("%s: no solution\n", level.title.c_str());
      return false;
    }
    const levels::RunResult r =
        levels::LevelRun::play(timing, level.title, level.text(), entry->replay, 0, 0, watch);
    std::printf("%s [%s]: %s%s\n", level.title.c_str(), timing.name().c_str(), r.describe().c_str(),
                r.inTime() ? "" : " (no proof)");
    ok = r.inTime() && ok;
    if (r.inTime() && args.replay.empty()) reportFairness(args, level, *entry, r);
  }
  return ok;
}

levels::InputWindows::Options windowOptions(const LevelFile& level, const Args& args,
                                            const std::vector<levels::Timing>& timings) {
  levels::InputWindows::Options options;
  options.timings = timings;
  options.seed = args.solver.seed;
  options.log = [title = level.title](const std::string& line) {
    std::printf("%s: %s\n", title.c_str(), line.c_str());
    std::fflush(stdout);
  };
  return options;
}

std::string tightestOf(const levels::Solution::Entry& entry) {
  const auto w = entry.tightest();
  if (!w) return "not measured";
  return std::to_string(w->frames()) + " frames (" + w->key + " at frame " +
         std::to_string(w->frame) + ")";
}

// The windows of every replay a level keeps, written into its file.
bool measureWindows(const Args& args, const LevelFile& level) {
  levels::Solution solution = levels::Solution::read(level.solution(args.root).value_or(""));
  if (solution.entries.empty() || !solution.problems.empty()) {
    std::printf("%s: no readable solution\n", level.title.c_str());
    return false;
  }
  const std::string text = level.text();
  bool ok = true;
  for (levels::Solution::Entry& entry : solution.entries) {
    const levels::InputPlan plan = levels::InputPlan::fromReplay(entry.replay);
    for (const levels::Timing& timing : args.timingsOrProven()) {
      if (solution.forTiming(timing)) continue;
      levels::InputWindows claim(level.title, text, windowOptions(level, args, {timing}));
      if (claim.wins(plan)) entry.timings.push_back(timing);
    }
    levels::InputWindows windows(level.title, text, windowOptions(level, args, entry.timings));
    if (!windows.wins(plan)) {
      std::printf("%s: the replay for %s does not win\n", level.title.c_str(),
                  entry.timings.front().name().c_str());
      ok = false;
      continue;
    }
    entry.windows = windows.measure(plan);
    std::printf("%s: tightest window %s\n", level.title.c_str(), tightestOf(entry).c_str());
  }
  level.writeSolution(args.root, solution.text());
  return ok;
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
  options.timings = args.timingsOrProven();
  if (args.fromKept) {
    const levels::Solution kept = levels::Solution::read(level.solution(args.root).value_or(""));
    if (const auto* entry = kept.bestFor(levels::Timing::fixed()))
      options.start = levels::InputPlan::fromReplay(entry->replay);
  }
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
  levels::InputWindows windows(level.title, text, windowOptions(level, args, options.timings));
  const levels::InputPlan kept = args.centre && !args.quick ? windows.centred(*plan) : *plan;
  levels::Solution::Entry entry{options.timings, {}, solver.replayOf(kept)};
  if (!args.quick) entry.windows = windows.measure(kept);
  std::printf("%s: tightest window %s\n", level.title.c_str(), tightestOf(entry).c_str());
  levels::Solution solution = levels::Solution::read(level.solution(args.root).value_or(""));
  solution.keep(std::move(entry));
  level.writeSolution(args.root, solution.text());
  std::string timings;
  for (const levels::Timing& t : options.timings) timings += " " + t.name();
  std::printf("%s: solved in %d plays for%s: exit reached after %s s (limit %s s); written to %s\n",
              level.title.c_str(), solver.plays(), timings.c_str(), seconds(best.seconds).c_str(),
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
    std::fprintf(
        stderr,
        "usage: kestrane_solve [--root DIR] [--seed N] [--budget N] [--window N]\n"
        "                      [--timing NAME]...\n"
        "                      [--from-kept] [--no-centre] [--quick] (TITLE... | --missing | "
        "--verify [TITLE...]\n"
        "                      | --windows [TITLE...])\n");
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
      if (args.verify || args.windows || !level.solution(args.root)) todo.push_back(level);
  bool ok = true;
  for (const LevelFile& level : todo) {
    if (args.verify)
      ok = verify(args, level) && ok;
    else if (args.windows)
      ok = measureWindows(args, level) && ok;
    else
      ok = solve(args, level) && ok;
  }
  levels::LevelRun::removeSaveDir(saves);
  return ok ? 0 : 1;
}
