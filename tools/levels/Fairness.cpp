/*
 * Turns a level's title and story place into a demand, then lists in sentences where a solution's
 * windows or the time limit fall short of it. The place that storyPlace() counts is what of()
 * sorts into a demand, and problems() measures against that demand.
 */
#include "levels/Fairness.h"

#include <algorithm>
#include <cmath>

#include "runtime/Num.h"

namespace levels {

namespace {

const std::string CHALLENGE = "Death Challenge #";

std::string number(double v) {
  return gx::formatFloat(std::round(v * 100) / 100);
}

}  // namespace

// The title is tested first, so a challenge gets its own demand whatever its place. Places 1 to 32
// ask for 4 frames, 33 to 64 for 3.
std::optional<Fairness::Demand> Fairness::of(const std::string& title, int storyPlace) {
  if (title.rfind(CHALLENGE, 0) == 0) return Demand{2, 1.15};
  if (storyPlace >= 1 && storyPlace <= STORY_LEVELS / 2) return Demand{4, 1.3};
  if (storyPlace > STORY_LEVELS / 2 && storyPlace <= STORY_LEVELS) return Demand{3, 1.3};
  return std::nullopt;
}

int Fairness::storyPlace(const std::vector<std::string>& order, const std::string& title) {
  // The clamp keeps the search inside an order shorter than the story.
  const auto story = order.begin() + std::min<std::ptrdiff_t>(STORY_LEVELS, std::ssize(order));
  const auto it = std::find(order.begin(), story, title);
  return it == story ? 0 : static_cast<int>(it - order.begin()) + 1;
}

std::vector<std::string> Fairness::problems(const Demand& demand, const Solution::Entry& entry,
                                            double seconds, double limit) {
  std::vector<std::string> out;
  if (entry.windows.empty()) out.push_back("its solution's windows were never measured");
  for (const Solution::Window& w : entry.windows) {
    if (w.frames() < demand.window)
      out.push_back("the " + w.key + " at frame " + std::to_string(w.frame) + " has a window of " +
                    std::to_string(w.frames()) + " frames, under " + std::to_string(demand.window));
  }
  // At a margin of 1.3, a 20 s solution fails with a 25 s limit and passes with 27 s.
  if (limit < demand.margin * seconds)
    out.push_back("its time limit of " + number(limit) + " s is under " + number(demand.margin) +
                  " times the solution's " + number(seconds) + " s");
  return out;
}

}  // namespace levels
