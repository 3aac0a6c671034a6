// kestrane_levelpics: a picture of every level file (docs/levels/<title>.png)
// and the table of levels (docs/levels.md): size, objects, time limit and
// the time of the kept solution.
//
//   kestrane_levelpics [--root DIR] [--table-only]
//
// --table-only writes the table and leaves the pictures as they are.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "levels/Fairness.h"
#include "levels/LevelFile.h"
#include "levels/LevelPicture.h"
#include "levels/LevelRun.h"
#include "levels/Solution.h"
#include "levels/Timing.h"
#include "levels/Trend.h"
#include "runtime/Num.h"

namespace {

namespace fs = std::filesystem;
using levels::LevelFile;

// Rounds to hundredths: 12.3456 becomes 12.35.
std::string seconds(double s) {
  return gx::formatFloat(std::round(s * 100) / 100) + " s";
}

// Level files in the order of the level list, then those the list lacks.
std::vector<LevelFile> inOrder(const fs::path& root) {
  // Each title of the order takes its file out of this list. A title listed twice therefore gives
  // one entry, a title without a file gives none, and what remains keeps the sorting by title from
  // all().
  std::vector<LevelFile> files = LevelFile::all(root);
  std::vector<LevelFile> out;
  for (const std::string& title : LevelFile::order(root))
    for (auto it = files.begin(); it != files.end(); ++it)
      if (it->title == title) {
        out.push_back(*it);
        // Erasing invalidates the iterator, so the loop has to be left at once.
        files.erase(it);
        break;
      }
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

// How a play came out, for the table: the time when it won in time.
std::string outcome(const levels::RunResult& r) {
  // Reaching the exit too late also counts as a failure here, and the description then shows the
  // time against the limit.
  return r.inTime() ? seconds(r.seconds) : "fails: " + r.describe();
}

// One line of the table, with the window kept as a number so that main() can work out the trend
// over the story.
struct Row {
  std::string text;
  // The narrowest window of the solution's inputs in frames; none when
  // not measured.
  std::optional<int> tightest;
};

Row row(const fs::path& root, const LevelFile& level) {
  const std::string text = level.text();
  const levels::LevelPicture::Facts facts = levels::LevelPicture::factsOf(text);
  std::string objects;
  // The map is sorted by name, so the objects come out alphabetically. A name found three times
  // gets " x3"; a single one stands bare.
  for (const auto& [name, count] : facts.objects)
    objects +=
        (objects.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
  for (const std::string& look : facts.look) objects += "; " + look;
  // These stand in the table when the solution has no entries. The time limit is among them
  // because it is learned from a play, not from the file's facts.
  std::string limit = "-", solved = "no solution", window = "-", fast = "-", slow = "-";
  std::optional<int> tightest;
  const levels::Solution solution = levels::Solution::read(level.solution(root).value_or(""));
  if (!solution.entries.empty()) {
    solved.clear();
    // The results are joined with " / " in the order of proven(), which has to agree with the "16
    // ms / 60 Hz" in the column's heading.
    for (const levels::Timing& timing : levels::Timing::proven()) {
      const auto* entry = solution.forTiming(timing);
      const levels::RunResult r =
          entry ? levels::LevelRun::play(timing, level.title, text, entry->replay)
                : levels::RunResult();
      // The empty result used for a timing without an entry has a limit of 0, so it cannot
      // overwrite a limit found by another play.
      if (r.limit > 0) limit = seconds(r.limit);
      solved += (solved.empty() ? "" : " / ") + (entry ? outcome(r) : "none");
    }
    tightest = levels::Trend::tightest(solution);
    if (tightest) window = std::to_string(*tightest);
    // Plays the solution's best entry for a display that is not among the proven columns. "late"
    // means the exit was reached without winning in time, which includes a wizard whose ending
    // never opened.
    const auto at = [&](const levels::Timing& timing) {
      const auto* entry = solution.bestFor(timing);
      const levels::RunResult r = levels::LevelRun::play(timing, level.title, text, entry->replay);
      return r.inTime() ? "wins" : r.reached() ? "late" : "no win";
    };
    fast = at(levels::Timing::display144());
    slow = at(levels::Timing::display30());
  }
  const std::string png = "levels/" + level.title + ".png";
  // The cells must match the nine columns of the heading in main(). The picture's path is relative
  // to docs/levels.md, and the angle brackets keep a title with spaces from breaking the Markdown
  // link.
  return {"| " + level.title + " | " + std::to_string(facts.widthInTiles) + " x " +
              std::to_string(facts.heightInTiles) + " | " + objects + " | " + limit + " | " +
              solved + " | " + window + " | " + fast + " | " + slow + " | ![" + level.title +
              "](<" + png + ">) |\n",
          tightest};
}

// The story's trend: the tightest window against the level's place.
std::string storyTrend(const std::vector<std::optional<int>>& story) {
  const auto measured = std::count_if(story.begin(), story.end(),
                                      [](const std::optional<int>& w) { return w.has_value(); });
  // A correlation needs at least two points; with fewer the page leaves the paragraph out.
  if (measured < 2) return "";
  // The whole list is passed, gaps included, so that a measured level keeps its true place in the
  // story.
  const double rho = levels::Trend::alongOrder(story);
  return "Over the " + std::to_string(measured) +
         " story levels whose windows are measured, Spearman's rank correlation of the tightest "
         "window against the level's place in the story is " +
         gx::formatFloat(std::round(rho * 100) / 100) +
         " (negative: the timing asked narrows as the story goes on).\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C and kill end the program: the window layer would otherwise turn
  // them into a quit request that nothing here reads between plays.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  fs::path root = KESTRANE_SOURCE_DIR;
  bool pictures = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A "--root" with nothing after it fails this test and ends in the usage message.
    if (a == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (a == "--table-only") {
      pictures = false;
    } else {
      std::fprintf(stderr, "usage: kestrane_levelpics [--root DIR] [--table-only]\n");
      return 2;
    }
  }
  // Must come before the change of working folder below, or a relative root would be looked up
  // beside the executable.
  root = fs::absolute(root);
  const std::string saves = levels::LevelRun::programSaveDir("kestrane-levelpics");
  // The game loads its assets from the working folder, so the program moves to the folder of its
  // own executable, wherever it was started. On Linux /proc/self/exe links to that executable.
  fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  levels::LevelRun::prepareProgram(saves);

  std::string table =
      "| Title | Size | Objects; look | Time limit | Solution (16 ms / 60 Hz) | Tightest window "
      "| 144 Hz | 30 Hz | Picture |\n|---|---|---|---|---|---|---|---|---|\n";
  bool ok = true;
  // An order file shorter than the story lowers the count, so that levels outside the order are
  // not taken for story levels.
  const std::size_t storyLength =
      std::min<std::size_t>(levels::Fairness::STORY_LEVELS, LevelFile::order(root).size());
  std::vector<std::optional<int>> story;
  for (const LevelFile& level : inOrder(root)) {
    const fs::path png = root / "docs" / "levels" / (level.title + ".png");
    // With --table-only the test stops at its first half: no picture is drawn and the level counts
    // as done.
    const bool drawn = !pictures || levels::LevelPicture::write(level.title, level.text(), png);
    std::printf("%s: %s\n", level.title.c_str(), drawn ? png.c_str() : "cannot be built");
    // A level that cannot be drawn still gets its row and the rest go on; the failure shows in the
    // exit code.
    ok = ok && drawn;
    const Row r = row(root, level);
    // inOrder() puts the listed levels first, so the first rows are the story's, provided each of
    // its titles has a file. A level without a measured window still takes its place, as none.
    if (story.size() < storyLength) story.push_back(r.tightest);
    table += r.text;
  }
  // Put together after the loop because the trend needs the windows of the whole story.
  const std::string head =
      "# Levels\n\nEvery level file, in the order of the level list, drawn by the game's own "
      "renderer (`kestrane_levelpics` makes this page; see the README). Size in tiles of 16 "
      "pixels. The solution's times are those of the replays kept in `tests/data/solutions/`, "
      "played at the engine's fixed step of 16 ms and with a 60 Hz display's steps (16, 17, "
      "17 ms), as the game runs. The tightest window is the narrowest of the solution's inputs "
      "in frames: the frames in which that jump or stop may come and the level still be won "
      "(the later inputs carried along by as many frames or kept, the next one re-timed by up "
      "to 6 frames), as `kestrane_solve --windows` measured "
      "it, at most 21. The last columns say whether the solution also wins with the steps of "
      "a 144 Hz (7, 7, 6 ms) and a 30 Hz (33, 33, 34 ms) display; a level that cannot be won "
      "at 30 Hz is noted there, not failed.\n\n" +
      storyTrend(story);
  // The temporary stream is closed at the end of this statement, so the page is written out before
  // the program returns.
  std::ofstream(root / "docs" / "levels.md", std::ios::binary) << head + table;
  levels::LevelRun::removeSaveDir(saves);
  // Exit codes are 0 for success, 1 when a picture could not be drawn and 2, above, for wrong
  // arguments.
  return ok ? 0 : 1;
}
