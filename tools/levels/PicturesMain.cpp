// kestrane_levelpics: a picture of every level file (docs/levels/<title>.png)
// and the table of levels (docs/levels.md): size, objects, time limit and
// the time of the kept solution.
//
//   kestrane_levelpics [--root DIR]

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "levels/LevelFile.h"
#include "levels/LevelPicture.h"
#include "levels/LevelRun.h"
#include "runtime/Num.h"

namespace {

namespace fs = std::filesystem;
using levels::LevelFile;

std::string seconds(double s) {
  return gx::formatFloat(std::round(s * 100) / 100) + " s";
}

// Level files in the order of the level list, then those the list lacks.
std::vector<LevelFile> inOrder(const fs::path& root) {
  std::vector<LevelFile> files = LevelFile::all(root);
  std::vector<LevelFile> out;
  for (const std::string& title : LevelFile::order(root))
    for (auto it = files.begin(); it != files.end(); ++it)
      if (it->title == title) {
        out.push_back(*it);
        files.erase(it);
        break;
      }
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

std::string row(const fs::path& root, const LevelFile& level) {
  const std::string text = level.text();
  const levels::LevelPicture::Facts facts = levels::LevelPicture::factsOf(text);
  std::string objects;
  for (const auto& [name, count] : facts.objects)
    objects +=
        (objects.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
  for (const std::string& look : facts.look) objects += "; " + look;
  std::string limit = "-", solved = "no solution";
  if (const auto replay = level.solution(root)) {
    const levels::RunResult r = levels::LevelRun::play(level.title, text, *replay);
    limit = seconds(r.limit);
    solved = r.inTime() ? seconds(r.seconds) : "fails: " + r.describe();
  }
  const std::string png = "levels/" + level.title + ".png";
  return "| " + level.title + " | " + std::to_string(facts.widthInTiles) + " x " +
         std::to_string(facts.heightInTiles) + " | " + objects + " | " + limit + " | " + solved +
         " | ![" + level.title + "](<" + png + ">) |\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C and kill end the program: the window layer would otherwise turn
  // them into a quit request that nothing here reads between plays.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  fs::path root = KESTRANE_SOURCE_DIR;
  if (argc == 3 && std::string(argv[1]) == "--root") {
    root = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: kestrane_levelpics [--root DIR]\n");
    return 2;
  }
  root = fs::absolute(root);
  const std::string saves = levels::LevelRun::programSaveDir("kestrane-levelpics");
  fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  levels::LevelRun::prepareProgram(saves);

  std::string table =
      "# Levels\n\nEvery level file, in the order of the level list, drawn by the game's own "
      "renderer (`kestrane_levelpics` makes this page; see the README). Size in tiles of 16 "
      "pixels; the solution's time is that of the replay kept in `tests/data/solutions/`.\n\n"
      "| Title | Size | Objects; look | Time limit | Solution | Picture "
      "|\n|---|---|---|---|---|---|\n";
  bool ok = true;
  for (const LevelFile& level : inOrder(root)) {
    const fs::path png = root / "docs" / "levels" / (level.title + ".png");
    const bool drawn = levels::LevelPicture::write(level.title, level.text(), png);
    std::printf("%s: %s\n", level.title.c_str(), drawn ? png.c_str() : "cannot be built");
    ok = ok && drawn;
    table += row(root, level);
  }
  std::ofstream(root / "docs" / "levels.md", std::ios::binary) << table;
  levels::LevelRun::removeSaveDir(saves);
  return ok ? 0 : 1;
}
