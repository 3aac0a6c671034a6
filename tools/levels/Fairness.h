#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/Solution.h"

namespace levels {

// What a level may ask of a player, by its place in the game: how narrow
// the window of any input of its solution may be (the frames in which that
// jump or stop may fall and the level still be won), and how much longer
// than the solution its time limit must be. The first half of the story
// asks least, the death challenges most; levels outside the story and the
// challenges (tests, menus) ask nothing.
class Fairness {
 public:
  struct Demand {
    int window = 0;
    double margin = 0;
  };
  static constexpr int STORY_LEVELS = 64;
  // storyPlace counts from 1 in the story's order, 0 outside it.
  static std::optional<Demand> of(const std::string& title, int storyPlace);
  // The title's place in the story: its place in the level order when it is
  // among the first STORY_LEVELS, else 0.
  static int storyPlace(const std::vector<std::string>& order, const std::string& title);
  // What the kept replay falls short of, as sentences; none when it is fair.
  // A replay whose windows were never measured falls short.
  static std::vector<std::string> problems(const Demand& demand, const Solution::Entry& entry,
                                           double seconds, double limit);
};

}  // namespace levels
