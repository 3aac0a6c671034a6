#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levels {

// The single player's input, frame by frame: which of its keys are held in
// each played frame. It turns into the engine's replay text (the first line
// the seed, then one line per frame in which a key is down or was just let
// go) and back.
class InputPlan {
 public:
  // The single player's default keys: jump W, stop A (running right), stop D
  // (running left), restart S.
  enum Key : std::uint8_t { JUMP = 1, STOP = 2, STOP_RIGHT = 4, RESTART = 8 };

  // Holds the keys from frame `from` for `count` frames.
  void hold(int from, int count, std::uint8_t keys);
  // A one-frame press of jump.
  void tapJump(int frame) { hold(frame, 1, JUMP); }
  // The keys held in a frame (none past the end).
  std::uint8_t at(int frame) const;
  // Drops every frame from `frame` on.
  void cut(int frame);
  int length() const { return static_cast<int>(frames_.size()); }
  bool operator==(const InputPlan&) const = default;

  std::string toReplay(std::int32_t seed) const;
  // The keys of a replay text; keys other than the four are left out.
  static InputPlan fromReplay(const std::string& text);
  // The seed line of a replay text.
  static std::int32_t seedOf(const std::string& text);

 private:
  std::vector<std::uint8_t> frames_;
};

}  // namespace levels
