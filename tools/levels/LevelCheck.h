#pragma once

#include <string>
#include <utility>
#include <vector>

namespace levels {

// What is wrong with a level file, as plain sentences; none for a sound
// level. The file must load through the game's loader (which also refuses
// cells outside the tile sheet and any count of "Spawn" but one) and build in
// a play state without error; when it does not, that is the one problem
// named. It must hold an exit (or a boss, which makes one), pair its
// teleporters by colour, give a positive "time", use only the map properties
// the game reads, put its one tile layer before its one object layer, and
// draw grass tops only on top: never a grass-top tile under a solid tile.
// Runs the level in a LevelSession (see there for what it needs).
class LevelCheck {
 public:
  static std::vector<std::string> problems(const std::string& title, const std::string& text);
  // The map properties a level may carry.
  static const std::vector<std::string>& mapProperties();
  // The objects a level may hold, by their names in level files.
  static const std::vector<std::string>& inventory();
  // The objects of the inventory that no level holds once built, in the
  // inventory's order; levels are (title, text). What a level builds counts,
  // so the wizard a final skull makes is used as much as one placed.
  static std::vector<std::string> unusedObjects(
      const std::vector<std::pair<std::string, std::string>>& levels);
  // The ground tile with grass on top; the earth below it is the next one.
  static constexpr int GRASS_TOP_TILE = 5;

 private:
  static void checkFile(const std::string& text, std::vector<std::string>& out);
  // Whether the level built; its problems are added to out.
  static bool checkBuilt(const std::string& title, const std::string& text,
                         std::vector<std::string>& out);
};

}  // namespace levels
