#include "levels/InputWindows.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "levels/LevelRun.h"

namespace levels {

InputWindows::InputWindows(std::string title, std::string levelText, Options options)
    : title_(std::move(title)), text_(std::move(levelText)), options_(std::move(options)) {}

std::vector<InputWindows::Input> InputWindows::inputsOf(const InputPlan& plan) {
  std::vector<Input> inputs;
  for (std::uint8_t key : {InputPlan::JUMP, InputPlan::STOP, InputPlan::STOP_RIGHT}) {
    for (int f = 0; f < plan.length(); ++f) {
      if (!(plan.at(f) & key) || (plan.at(f - 1) & key)) continue;
      int end = f;
      while (plan.at(end) & key) ++end;
      inputs.push_back({key, f, end - f});
    }
  }
  std::stable_sort(inputs.begin(), inputs.end(),
                   [](const Input& a, const Input& b) { return a.frame < b.frame; });
  return inputs;
}

InputPlan InputWindows::moved(const std::vector<Input>& inputs, std::size_t index, int shift) {
  InputPlan out;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = inputs[i];
    out.hold(i == index ? std::max(0, in.frame + shift) : in.frame, in.length, in.key);
  }
  return out;
}

bool InputWindows::wins(const InputPlan& plan) {
  for (const Timing& timing : options_.timings) {
    ++plays_;
    if (!LevelRun::play(timing, title_, text_, plan.toReplay(options_.seed)).inTime()) return false;
  }
  return true;
}

InputPlan InputWindows::carried(const std::vector<Input>& inputs, std::size_t index, int shift) {
  InputPlan out;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = inputs[i];
    out.hold(i >= index ? std::max(0, in.frame + shift) : in.frame, in.length, in.key);
  }
  return out;
}

bool InputWindows::winsMoved(const std::vector<Input>& inputs, std::size_t index, int shift) {
  const InputPlan first = moved(inputs, index, shift);
  if (wins(first)) return true;
  if (index + 1 >= inputs.size()) return false;
  // Two ways a player follows an input that came early or late: the later
  // inputs where they were (the hero runs on at the same pace, so a jump
  // timed by place still falls on its frame), or all of them carried by the
  // same frames (he waited against a wall, and the whole rest of the run
  // comes that much sooner or later). Either way the next one may be
  // re-timed, as a player times it from where the hero lands.
  std::vector<InputPlan> bases{first};
  if (std::abs(shift) <= RETIME) {
    bases.push_back(carried(inputs, index, shift));
    if (wins(bases.back())) return true;
  }
  for (const InputPlan& base : bases) {
    const std::vector<Input> now = inputsOf(base);
    // The moved input may have merged with another: then there is no next
    // one to re-time as such.
    if (now.size() != inputs.size()) continue;
    for (int d = 1; d <= RETIME; ++d)
      for (int sign : {1, -1})
        if (wins(moved(now, index + 1, sign * d))) return true;
  }
  return false;
}

int InputWindows::room(const std::vector<Input>& inputs, std::size_t index, int sign) {
  int frames = 0;
  while (frames < options_.reach) {
    const int shift = sign * (frames + 1);
    if (inputs[index].frame + shift < 0 || !winsMoved(inputs, index, shift)) break;
    ++frames;
  }
  return frames;
}

std::vector<Solution::Window> InputWindows::measure(const InputPlan& plan) {
  const std::vector<Input> inputs = inputsOf(plan);
  std::vector<Solution::Window> windows;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = inputs[i];
    Solution::Window w{in.key == InputPlan::JUMP ? "jump" : "stop", in.frame, room(inputs, i, -1),
                       room(inputs, i, +1)};
    if (options_.log)
      options_.log(w.key + " at frame " + std::to_string(w.frame) + ": " + std::to_string(w.early) +
                   " early, " + std::to_string(w.late) + " late");
    windows.push_back(w);
  }
  return windows;
}

InputPlan InputWindows::centred(const InputPlan& plan) {
  InputPlan out = plan;
  for (std::size_t i = 0;; ++i) {
    const std::vector<Input> inputs = inputsOf(out);
    if (i >= inputs.size()) break;
    const int early = room(inputs, i, -1);
    const int late = room(inputs, i, +1);
    const int shift = (late - early) / 2;
    if (shift == 0) continue;
    const InputPlan next = moved(inputs, i, shift);
    // The next input is timed for the old place; only a move that wins as
    // it stands is kept.
    if (inputsOf(next).size() == inputs.size() && wins(next)) {
      if (options_.log)
        options_.log("input at frame " + std::to_string(inputs[i].frame) + " moved by " +
                     std::to_string(shift));
      out = next;
    }
  }
  return out;
}

bool InputWindows::holds(const InputPlan& plan, const Solution::Window& window) {
  const std::vector<Input> inputs = inputsOf(plan);
  // measure() names both kinds of stop "stop".
  const bool jump = window.key == "jump";
  const auto it = std::find_if(inputs.begin(), inputs.end(), [&](const Input& in) {
    return in.frame == window.frame && (in.key == InputPlan::JUMP) == jump;
  });
  if (it == inputs.end()) return false;
  const auto index = static_cast<std::size_t>(it - inputs.begin());
  for (int shift = -window.early; shift <= window.late; ++shift)
    if (shift != 0 && !winsMoved(inputs, index, shift)) return false;
  return true;
}

}  // namespace levels
