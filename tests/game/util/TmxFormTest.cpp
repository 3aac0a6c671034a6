#include "game/util/TmxForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/ent/Hint.h"
#include "game/util/LevelFixture.h"
#include "gx/tile/GxTilemap.h"

namespace {

using game::util::TiledLoader;
using gametest::layer;
using gametest::level;

// Maps the game cannot read right, refused naming what it cannot read. The
// files under levels/editor were saved by the Tiled editor; those under
// levels/editor/examples are the editor's own example maps.
class TmxFormTest : public gametest::LevelFixture {
 protected:
  static std::string editorFile(const std::string& name) {
    return gametest::slurp(KESTRANE_TEST_DATA "/levels/editor/" + name);
  }
  // A sound level with one change to its text.
  static std::string changed(const std::string& from, const std::string& to) {
    std::string text = level(layer(2, 1, "6,6"));
    text.replace(text.find(from), from.size(), to);
    return text;
  }
};

TEST_F(TmxFormTest, AMapMadeNewInTheEditorLoads) {
  auto loader = loadLevel(editorFile("new-level.tmx"));
  EXPECT_EQ(static_cast<std::uint32_t>(loader->bgColor), 0xFF597DCEu);
  EXPECT_EQ(loader->time, 5);
  ASSERT_EQ(loader->tilemaps.size(), 1u);
  EXPECT_EQ(loader->tilemaps[0]->widthInTiles, 12);
  ASSERT_EQ(loader->entities.size(), 2u);
  EXPECT_EQ(loader->entities[1]->getClass()->name(), "ent.Portal");

  // With alpha, the editor writes #aarrggbb: the same opaque colour.
  EXPECT_EQ(static_cast<std::uint32_t>(loadLevel(editorFile("argb-colour.tmx"))->bgColor),
            0xFF597DCEu);
}

TEST_F(TmxFormTest, CellsCountFromTheForestTilesetsFirstGid) {
  // Another tileset comes first: the forest one starts at 11, and its
  // ground tiles 5 and 6 are written 16 and 17.
  auto loader = loadLevel(editorFile("second-tileset.tmx"));
  const std::vector<std::int32_t> data = loader->tilemaps.at(0)->getData();
  std::vector<std::int32_t> ground(12, 5);
  ground.resize(24, 6);
  EXPECT_EQ(std::vector<std::int32_t>(data.begin() + 24, data.end()), ground);
  // Empty cells (0) stay empty: they were read as tile -11. (The row over
  // the ground gets the game's grass tufts.)
  EXPECT_EQ(std::vector<std::int32_t>(data.begin(), data.begin() + 12),
            std::vector<std::int32_t>(12, -1));
  EXPECT_GE(*std::min_element(data.begin(), data.end()), -1);
  // A cell of the other tileset is no forest tile.
  EXPECT_EQ(
      levelError(editorFile("second-tileset-cell.tmx")),
      "tile layer 1, column 11, row 3: 5 is no tile of the forest sheet (11 to 40, 0 for none)");
  EXPECT_EQ(levelError(changed(R"(firstgid="1")", R"(firstgid="0")")),
            "the forest tileset's firstgid \"0\" is no number from 1");
}

TEST_F(TmxFormTest, CellsThatAreNoForestTileAreRefusedNamingTheCell) {
  // The editor keeps flips in a cell's top bits: a horizontally flipped
  // ground tile 6 is written 2147483654. It was read as a hole.
  EXPECT_EQ(levelError(editorFile("flipped.tmx")),
            "tile layer 1, column 3, row 2: tile 5 is flipped or rotated (2147483654); tiles are "
            "read only as the sheet holds them");
  const std::string sheetOnly = "; tiles are read only as the sheet holds them";
  const std::map<std::string, std::string> cases = {
      {"1073741830", "tile 5 is flipped or rotated (1073741830)" + sheetOnly},  // vertically
      {"536870918", "tile 5 is flipped or rotated (536870918)" + sheetOnly},    // diagonally
      {"268435462", "tile 5 is flipped or rotated (268435462)" + sheetOnly},    // hexagonal turn
      {"31", "31 is no tile of the forest sheet (1 to 30, 0 for none)"},
      {"99", "99 is no tile of the forest sheet (1 to 30, 0 for none)"},
      {"4000000000", "4000000000 is no tile of the forest sheet (1 to 30, 0 for none)"},
      {"-5", "\"-5\" is no tile number"},
      {"x", "\"x\" is no tile number"},
      {"", "\"\" is no tile number"},
      {"6e3", "\"6e3\" is no tile number"},
      {"0x10", "\"0x10\" is no tile number"},
      {"99999999999", "\"99999999999\" is no tile number"},
  };
  for (const auto& [cell, error] : cases)
    EXPECT_EQ(levelError(level(layer(3, 2, "0,0,0\n6," + cell + ",6"))),
              "tile layer 1, column 1, row 1: " + error)
        << cell;
  // White space around a number is how the editor lays out its rows.
  EXPECT_EQ(loadLevel(level(layer(3, 1, "6, 6 ,\t6")))->tilemaps[0]->getData(),
            (std::vector<std::int32_t>{5, 5, 5}));
}

TEST_F(TmxFormTest, MapsOfAnotherFormAreRefusedNamingIt) {
  const std::map<std::string, std::string> cases = {
      {changed(R"(orientation="orthogonal")", R"(orientation="isometric")"),
       "the map's orientation is \"isometric\"; only orthogonal maps are read"},
      {changed(R"(<map )", R"(<map tilewidth="16" tileheight="8" )"),
       "the map's tiles are 16 x 8 pixels; only 16 x 16 tiles are read"},
      {changed(R"(<map )", R"(<map tilewidth="32" )"),
       "the map's tiles are 32 x 16 pixels; only 16 x 16 tiles are read"},
      {changed(R"(name="forest")", R"(name="jungle")"),
       "the map has no forest tileset (it has \"jungle\"); level tiles are drawn from the forest "
       "sheet"},
      {changed(R"(name="l")",
               R"(name="l"><data encoding="csv">6,6</data></layer><group name="g">)"
               R"(<group name="inner"><objectgroup name="o"/></group></group><layer)"),
       "object layer \"o\" is inside group layer \"g\"; only layers outside groups are read"},
      // The editor's own examples: a hexagonal map, which played as an
      // orthogonal map of forest tiles.
      {editorFile("examples/test_hexagonal_tile_60x60x30.tmx"),
       "the map's orientation is \"hexagonal\"; only orthogonal maps are read"},
      {editorFile("group-layer.tmx"),
       "tile layer \"Tile Layer 1\" is inside group layer \"Level\"; only layers outside groups "
       "are read"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(levelError(text), error) << text;
  // A tileset kept in its own file counts by its file name; a map of no
  // tileset at all reads its cells from 1.
  EXPECT_EQ(loadLevel(changed(R"(name="forest")", R"(source="tiles/forest.tsx")"))->tilemaps.size(),
            1u);
  const std::string bare =
      changed(R"(<tileset firstgid="1" name="forest" tilewidth="16" tileheight="16"/>)", "");
  EXPECT_EQ(loadLevel(bare)->tilemaps[0]->getData(), (std::vector<std::int32_t>{5, 5}));
}

// Most of the editor's example maps have no background colour, an
// attribute the editor leaves out by default; each must be refused for what
// the game really cannot read.
TEST_F(TmxFormTest, TheEditorsExampleMapsAreRefusedForTheirRealObstacle) {
  const std::string orientation = "; only orthogonal maps are read";
  const std::string size = " pixels; only 16 x 16 tiles are read";
  const std::string noForest = "); level tiles are drawn from the forest sheet";
  const std::map<std::string, std::string> cases = {
      {"desert.tmx", "the map's tiles are 32 x 32" + size},
      {"hexagonal-mini.tmx", "the map's orientation is \"hexagonal\"" + orientation},
      {"isometric_grass_and_water.tmx", "the map's orientation is \"isometric\"" + orientation},
      {"isometric_staggered_grass_and_water.tmx",
       "the map's orientation is \"staggered\"" + orientation},
      {"orthogonal-outside.tmx", "the map has no forest tileset (it has \"outdoor\"" + noForest},
      {"perspective_walls.tmx", "the map's tiles are 31 x 31" + size},
      {"rpg-island.tmx", "the map has no forest tileset (it has \"beach_tileset.tsx\"" + noForest},
      {"sewer_automap-rule_001.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_002.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_003.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_004.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_005.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_006.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_007.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_008.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-rule_009.tmx", "the map's tiles are 24 x 24" + size},
      {"sewer_automap-sewers.tmx", "the map's tiles are 24 x 24" + size},
      {"sewers.tmx", "the map's tiles are 24 x 24" + size},
      {"sticker-knight-sandbox.tmx", "the map's tiles are 32 x 32" + size},
      {"sticker-knight-sandbox2.tmx", "the map's tiles are 32 x 32" + size},
      {"test_hexagonal_tile_60x60x30.tmx", "the map's orientation is \"hexagonal\"" + orientation},
  };
  for (const auto& [file, error] : cases)
    EXPECT_EQ(levelError(editorFile("examples/" + file)), error) << file;

  // A map of the game's form without a colour: the message says where the
  // editor sets it.
  EXPECT_EQ(levelError(editorFile("no-colour.tmx")),
            "map is missing attribute backgroundcolor (the editor leaves it out by default; set "
            "Background Color in Map > Map Properties)");
}

TEST_F(TmxFormTest, ObjectsAreNamedInTheirErrorsAndTextPropertiesMaySpanLines) {
  using gametest::object;
  using gametest::objects;
  // The editor writes a text of several lines as the property's content.
  auto loader = loadLevel(editorFile("multiline-property.tmx"));
  auto* hint = dynamic_cast<game::ent::Hint*>(loader->entities.at(1).get());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->hint, "HINT_0\nsecond line");

  const std::map<std::string, std::string> cases = {
      {level(objects(object("Saw", "0", "0", 4, R"(<property name="speed" value="3"/>)"))),
       "Invalid field:speed (object 4 \"Saw\")"},
      {level(objects(object("Hint", "0", "0", 5, R"(<property name="hint"/>)"))),
       "property is missing attribute value (property \"hint\" of object 5 \"Hint\")"},
      {level("\n\n" + objects(R"(<object name="Saw" x="0" y="0"/>)")),
       "object is missing attribute id (object \"Saw\" at line 7)"},
      {level(objects(R"(<object x="0" y="0"/>)")),
       "object is missing attribute name (the object at line 5)"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(levelError(text), error) << text;
}

}  // namespace
