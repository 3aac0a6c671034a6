#include "levels/Solver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace levels {

namespace {

// Lengths of the stop holds tried, in frames, and every how many frames of
// the window one is tried.
constexpr int STOP_LENGTHS[] = {6, 15, 30};
constexpr int STOP_EVERY = 3;
// Braking in the air, after the last footing before a death: short holds,
// every other frame of the first part of the flight, which is when a brake
// still puts the hero down on a narrow top instead of past it.
constexpr int AIR_STOP_LENGTHS[] = {3, 8};
constexpr int AIR_STOP_EVERY = 2;
constexpr int AIR_FRAMES = 36;

// The plan up to `frame` and a hold of stop of each length from there.
template <std::size_t N>
void addStops(const InputPlan& plan, int frame, const int (&lengths)[N],
              std::vector<std::pair<InputPlan, int>>& tries) {
  for (int length : lengths) {
    InputPlan stop = plan;
    stop.cut(frame);
    stop.hold(frame, length, InputPlan::STOP);
    tries.emplace_back(stop, frame + length);
  }
}

}  // namespace

Solver::Solver(std::string title, std::string levelText, Options options)
    : title_(std::move(title)), text_(std::move(levelText)), options_(std::move(options)) {}

RunResult Solver::playUnder(const Timing& timing, const InputPlan& plan) const {
  RunResult r =
      LevelRun::play(timing, title_, text_, plan.toReplay(options_.seed), 0, options_.stall);
  r.frames = timing.frameAt(r.frames);
  r.closestFrame = timing.frameAt(r.closestFrame);
  r.groundFrame = timing.frameAt(r.groundFrame);
  r.safeGroundFrame = timing.frameAt(r.safeGroundFrame);
  return r;
}

RunResult Solver::playOf(const InputPlan& plan) {
  ++plays_;
  RunResult r;
  for (const Timing& timing : options_.timings) {
    r = playUnder(timing, plan);
    if (!r.inTime()) break;
  }
  if (better(r, best_) || plays_ == 1) {
    best_ = r;
    bestPlan_ = plan;
  }
  return r;
}

bool Solver::better(const RunResult& a, const RunResult& b) {
  if (a.inTime() != b.inTime()) return a.inTime();
  if (a.reached() != b.reached()) return a.reached();
  if (a.reached()) return a.seconds < b.seconds;
  // How far the hero got with its feet on something counts first: a jump
  // that flies further before falling has got nowhere.
  if (std::abs(a.closestFooting - b.closestFooting) >= 1)
    return a.closestFooting < b.closestFooting;
  if (std::abs(a.closest - b.closest) >= 1) return a.closest < b.closest;
  return a.frames > b.frames;
}

std::optional<InputPlan> Solver::solve() {
  const InputPlan& start = options_.start;
  const RunResult first = playOf(start);
  if (first.end == RunResult::End::NOT_BUILT) return std::nullopt;
  search(start, first, 0, 0);
  return found_;
}

std::vector<Solver::Candidate> Solver::changes(const InputPlan& plan, const RunResult& result,
                                               int from) {
  // Where it went wrong: the last footing before the death, or the last
  // frame that got nearer.
  const bool died = result.end == RunResult::End::DIED;
  const int trouble = died ? result.groundFrame + 1 : result.closestFrame + 1;
  std::vector<Candidate> out;
  if (!tryWindow(plan, trouble, trouble, from, out) || !died) return out;
  // A hero that burns on lava stands on something up to its death; the
  // mistake was made on the last safe footing before it, or in the flight
  // from there.
  const int safe = result.safeGroundFrame + 1;
  if (safe < trouble && !tryWindow(plan, safe, trouble - options_.window, from, out)) return out;
  const int airEnd = std::min(result.frames, safe + AIR_FRAMES);
  for (int t = std::max(from, safe); t < airEnd; t += AIR_STOP_EVERY) {
    std::vector<std::pair<InputPlan, int>> tries;
    addStops(plan, t, AIR_STOP_LENGTHS, tries);
    if (!tryAll(tries, out)) return out;
  }
  return out;
}

bool Solver::tryWindow(const InputPlan& plan, int trouble, int covered, int from,
                       std::vector<Candidate>& out) {
  for (int t = std::min(trouble, covered) - 1; t >= std::max(from, trouble - options_.window);
       --t) {
    std::vector<std::pair<InputPlan, int>> tries;
    InputPlan jump = plan;
    jump.cut(t);
    jump.tapJump(t);
    tries.emplace_back(jump, t + 1);
    if ((trouble - t) % STOP_EVERY == 0) addStops(plan, t, STOP_LENGTHS, tries);
    if (!tryAll(tries, out)) return false;
  }
  return true;
}

bool Solver::tryAll(std::vector<std::pair<InputPlan, int>>& tries, std::vector<Candidate>& out) {
  for (auto& [p, next] : tries) {
    if (plays_ >= options_.budget || found_) return false;
    RunResult r = playOf(p);
    if (r.inTime()) found_ = p;
    out.push_back({std::move(p), r, next});
  }
  return true;
}

bool Solver::search(const InputPlan& plan, const RunResult& result, int from, int depth) {
  if (result.inTime()) {
    found_ = plan;
    return true;
  }
  if (options_.log)
    options_.log("depth " + std::to_string(depth) + ", " + std::to_string(plays_) +
                 " plays: " + result.describe() + ", " + result.exitDistance());
  std::vector<Candidate> next = changes(plan, result, from);
  if (found_) return true;
  // Only changes that get on count; the best first.
  std::erase_if(next, [&](const Candidate& c) { return !better(c.result, result); });
  std::sort(next.begin(), next.end(),
            [](const Candidate& a, const Candidate& b) { return better(a.result, b.result); });
  if (next.size() > static_cast<std::size_t>(options_.branches))
    next.resize(static_cast<std::size_t>(options_.branches));
  for (const Candidate& c : next) {
    if (plays_ >= options_.budget) return false;
    if (search(c.plan, c.result, c.next, depth + 1)) return true;
  }
  return false;
}

}  // namespace levels
