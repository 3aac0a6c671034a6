/*
 * Finds level files, the level order and recorded solutions under a root folder, and reads and
 * writes their text. Paths are built from titles without looking at the disk, so a LevelFile may
 * name a file that does not exist. Reading goes through readFile, whose empty optional lets
 * solution() tell a missing file from an empty one, while text() and order() treat both as empty
 * text.
 */
#include "levels/LevelFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace levels {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string trim(const std::string& s) {
  // Codes 9 to 13 run from tab to carriage return, so the end of a CRLF line is trimmed too.
  const auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
  std::size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  // For a string of blanks b has reached e, which gives an empty string.
  return s.substr(b, e - b);
}

}  // namespace

std::vector<LevelFile> LevelFile::all(const fs::path& root) {
  std::vector<LevelFile> files;
  const fs::path dir = root / "assets" / "data";
  if (!fs::is_directory(dir)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".tmx")
      files.push_back({entry.path().stem().string(), entry.path()});
  // A directory iterator promises no order, so the sort keeps the result the same from run to run.
  std::sort(files.begin(), files.end(),
            [](const LevelFile& a, const LevelFile& b) { return a.title < b.title; });
  return files;
}

LevelFile LevelFile::named(const fs::path& root, const std::string& title) {
  return {title, root / "assets" / "data" / (title + ".tmx")};
}

std::vector<std::string> LevelFile::order(const fs::path& root) {
  std::vector<std::string> titles;
  std::istringstream in(readFile(root / "assets" / "order.txt").value_or(""));
  // A blank line stays in the list as an empty title.
  for (std::string line; std::getline(in, line);) titles.push_back(trim(line));
  return titles;
}

const std::vector<std::string>& LevelFile::others() {
  static const std::vector<std::string> titles = {
      "DarknessTest", "MultiMenu", "Rematch",  "TestBooster", "TestDarkness",
      "TestIce",      "TestRain",  "TestSnow", "TestWizard",  "TestWizardReverse"};
  return titles;
}

std::vector<std::string> LevelFile::carried(const fs::path& root) {
  std::vector<std::string> titles = order(root);
  titles.insert(titles.end(), others().begin(), others().end());
  return titles;
}

std::string LevelFile::text() const {
  return readFile(path).value_or("");
}

std::string LevelFile::whyNoText() const {
  // With an error code exists() does not throw; a path that cannot be examined is reported as
  // having no file.
  std::error_code error;
  if (!fs::exists(path, error)) return "no level file at " + path.string();
  return "the level file at " + path.string() + " is empty";
}

fs::path LevelFile::solutionPath(const fs::path& root) const {
  return root / "tests" / "data" / "solutions" / (title + ".txt");
}

std::optional<std::string> LevelFile::solution(const fs::path& root) const {
  return readFile(solutionPath(root));
}

void LevelFile::writeSolution(const fs::path& root, const std::string& replay) const {
  const fs::path to = solutionPath(root);
  // Opening a stream for writing creates no folders, so they must exist first.
  fs::create_directories(to.parent_path());
  std::ofstream(to, std::ios::binary) << replay;
}

}  // namespace levels
