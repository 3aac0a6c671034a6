/*
 * Converts a level's solution between its file text and a list of entries, and picks or replaces
 * entries by timing. read() goes line by line: a line starting with a letter is a header, anything
 * else belongs to the current entry's replay. The order of entries matters, since lookups take the
 * first match and bestFor() falls back to the front one.
 */
#include "levels/Solution.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "runtime/Num.h"

namespace levels {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// At most eight digits, so the largest value, 99999999, still fits an int; signs are refused.
bool isWhole(const std::string& word) {
  return !word.empty() && word.size() < 9 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Solution::Window> windowOf(const std::vector<std::string>& w) {
  if (w.size() != 5 || (w[1] != "jump" && w[1] != "stop")) return std::nullopt;
  if (!isWhole(w[2]) || !isWhole(w[3]) || !isWhole(w[4])) return std::nullopt;
  return Solution::Window{w[1], gx::parseDecimalIntPrefix(w[2]), gx::parseDecimalIntPrefix(w[3]),
                          gx::parseDecimalIntPrefix(w[4])};
}

}  // namespace

bool Solution::Entry::winsUnder(const Timing& timing) const {
  return std::find(timings.begin(), timings.end(), timing) != timings.end();
}

std::optional<Solution::Window> Solution::Entry::tightest() const {
  // On a tie the first window wins. Of "jump 90 3 5" (3+1+5 = 9 frames) and "stop 175 0 2" (3
  // frames) the stop is returned.
  const auto it =
      std::min_element(windows.begin(), windows.end(),
                       [](const Window& a, const Window& b) { return a.frames() < b.frames(); });
  if (it == windows.end()) return std::nullopt;
  return *it;
}

Solution Solution::read(const std::string& text) {
  Solution s;
  Entry entry;
  bool inReplay = false;
  bool any = false;
  // Closes the current entry, if one was begun, and resets the state for the next; the first
  // timing line therefore adds no empty entry.
  const auto finish = [&] {
    if (any) s.entries.push_back(std::move(entry));
    entry = Entry();
    inReplay = false;
    any = false;
  };
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = words(line);
    const bool header = !w.empty() && std::isalpha(static_cast<unsigned char>(w[0][0]));
    // A blank line counts as replay text too, so it can begin an entry.
    if (!header) {
      // A file that starts with its replay holds one for the fixed step.
      if (!any) entry.timings.push_back(Timing::fixed());
      any = inReplay = true;
      entry.replay += line + "\n";
    } else if (w[0] == "timing") {
      finish();
      any = true;
      for (std::size_t i = 1; i < w.size(); ++i) {
        if (const auto timing = Timing::named(w[i]))
          entry.timings.push_back(*timing);
        else
          s.problems.push_back("\"" + w[i] + "\" is no timing");
      }
    } else if (w[0] == "window" && any && !inReplay && windowOf(w)) {
      entry.windows.push_back(*windowOf(w));
    } else {
      s.problems.push_back("unreadable line \"" + line + "\"");
    }
  }
  finish();
  return s;
}

std::string Solution::text() const {
  std::string out;
  for (const Entry& e : entries) {
    out += "timing";
    for (const Timing& t : e.timings) out += " " + t.name();
    out += "\n";
    for (const Window& w : e.windows)
      out += "window " + w.key + " " + std::to_string(w.frame) + " " + std::to_string(w.early) +
             " " + std::to_string(w.late) + "\n";
    // The replay must end in a newline, or the next entry's header would join its last line.
    out += e.replay;
  }
  return out;
}

const Solution::Entry* Solution::forTiming(const Timing& timing) const {
  for (const Entry& e : entries)
    if (e.winsUnder(timing)) return &e;
  return nullptr;
}

const Solution::Entry* Solution::bestFor(const Timing& timing) const {
  if (const Entry* entry = forTiming(timing)) return entry;
  if (const Entry* entry = forTiming(Timing::display60())) return entry;
  return entries.empty() ? nullptr : &entries.front();
}

void Solution::keep(Entry entry) {
  // Timings are taken from the old entries before the new one is inserted, which would otherwise
  // lose its own. If an entry names 16 and 16/17/17 and the new one names 16, the old keeps
  // 16/17/17 and moves behind the new.
  for (Entry& e : entries)
    std::erase_if(e.timings, [&](const Timing& t) { return entry.winsUnder(t); });
  std::erase_if(entries, [](const Entry& e) { return e.timings.empty(); });
  entries.insert(entries.begin(), std::move(entry));
}

}  // namespace levels
