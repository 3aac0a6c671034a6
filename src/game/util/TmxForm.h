#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game::util {

// Checks of a level file's form that the level loader makes before it reads
// anything: what the game cannot read right (another orientation or tile
// size, a map without the forest tileset, layers inside group layers, cells
// that are no tile of the forest sheet, a background colour that is no
// colour) is refused with a message that names the obstacle and where it is.
// Column and row numbers count from 0, as the editor shows them.
class TmxForm {
 public:
  TmxForm() = delete;

  // Pixels of a side of a tile, in the map and in the forest sheet.
  static constexpr std::int32_t TILE_SIZE = 16;
  // Tile values of the forest sheet run from 0 to LAST_TILE.
  static constexpr std::int32_t LAST_TILE = 29;
  // The editor keeps a cell's flips and rotations in these top bits.
  static constexpr std::uint32_t FLIP_BITS = 0xF0000000u;

  // The map is orthogonal with 16 x 16 tiles (an attribute left out counts
  // as the editor's default).
  static void checkMap(const pugi::xml_node& map);
  // The firstgid of the map's forest tileset (named "forest", or kept in a
  // file "forest.tsx"); 1 for a map that declares no tileset at all.
  static std::int32_t forestFirstGid(const pugi::xml_node& map);
  // No tile or object layer lies inside a group layer, where the loader
  // would not see it.
  static void checkGroups(const pugi::xml_node& map);
  // Every cell of CSV tile data is 0 (none) or a forest tile, written as a
  // plain decimal number with white space around it at most. The cell count
  // must already match the layer's size.
  static void checkCells(std::string_view csv, std::int32_t width, std::int32_t firstGid,
                         const std::string& layer);
  // "#rrggbb" or "#aarrggbb", as the editor writes a colour.
  static bool isColor(std::string_view text);
  // The background colour's text, checked; the message of a missing one
  // says where the editor sets it.
  static std::string_view backgroundColor(const pugi::xml_node& map);
  // How a message names an object: its id and name when it has both, else
  // what it has and its line in the file (text is the file's text).
  static std::string objectLabel(const pugi::xml_node& object, std::string_view text);
};

}  // namespace game::util
