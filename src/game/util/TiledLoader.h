#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {
class GxSprite;
}
namespace gx::tile {
class GxTilemap;
}

namespace game::util {

// Turns the text of one level file (a Tiled TMX map) into the pieces of a
// level: background colour, time limit, the level flags of the map
// properties, which kinds of tile occur, one tilemap per tile layer and one
// entity per level object. It reads only the TMX subset the levels use and
// ignores every other element and attribute.
//
// A map the game cannot read right is refused, naming what it cannot read:
// another orientation or tile size than orthogonal 16 x 16, no forest
// tileset, layers inside group layers, cells that are no forest tile (the
// editor's flipped tiles among them; the game never draws a tile flipped), a
// background colour that is no colour. Cell values count from the forest
// tileset's firstgid. Every refusal that concerns an object names it.
//
// Level text may come from outside the executable, so reading it is bounded:
// the text's size, the number of tile layers, their cells (each and all
// together) and the number of objects are limited, numbers are read by fixed
// decimal rules, and level objects can only be of the classes declared
// creatable from data, with only the fields their tables name. A file that
// would build a broken level is refused too: tile data in another form than
// CSV, a layer whose cells are not its declared size, no or several spawn
// points, a hero by its class name, a time limit that is no positive number.
// Everything is checked before anything is built. Every problem is a
// gx::Error for the caller; the loader catches nothing.
class TiledLoader : public gx::Object {
  GX_CLASS(TiledLoader, gx::Object)
 public:
  TiledLoader();
  ~TiledLoader() override;

  static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{4} << 20;
  // Cells of one tile layer, and of all the level's tile layers together.
  static constexpr std::int64_t MAX_LAYER_CELLS = std::int64_t{1} << 20;
  static constexpr std::int32_t MAX_TILE_LAYERS = 16;
  static constexpr std::int32_t MAX_OBJECTS = 4096;
  static constexpr std::int32_t TILE_SIZE = 16;
  // Tilemaps and entities lie this far down the world.
  static constexpr std::int32_t MAP_Y = 180;
  static constexpr const char* TILE_SHEET = "assets/images/forest.png";
  static constexpr const char* PLAYER_CLASS = "ent.char.qb.Quelbrand";

  // Parses the text and builds everything; the caller then reads the fields
  // and takes over the tilemaps and entities (and destroys them). On an error
  // the pieces built so far are destroyed before it goes on to the caller.
  void construct(const std::string& text);

  // One tile layer element to one tilemap, appended to tilemaps.
  void handleTileLayer(const pugi::xml_node& layer);
  // The tile values of CSV text (gid - firstGid per piece; a piece with no
  // number or a number of 0 or less is an empty cell); notes which kinds of
  // tile occur.
  std::vector<std::int32_t> CSVToArray(std::string_view csv, std::int32_t firstGid);
  // "#rrggbb" and "#aarrggbb" to opaque 0xFFrrggbb; the first character is
  // dropped unread.
  static std::int32_t convertColor(std::string_view text);
  void setCollision(gx::tile::GxTilemap* tilemap);
  // Grass, lava-range and snow caps above the ground tiles, one random pick
  // per grass candidate, left to right and top to bottom.
  void setGrassTiles(gx::tile::GxTilemap* tilemap);
  // -1 for a bare cell, else grass tuft 1 to 4.
  static std::int32_t getRandomGrassTile();
  // The value of the node's first property of that name, if any.
  static std::optional<std::string> getProperty(const pugi::xml_node& node, std::string_view name);

  // Creates the entities of one object layer in file order.
  void handleObjLayer(const pugi::xml_node& group);
  // Centres the entity on the object point, stands it on the grid row,
  // appends it to entities, writes its level properties, then sets it up.
  void finalizeEnt(const pugi::xml_node& node, const gx::Ref<gx::GxSprite>& entity, std::int32_t x,
                   std::int32_t y);
  // "true"/"false" to Bool, text beginning with a digit to Float, else the
  // text itself.
  static gx::Dynamic parseValue(const std::string& text);
  // The text is exactly one decimal digit.
  static bool isDigit(std::string_view text);
  // Clears the grass tufts where a flame pit at the object point will stand.
  void removeGrassTilesForFlamePit(std::int32_t x, std::int32_t y);

  static void registerClass();

  std::int32_t bgColor = 0;
  double time = 0;
  bool stopDisabled = false;
  bool jumpDisabled = false;
  bool rain = false;
  bool darkness = false;
  bool snow = false;
  bool hasSnowTiles = false;
  bool hasLavaTiles = false;
  bool hasCastleTiles = false;
  std::vector<gx::Ref<gx::tile::GxTilemap>> tilemaps;
  std::vector<gx::Ref<gx::GxSprite>> entities;

 private:
  void build(const std::string& text);
  void readMapProperties(const pugi::xml_node& map);
  // Counts and checks every object of the file; a level has one Spawn.
  void checkObjects(const pugi::xml_node& map) const;
  // The class of one object, its attributes and property names, checked.
  const gx::Class* checkObject(const pugi::xml_node& object) const;
  // The class an object names, checked: a class created from level data.
  const gx::Class* objectClass(const pugi::xml_node& object) const;
  // Tile data other than CSV (base64, compressed, XML tiles, chunks) is
  // refused, naming its form.
  static void checkTileData(const pugi::xml_node& data, const std::string& layer);
  // Sizes, forms and cell counts of every tile layer, and their limits.
  void checkTileLayers(const pugi::xml_node& map) const;
  // One tile layer's size, form, cell count and cells; number counts from 1.
  void checkTileLayer(const pugi::xml_node& layer, std::int32_t number) const;
  // Width and height in cells (unreadable or negative: 0), within the limit.
  static std::pair<std::int32_t, std::int32_t> layerSize(const pugi::xml_node& layer);
  // Cells of CSV text: its pieces, none when it is blank.
  static std::int64_t countCsvCells(std::string_view csv);
  gx::Ref<gx::GxSprite> createEntity(const pugi::xml_node& object, const gx::Class* cls,
                                     gx::Args args) const;
  // How messages name the object.
  std::string label(const pugi::xml_node& object) const;
  void addPlayers(const pugi::xml_node& object, const gx::Class* cls, std::int32_t x,
                  std::int32_t y);
  // Writes one level property into the entity's field, converted to the
  // field's type; `where` names the object in an error.
  static void writeField(gx::GxSprite& entity, const std::string& name, const gx::Dynamic& value,
                         const std::string& where);

  // While a text is read: the text, and the gid of the forest sheet's tile 0.
  std::string_view text_;
  std::int32_t firstGid_ = 1;
};

}  // namespace game::util
