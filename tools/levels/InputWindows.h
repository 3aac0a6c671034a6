#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/InputPlan.h"
#include "levels/Solution.h"
#include "levels/Timing.h"

namespace levels {

// How exact a solution asks its player to be: for each input (a press of
// jump, a hold of stop), the frames by which it may come earlier or later
// and the play still wins under every timing, the later inputs kept where
// they were or carried along by as many frames (up to RETIME), and the next
// one re-timed by up to RETIME frames either way when that rescues the play
// (a player who jumps late lands late, and times the next jump from there). Measured by
// playing the level headless (LevelRun), up to `reach` frames each way.
class InputWindows {
 public:
  static constexpr int RETIME = 6;

  struct Options {
    std::vector<Timing> timings = Timing::proven();
    std::int32_t seed = 1;
    // Frames tried each way; a window is never reported wider.
    int reach = 10;
    std::function<void(const std::string&)> log;
  };
  // One input of a plan: a run of frames that hold the same key.
  struct Input {
    std::uint8_t key = 0;
    int frame = 0;
    int length = 0;
  };

  InputWindows(std::string title, std::string levelText, Options options);

  // Whether the plan wins under every timing.
  bool wins(const InputPlan& plan);
  // The windows of a winning plan's inputs, in order.
  std::vector<Solution::Window> measure(const InputPlan& plan);
  // Whether the written window of one input of a winning plan still holds:
  // the input moved to every frame of it wins, the next input re-timed as
  // measure() allows. False when the plan has no input of that key there.
  bool holds(const InputPlan& plan, const Solution::Window& window);
  // The plan with each input in turn moved to the middle of its window,
  // where it leaves the player most room; a move that would lose is not
  // made.
  InputPlan centred(const InputPlan& plan);
  int plays() const { return plays_; }

  static std::vector<Input> inputsOf(const InputPlan& plan);
  // The plan of those inputs with input `index` moved by `shift` frames (earlier when
  // negative); none past the plan's start.
  static InputPlan moved(const std::vector<Input>& inputs, std::size_t index, int shift);
  // The plan with input `index` and every later one moved by `shift` frames.
  static InputPlan carried(const std::vector<Input>& inputs, std::size_t index, int shift);

 private:
  // Whether the plan with input `index` moved by `shift` still wins, the
  // later inputs carried or the next re-timed when needed.
  bool winsMoved(const std::vector<Input>& inputs, std::size_t index, int shift);
  // Frames the input may move in the direction of `sign` (+1 later, -1
  // earlier) and still win, up to the reach.
  int room(const std::vector<Input>& inputs, std::size_t index, int sign);

  std::string title_;
  std::string text_;
  Options options_;
  int plays_ = 0;
};

}  // namespace levels
