#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levels {

// A level drawn whole by the game's own renderer, headless: the play state
// built in a window the size of the map, the camera over the whole map, one
// frame drawn and read back.
class LevelPicture {
 public:
  struct Facts {
    int widthInTiles = 0;
    int heightInTiles = 0;
    // Object names of the level file and how often each occurs.
    std::map<std::string, int> objects;
    // The map's flags ("rain", "darkness", ...) and the kinds of tile it
    // uses beyond plain ground ("castle tiles", "lava tiles", ...).
    std::vector<std::string> look;
  };
  // Writes the picture as PNG; false (nothing written) when the level cannot
  // be built. See LevelSession for what it needs.
  static bool write(const std::string& title, const std::string& levelText,
                    const std::filesystem::path& png);
  static Facts factsOf(const std::string& levelText);
};

}  // namespace levels
