#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/InputPlan.h"
#include "levels/LevelRun.h"
#include "levels/Timing.h"

namespace levels {

// Finds inputs that take the hero to a level's exit with no death and in
// time under each timing asked for, by playing the real game headless
// (LevelRun) again and again. The
// hero runs by itself; the search only decides when to press jump and when
// to hold stop (restart ends in a death, which no solution may hold).
//
// Depth first, from the place where a play goes wrong: the frame of the
// death, or the frame after which the hero came no nearer to the exit. It
// tries a jump in each frame of a window before that place and holds of stop
// of a few lengths (after a death also short holds of stop in the flight that
// led to it, which put the hero down on a narrow top, and after a burn on
// lava the same before the last safe footing), keeps only changes that bring the hero
// nearer to the exit, tries the best of them first, and goes back to an earlier choice when none of
// a choice's successors gets on.
class Solver {
 public:
  struct Options {
    std::int32_t seed = 1;
    // Frames before the trouble in which a change is tried.
    int window = 48;
    // Changes followed from each play, best first.
    int branches = 3;
    // Plays of the level, at most.
    int budget = 6000;
    // A play ends once the hero has come no nearer to the exit for this
    // many frames.
    int stall = 180;
    // The timings a solution must win under, all of them; a play is judged
    // by the first under which it fails.
    std::vector<Timing> timings = {Timing::fixed()};
    std::function<void(const std::string&)> log;
    // Where the search starts: its inputs are kept up to where the play
    // first goes wrong (a kept solution that wins under another timing,
    // say). None by default.
    InputPlan start;
  };

  Solver(std::string title, std::string levelText, Options options);
  Solver(std::string title, std::string levelText)
      : Solver(std::move(title), std::move(levelText), Options()) {}

  // The inputs of a solution, or none within the budget.
  std::optional<InputPlan> solve();
  // The replay text of a plan.
  std::string replayOf(const InputPlan& plan) const { return plan.toReplay(options_.seed); }
  // The best play seen (the solution's once one was found).
  const RunResult& best() const { return best_; }
  // The inputs of the best play.
  const InputPlan& bestPlan() const { return bestPlan_; }
  int plays() const { return plays_; }

 private:
  struct Candidate {
    InputPlan plan;
    RunResult result;
    int next = 0;
  };
  RunResult playOf(const InputPlan& plan);
  // One play under one timing, its frames counted in the plan's frames.
  RunResult playUnder(const Timing& timing, const InputPlan& plan) const;
  bool search(const InputPlan& plan, const RunResult& result, int from, int depth);
  std::vector<Candidate> changes(const InputPlan& plan, const RunResult& result, int from);
  // Jumps in each frame and holds of stop every few frames of the window
  // before `trouble`, leaving out the frames from `covered` on (tried
  // already); false once the search must end.
  bool tryWindow(const InputPlan& plan, int trouble, int covered, int from,
                 std::vector<Candidate>& out);
  // Plays each try and adds it to `out`; false once the search must end
  // (budget spent or a solution found).
  bool tryAll(std::vector<std::pair<InputPlan, int>>& tries, std::vector<Candidate>& out);
  static bool better(const RunResult& a, const RunResult& b);

  std::string title_;
  std::string text_;
  Options options_;
  RunResult best_;
  InputPlan bestPlan_;
  std::optional<InputPlan> found_;
  int plays_ = 0;
};

}  // namespace levels
