#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levels {

// One level file of the game ("assets/data/" + title + ".tmx") and where its
// recorded solution is kept with the tests ("tests/data/solutions/" + title
// + ".txt"), both under the repository's root.
struct LevelFile {
  std::string title;
  std::filesystem::path path;

  // Every level file under the root, by title.
  static std::vector<LevelFile> all(const std::filesystem::path& root);
  // The level of that title under the root (the file need not exist).
  static LevelFile named(const std::filesystem::path& root, const std::string& title);
  // The level order's titles ("assets/order.txt", one a line, trimmed).
  static std::vector<std::string> order(const std::filesystem::path& root);
  // The level files the game carries besides those of the level order: the
  // test levels and the levels the menus build on.
  static const std::vector<std::string>& others();
  // Every level file the game carries: the order's titles, then the others.
  static std::vector<std::string> carried(const std::filesystem::path& root);

  // The file's text; empty when there is no file or it is empty.
  std::string text() const;
  // Why text() gave nothing: "no level file at <path>", or that the file
  // at <path> is empty.
  std::string whyNoText() const;
  std::filesystem::path solutionPath(const std::filesystem::path& root) const;
  // The recorded solution, or none when the level has none.
  std::optional<std::string> solution(const std::filesystem::path& root) const;
  void writeSolution(const std::filesystem::path& root, const std::string& replay) const;
};

}  // namespace levels
