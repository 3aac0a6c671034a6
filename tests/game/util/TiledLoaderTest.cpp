#include "game/util/TiledLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "game/ent/FlamePit.h"
#include "game/util/LevelFixture.h"
#include "gx/GxSprite.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxRandom.h"

namespace {

using game::util::TiledLoader;
using gametest::layer;
using gametest::level;
using gametest::tmx;
using gx::util::GxRandom;

class TiledLoaderTest : public gametest::LevelFixture {
 protected:
  static gx::Ref<TiledLoader> load(const std::string& text) { return loadLevel(text); }
  static std::string errorOf(const std::string& text) { return levelError(text); }
  // The cells of the loader's only tilemap.
  static std::vector<std::int32_t> cells(const TiledLoader& l) {
    return l.tilemaps.at(0)->getData();
  }
};

TEST_F(TiledLoaderTest, MapPropertiesGiveTimeAndFlags) {
  auto plain = load(level("", R"(<property name="time" value="4.0"/>)"));
  EXPECT_EQ(plain->time, 4.0);
  for (bool flag : {plain->stopDisabled, plain->jumpDisabled, plain->rain, plain->darkness,
                    plain->snow, plain->hasSnowTiles, plain->hasLavaTiles, plain->hasCastleTiles})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(plain->tilemaps.empty());
  EXPECT_EQ(plain->entities.size(), 1u);  // the hero

  // A flag is set by its presence, whatever the value says; other names and
  // elements change nothing; a later time wins.
  auto flags = load(level(R"(<unknown a="1"/>)", R"(<property name="time" value="1.7"/>
      <property name="snow" value="false"/><property name="rain" value=""/>
      <property name="stopDisabled" value="true"/><property name="jumpDisabled"/>
      <property name="darkness" value="0"/><property name="colour" value="red"/>
      <note name="time" value="99"/><property name="time" value=" 128000s"/>)"));
  EXPECT_EQ(flags->time, 128000);
  EXPECT_TRUE(flags->snow && flags->rain && flags->stopDisabled && flags->jumpDisabled &&
              flags->darkness);

  EXPECT_EQ(load(level("", ""))->time, 0);
}

// The editor writes #rrggbb, and #aarrggbb when alpha is not full; the
// background is opaque either way.
TEST_F(TiledLoaderTest, BackgroundColourIsOpaque) {
  const std::map<std::string, std::uint32_t> cases = {
      {"#597dce", 0xFF597DCE},   {"#000000", 0xFF000000},   {"#ffffff", 0xFFFFFFFF},
      {"#FFFFFF", 0xFFFFFFFF},   {"#80597dce", 0xFF597DCE}, {"#00000000", 0xFF000000},
      {"#ff123456", 0xFF123456}, {"#7fFFFFFF", 0xFFFFFFFF},
  };
  for (const auto& [text, color] : cases)
    EXPECT_EQ(static_cast<std::uint32_t>(load(level("", "", text))->bgColor), color) << text;
  EXPECT_EQ(static_cast<std::uint32_t>(TiledLoader::convertColor("#-00001")), 0xFF000000);
  EXPECT_EQ(static_cast<std::uint32_t>(TiledLoader::convertColor("x0000ff")), 0xFF0000FF);

  // What is no colour is refused, not read as some colour.
  for (const std::string text :
       {"blue", "", "#", "#zz1234", "x0000ff", "#12 34", "#1234567", "#597dce ", "#0x1234"})
    EXPECT_EQ(
        errorOf(level("", "", text)),
        "map backgroundcolor \"" + text + "\" is no colour; the editor writes #rrggbb or #aarrggbb")
        << text;
}

TEST_F(TiledLoaderTest, CsvPiecesBecomeTileValuesAndNoteTheKindsOfTile) {
  struct Case {
    const char* csv;
    std::vector<std::int32_t> tiles;
    bool castle, lava, snow;
  };
  const Case cases[] = {
      {"0,6,7", {-1, 5, 6}, false, false, false},
      {"0,30", {-1, 29}, false, false, true},
      {"21", {20}, false, true, false},
      {"11", {10}, true, false, false},
      {",-3, x,", {-1, -1, -1, -1}, false, false, false},
      {"1,\n2,\r\n3", {0, 1, 2}, false, false, false},
      {"0x10,0x", {15, -1}, false, false, false},
      {"99999999999", {2147483646}, false, false, false},
      {"", {-1}, false, false, false},
  };
  for (const Case& c : cases) {
    auto loader = load(level(""));
    EXPECT_EQ(loader->CSVToArray(c.csv, 1), c.tiles) << c.csv;
    EXPECT_EQ(loader->hasCastleTiles, c.castle) << c.csv;
    EXPECT_EQ(loader->hasLavaTiles, c.lava) << c.csv;
    EXPECT_EQ(loader->hasSnowTiles, c.snow) << c.csv;
  }
}

TEST_F(TiledLoaderTest, TileLayerBecomesATilemapBelowTheScreen) {
  // Solid tiles everywhere below an empty row, so no grass is placed.
  auto loader = load(level(layer(4, 3, "0,0,0,0\n7,16,16,7\n11,25,30,23") + layer(2, 1, "1,2")));
  ASSERT_EQ(loader->tilemaps.size(), 2u);
  const auto& map = loader->tilemaps[0];
  EXPECT_EQ(map->x, 0);
  EXPECT_EQ(map->y, 180);
  EXPECT_EQ(map->widthInTiles, 4);
  EXPECT_EQ(map->heightInTiles, 3);
  EXPECT_EQ(map->tileScaleHack, 1.0);
  EXPECT_EQ(cells(*loader),
            (std::vector<std::int32_t>{-1, -1, -1, -1, 6, 15, 15, 6, 10, 24, 29, 22}));
  EXPECT_TRUE(loader->hasCastleTiles && loader->hasLavaTiles && loader->hasSnowTiles);
  // The tiles are cut from the padded copy of the level's sheet.
  ASSERT_NE(map->cachedGraphics, nullptr);
  EXPECT_EQ(map->cachedGraphics->key, "fixed_" + std::string(TiledLoader::TILE_SHEET));
  EXPECT_EQ(loader->tilemaps[1]->getData(), (std::vector<std::int32_t>{0, 1}));
}

TEST_F(TiledLoaderTest, OnlyTheLevelsSolidTilesCollide) {
  auto loader = load(level(layer(1, 1, "1")));
  const auto& map = loader->tilemaps[0];
  const std::vector<std::int32_t> solid = {5,  6,  10, 11, 12, 13, 15, 20,
                                           21, 22, 23, 24, 25, 26, 27, 28};
  for (std::int32_t tile = 0; tile <= 29; ++tile) {
    const bool isSolid = std::find(solid.begin(), solid.end(), tile) != solid.end();
    EXPECT_EQ(map->getTileCollisions(tile), isSolid ? gx::GxObject::ANY : gx::GxObject::NONE)
        << tile;
  }
}

TEST_F(TiledLoaderTest, GrassGrowsAboveGroundWithOnePickPerCandidateInReadingOrder) {
  // Row 1 holds ground of every kind (5, 20, 27, 6, 12, empty, lava 22, 21,
  // 28, a cleared cell 0, 10) over a row of plain ground.
  const std::string csv =
      "0,0,0,0,0,0,0,0,0,0,0\n"
      "6,21,28,7,13,0,23,22,29,1,11\n"
      "6,6,6,6,6,6,6,6,6,6,6";
  GxRandom::set_globalSeed(1234);
  auto loader = load(level(layer(11, 3, csv)));
  const std::int32_t nextAfterLoad = GxRandom::nextInt();

  // The same picks, drawn by hand in reading order: over 5, 20, 6, 12, 21
  // and 10 in row 0, then over the two open cells of row 1.
  GxRandom::set_globalSeed(1234);
  const auto grass = [] { return TiledLoader::getRandomGrassTile(); };
  const auto lavaGrass = [] {
    const std::int32_t g = TiledLoader::getRandomGrassTile();
    return g < 0 ? 14 : 15 + g;
  };
  std::vector<std::int32_t> expected(33, -1);
  expected[0] = grass();
  expected[1] = lavaGrass();
  expected[2] = 29;  // snow cap, no pick
  expected[3] = grass();
  expected[4] = grass();
  expected[7] = lavaGrass();
  expected[8] = 29;
  expected[10] = grass();
  const std::vector<std::int32_t> row1 = {5, 20, 27, 6, 12, -1, 22, 21, 28, 0, 10};
  std::copy(row1.begin(), row1.end(), expected.begin() + 11);
  expected[11 + 5] = grass();
  expected[11 + 9] = grass();  // a cleared cell (0) counts as open
  std::fill(expected.begin() + 22, expected.end(), 5);
  EXPECT_EQ(cells(*loader), expected);
  EXPECT_EQ(GxRandom::nextInt(), nextAfterLoad);  // exactly eight picks were drawn

  for (std::int32_t v : {expected[0], expected[3], expected[4], expected[10]})
    EXPECT_TRUE(v == -1 || (v >= 1 && v <= 4)) << v;
  for (std::int32_t v : {expected[1], expected[7]})
    EXPECT_TRUE(v == 14 || (v >= 16 && v <= 19)) << v;
}

TEST_F(TiledLoaderTest, GrassPicksFollowTheWeights) {
  // 4000 cells of ground under open cells, from a fixed seed.
  const int n = 4000;
  std::string top, ground;
  for (int i = 0; i < n; ++i) {
    top += i ? ",0" : "0";
    ground += i ? ",6" : "6";
  }
  GxRandom::set_globalSeed(77);
  auto loader = load(level(layer(n, 2, top + "\n" + ground)));
  std::map<std::int32_t, int> counts;
  const auto data = cells(*loader);
  for (int i = 0; i < n; ++i) counts[data[static_cast<std::size_t>(i)]]++;
  EXPECT_EQ(counts.size(), 5u);
  const std::map<std::int32_t, double> share = {
      {-1, 0.6}, {1, 0.015}, {2, 0.185}, {3, 0.185}, {4, 0.015}};
  for (const auto& [tile, p] : share)
    EXPECT_NEAR(counts[tile] / static_cast<double>(n), p, 0.025) << tile;
}

TEST_F(TiledLoaderTest, NoGrassInTheTopRowOrOnAOneRowMap) {
  const std::vector<std::int32_t> one = {5, -1, 20, 27};
  EXPECT_EQ(cells(*load(level(layer(4, 1, "6,0,21,28")))), one);
  // Ice in row 0 has nothing above it; ice in row 1 gets a cap unless the
  // cell above holds a tile.
  const auto data = cells(*load(level(layer(3, 2, "28,0,28\n28,28,0"))));
  EXPECT_EQ(data, (std::vector<std::int32_t>{27, 29, 27, 27, 27, -1}));
}

TEST_F(TiledLoaderTest, FlamePitsClearGrassUnderThemAndBesideThemByPosition) {
  // Row 1: grass 1, 2, 16, then ground 5 and 20 and an unused tile 7 (no
  // grass grows there), over ground in row 2.
  const std::string csv = "0,0,0,0,0,0\n2,3,17,6,21,8\n6,6,6,6,6,6";
  struct Case {
    std::int32_t x;
    std::vector<std::int32_t> row1;
  };
  // Object points in row 2 (y 40): the pit stands in row 1.
  const Case cases[] = {
      {16, {0, 0, 16, 5, 20, 7}},  // x mod 16 = 0: its column and the one left
      {22, {0, 0, 16, 5, 20, 7}},  // 6: still the left one
      {23, {1, 0, 16, 5, 20, 7}},  // 7 to 9: its column only
      {25, {1, 0, 16, 5, 20, 7}}, {26, {1, 0, 0, 5, 20, 7}},  // 10 to 15: and the right one
      {31, {1, 0, 0, 5, 20, 7}},  {48, {1, 2, 0, 5, 20, 7}},  // ground is never cleared
      {64, {1, 2, 16, 5, 20, 7}},                             //
      {90, {1, 2, 16, 5, 20, 7}},                             // nothing past the right edge
      {-3, {1, 2, 16, 5, 20, 7}},                             // left of the map
  };
  for (const Case& c : cases) {
    auto loader = load(level(layer(6, 3, csv)));
    loader->removeGrassTilesForFlamePit(c.x, 40);
    const auto data = cells(*loader);
    EXPECT_EQ(std::vector<std::int32_t>(data.begin() + 6, data.begin() + 12), c.row1) << c.x;
  }
}

TEST_F(TiledLoaderTest, BadFilesGiveTheirErrors) {
  using gametest::object;
  using gametest::objects;
  const std::string time = R"(<property name="time" value="1"/>)";
  const std::map<std::string, std::string> cases = {
      {"<level/>", "Document is missing element map"},
      {R"(<map backgroundcolor="#000000"/>)", "map is missing element properties"},
      {"<map><properties/></map>",
       "map is missing attribute backgroundcolor (the editor leaves it out by default; set "
       "Background Color in Map > Map Properties)"},
      {tmx("", R"(<property value="1"/>)"), "property is missing attribute name (a map property)"},
      {tmx("", R"(<property name="time"/>)"),
       "property is missing attribute value (map property \"time\")"},
      {level(R"(<layer height="2"><data>1</data></layer>)"), "layer is missing attribute width"},
      {level(R"(<layer width="2"><data>1</data></layer>)"), "layer is missing attribute height"},
      // An object is named by its id and name, or else by its line.
      {tmx(objects(R"(<object id="1" x="0" y="0"/>)")),
       "object is missing attribute name (object 1 at line 5)"},
      {tmx(objects(R"(<object id="1" name="Spawn" y="0"/>)")),
       "object is missing attribute x (object 1 \"Spawn\")"},
      {tmx(objects(R"(<object id="1" name="Spawn" x="0"/>)")),
       "object is missing attribute y (object 1 \"Spawn\")"},
      {tmx(objects(R"(<object name="Spawn" x="0" y="0"/>)")),
       "object is missing attribute id (object \"Spawn\" at line 5)"},
      {tmx(objects(object("Nothing", "0", "0", 1))),
       "Invalid class:ent.Nothing (object 1 \"Nothing\")"},
      {tmx(objects(object("EntGroup", "0", "0", 1))),
       "Invalid class:ent.EntGroup (object 1 \"EntGroup\")"},
      {tmx(objects(object("char.Char", "0", "0", 1))),
       "Invalid class:ent.char.Char (object 1 \"char.Char\")"},
      {tmx(objects(object("../Reg", "0", "0", 1))),
       "Invalid class:ent.../Reg (object 1 \"../Reg\")"},
      // White space in a name the message would not show otherwise.
      {tmx(objects(object("Spawn ", "0", "0", 3))),
       "Invalid class:ent.Spawn  (object 3 \"Spawn \"; the name holds white space)"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(errorOf(text), error) << text;
  for (const char* text : {"<map", "", "<map></level>", "<map><!-- </map>"})
    EXPECT_EQ(errorOf(text).rfind("XML parse error: ", 0), 0u) << text;
}

TEST_F(TiledLoaderTest, UnreadableSizesCountAsZeroAndALayerWithoutDataIsSkipped) {
  auto loader = load(level(R"(<layer width="wide" height="-4"><data> </data></layer>
                            <layer width="2" height="1"/>)"));
  ASSERT_EQ(loader->tilemaps.size(), 1u);
  EXPECT_EQ(loader->tilemaps[0]->widthInTiles, 0);
  EXPECT_EQ(loader->tilemaps[0]->heightInTiles, 0);
  EXPECT_EQ(errorOf(level(R"(<layer width="wide" height="1"><data>1,2</data></layer>)")),
            "tile layer 1 has 2 cells, not 0 x 1 = 0");
}

// Maps saved by the Tiled editor in the forms it offers besides CSV: read
// as CSV they made a level of one empty cell, played without a word.
TEST_F(TiledLoaderTest, EditorFilesInOtherFormsThanCsvAreRefusedNamingTheirForm) {
  const std::map<std::string, std::string> cases = {
      {"base64.tmx", "tile layer 1 is in base64 encoding; only CSV tile data is read"},
      {"base64-zlib.tmx",
       "tile layer 1 is in base64 encoding with zlib compression; only CSV tile data is read"},
      {"base64-gzip.tmx",
       "tile layer 1 is in base64 encoding with gzip compression; only CSV tile data is read"},
      {"xml-tiles.tmx", "tile layer 1 is in XML <tile> elements; only CSV tile data is read"},
      {"infinite.tmx",
       "tile layer 1 is stored in chunks (an infinite map); only fixed-size maps are read"},
      {"csv-row-short.tmx", "tile layer 1 has 32 cells, not 8 x 5 = 40"},
  };
  for (const auto& [file, error] : cases)
    EXPECT_EQ(errorOf(gametest::slurp(KESTRANE_TEST_DATA "/levels/editor/" + file)), error) << file;
  // Forms no editor writes today are refused all the same.
  const std::map<std::string, std::string> odd = {
      {R"(<data encoding="base64" compression="zstd">KLUv</data>)",
       "tile layer 1 is in base64 encoding with zstd compression; only CSV tile data is read"},
      {R"(<data encoding="hex">01</data>)",
       "tile layer 1 is in an unknown encoding; only CSV tile data is read"},
      {R"(<data encoding="csv" compression="zlib">1</data>)",
       "tile layer 1 is compressed; only CSV tile data is read"},
  };
  for (const auto& [data, error] : odd)
    EXPECT_EQ(errorOf(level(R"(<layer width="1" height="1">)" + data + "</layer>")), error) << data;
}

TEST_F(TiledLoaderTest, ALayerHoldsExactlyTheCellsItsSizeDeclares) {
  struct Case {
    int width, height;
    std::string csv;
    const char* error;
  };
  std::string million = "1";
  for (int i = 1; i < 1000000; ++i) million += ",1";
  const Case cases[] = {
      {4, 3, "1,1,1,1\n1,1,1,1", "tile layer 1 has 8 cells, not 4 x 3 = 12"},  // a row short
      {2, 2, "1,1\n1,1\n1", "tile layer 1 has 5 cells, not 2 x 2 = 4"},
      {2, 2, "1,1\n1,1,", "tile layer 1 has 5 cells, not 2 x 2 = 4"},  // a comma too many
      {3, 1, "", "tile layer 1 has 0 cells, not 3 x 1 = 3"},
      {1, 1, million, "tile layer 1 has 1000000 cells, not 1 x 1 = 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorOf(level(layer(c.width, c.height, c.csv))), c.error)
        << c.width << " x " << c.height;
  // A layer after a good one is counted as the second; the first is not kept.
  EXPECT_EQ(errorOf(level(layer(1, 1, "1") + layer(1, 2, "1"))),
            "tile layer 2 has 1 cells, not 1 x 2 = 2");
}

// Level files that read well but would build a level that cannot be played
// as one: each is refused before anything of it is made.
TEST_F(TiledLoaderTest, LevelsThatWouldBeBrokenAreRefusedEachWithItsOwnMessage) {
  using gametest::object;
  using gametest::objects;
  const std::string ground = layer(2, 1, "6,6");
  const std::string notPositive = "map property time is not a positive number of seconds";
  const std::map<std::string, std::string> cases = {
      {tmx(ground), "level has no Spawn object"},
      {tmx(ground + objects("")), "level has no Spawn object"},
      {level(ground + objects(object("Spawn", "40", "16", 1))),
       "level has 2 Spawn objects (object 1 \"Spawn\", object 9999 \"Spawn\"); one is allowed"},
      {level(objects(object("char.qb.Quelbrand", "40", "16", 1))),
       "Invalid class:ent.char.qb.Quelbrand (object 1 \"char.qb.Quelbrand\"; the hero comes only "
       "from Spawn)"},
      {level(ground, R"(<property name="time" value="soon"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="nan"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="1e999"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="-1e999"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="0"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="-4"/>)"), notPositive},
      {level(ground, R"(<property name="time" value="4"/><property name="time" value="0"/>)"),
       notPositive},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(errorOf(text), error) << text;
  EXPECT_EQ(load(level(ground, R"(<property name="time" value="0.01s"/>)"))->time, 0.01);
}

TEST_F(TiledLoaderTest, OutsideTextIsReadWithinLimits) {
  EXPECT_EQ(errorOf(std::string(TiledLoader::MAX_TEXT_BYTES + 1, ' ')), "Level text is too large");
  EXPECT_EQ(errorOf(level(layer(2000, 2000, "1"))),
            "layer of 2000 x 2000 cells is larger than 1048576 cells");
  EXPECT_EQ(errorOf(level(layer(2147483647, 2147483647, "1"))),
            "layer of 2147483647 x 2147483647 cells is larger than 1048576 cells");
  // Layers small enough one by one, too many or too large together.
  std::string layers;
  for (int i = 0; i < TiledLoader::MAX_TILE_LAYERS; ++i) layers += layer(1, 1, "1");
  EXPECT_EQ(load(level(layers))->tilemaps.size(), 16u);
  EXPECT_EQ(errorOf(level(layers + layer(1, 1, "1"))), "map has more than 16 tile layers");
  // Sizes are added up before any cell is counted or read.
  EXPECT_EQ(errorOf(level(layer(1024, 512, "1") + layer(1024, 512, "1") + layer(1, 1, "1"))),
            "tile layers of more than 1048576 cells together");
  std::string many;
  for (int i = 0; i <= TiledLoader::MAX_OBJECTS; ++i) many += "<object/>";
  EXPECT_EQ(errorOf(tmx(gametest::objects(many))), "map has more than 4096 objects");
}

}  // namespace
