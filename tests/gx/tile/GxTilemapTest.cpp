#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TilemapFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/util/loaders/TextureRegion.h"
#include "runtime/Array.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace {

using gx::GxObject;
using gx::Ref;
using gx::tile::GxTilemap;
using tiletest::TilemapTest;
using Cells = std::vector<std::int32_t>;

struct CsvCase {
  const char* name;
  std::string csv;
  std::int32_t width, height;
  Cells data;
};

// Malformed text gives the grid the rules make of it, never an error.
TEST_F(TilemapTest, CsvTextBecomesAGridTheFirstLineFixingItsWidth) {
  const std::vector<CsvCase> cases = {
      {"plain, final break trimmed", "1,2,3\n4,5,6\n", 3, 2, {1, 2, 3, 4, 5, 6}},
      {"trailing comma widens", "1,2,3,\n4,5,6", 4, 2, {1, 2, 3, 0, 4, 5, 6, 0}},
      {"empty middle line is zeros", "1,2\n\n3,4", 2, 3, {1, 2, 0, 0, 3, 4}},
      {"leading break fixes width 1", "\n1,2\n3,4", 1, 3, {0, 1, 3}},
      {"hex, junk, blanks, signs, CR", "1,x,0x1F, 7,-2\r", 5, 1, {1, 0, 31, 7, -2}},
      {"CRLF lines", "1,2\r\n3,4\r\n", 2, 2, {1, 2, 3, 4}},
      {"ragged: short rows padded, long cut",
       "1,2,3\n4\n5,6,7,8",
       3,
       3,
       {1, 2, 3, 4, 0, 0, 5, 6, 7}},
      {"non-numbers read 0 or their digits", "a,7abc,+3,--1,0xZZ", 5, 1, {0, 7, 3, 0, 0}},
      {"empty text is one empty cell", "", 1, 1, {0}},
      {"only white space", " \n\t\r\n", 1, 1, {0}},
      {"beyond 32 bits clamps",
       "99999999999,-99999999999,0x1FFFFFFFF",
       3,
       1,
       {2147483647, -2147483647 - 1, -1}},
  };
  for (const CsvCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GxTilemap> map = csvMap(c.csv);
    EXPECT_EQ(map->widthInTiles, c.width);
    EXPECT_EQ(map->heightInTiles, c.height);
    EXPECT_EQ(map->_data, c.data);
    EXPECT_EQ(map->totalTiles, static_cast<std::int32_t>(c.data.size()));
    EXPECT_EQ(map->_rectIDs.size(), c.data.size());
    EXPECT_DOUBLE_EQ(map->width, c.width * 16.0);
    EXPECT_DOUBLE_EQ(map->height, c.height * 16.0);
  }
}

TEST_F(TilemapTest, MapDataOfAnotherKindOrTooLargeIsAClearError) {
  auto map = gx::make<GxTilemap>();
  maps.push_back(map);
  try {
    map->loadMap(gx::Dynamic(true), gx::Dynamic(tiletest::tileStrip()));
    FAIL() << "no error";
  } catch (const gx::Error& e) {
    EXPECT_STREQ(e.what(),
                 "Unexpected MapData format 'Bool' passed into loadMap. Map data must be CSV "
                 "string or Array<Int>.");
  }
  // A long first line and many empty lines would ask for a huge grid from a
  // few bytes; the map keeps what it had.
  map->loadMap(gx::Dynamic("1,2"), gx::Dynamic(tiletest::tileStrip()), 16);
  std::string huge(4096, ',');
  for (int i = 0; i < 4096; ++i) huge += "\n0";
  EXPECT_THROW(map->loadMap(gx::Dynamic(huge), gx::Dynamic(tiletest::tileStrip()), 16), gx::Error);
  EXPECT_EQ(map->_data, (Cells{1, 2}));
}

TEST_F(TilemapTest, AnArrayIsCopiedIntoTheCallersGrid) {
  auto map = gx::make<GxTilemap>();
  maps.push_back(map);
  Cells values{1, 2, 3, 0};
  map->widthInTiles = map->heightInTiles = 2;
  map->loadMap(values, gx::Dynamic(tiletest::tileStrip()), 16);
  values[0] = 3;
  EXPECT_EQ(map->getTile(0, 0), 1);
  EXPECT_EQ(map->getTile(1, 1), 0);
  // The same through a dynamic array.
  map->loadMap(gx::Convert<Cells>::to({3, 3, 3, 3}), gx::Dynamic(tiletest::tileStrip()), 16);
  EXPECT_EQ(map->_data, (Cells{3, 3, 3, 3}));
}

TEST_F(TilemapTest, AutoTilingGivesEachFilledCellItsNeighbourMaskPlusOne) {
  // Single middle cell; full map (edges count as filled); the top-left
  // corner empty, where ALT picks the inner-corner tile for the middle.
  EXPECT_EQ(csvMap("0,0,0\n0,1,0\n0,0,0", GxTilemap::AUTO, 0, 1, 1, 16)->_data,
            (Cells{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(csvMap("1,1,1\n1,1,1\n1,1,1", GxTilemap::AUTO, 0, 1, 1, 16)->_data, Cells(9, 16));
  EXPECT_EQ(csvMap("0,1,1\n1,1,1\n1,1,1", GxTilemap::AUTO, 0, 1, 1, 16)->getTile(1, 1), 16);
  EXPECT_EQ(csvMap("0,1,1\n1,1,1\n1,1,1", GxTilemap::ALT, 0, 1, 1, 16)->getTile(1, 1), 3);

  // A platform level: a floor, a pillar on it and a floating ledge. Each
  // value is 1 + (up 1, right 2, down 4, left 8), the map's edges filled.
  Ref<GxTilemap> map = csvMap(
      "0,0,0,0,0,0\n"
      "0,0,0,5,5,0\n"
      "0,9,0,0,0,0\n"
      "0,9,0,0,0,0\n"
      "7,7,7,7,7,7\n",
      GxTilemap::AUTO, 0, 1, 1, 16);
  EXPECT_EQ(map->_data, (Cells{0,  0,  0,  0,  0,  0,  //
                               0,  0,  0,  3,  9,  0,  //
                               0,  5,  0,  0,  0,  0,  //
                               0,  6,  0,  0,  0,  0,  //
                               15, 16, 15, 15, 15, 15}));
  // Auto-tiled maps start at value 1: value v shows frame v - 1, and the
  // three indices became 1.
  EXPECT_EQ(map->_startingIndex, 1);
  EXPECT_EQ(map->_tileObjects.size(), 17u);
  EXPECT_EQ(map->_rectIDs[10], map->framesData->frames[8]->tileID);
  EXPECT_EQ(map->_rectIDs[0], -1);

  // Writing a cell says only filled or empty; its 3 x 3 block is redone.
  EXPECT_TRUE(map->setTile(4, 2, 42));
  EXPECT_EQ(map->getTile(4, 2), 1 + 1 + 0 + 0 + 0);  // under the ledge's right end
  EXPECT_EQ(map->getTile(4, 1), 1 + 0 + 0 + 4 + 8);
  EXPECT_EQ(map->_rectIDs[16], map->framesData->frames[1]->tileID);
}

TEST_F(TilemapTest, RemappingThenRandomSubstitutionChangeLoadedValues) {
  auto map = gx::make<GxTilemap>();
  maps.push_back(map);
  map->setCustomTileMappings(Cells{0, 5});
  map->loadMap(gx::Dynamic("0,1,2,-1"), gx::Dynamic(tiletest::tileStrip()), 16);
  EXPECT_EQ(map->_data, (Cells{0, 5, 2, 0}));

  // Every matching position draws its own number; the last one decides.
  std::vector<double> draws{0.1, 0.9, 0.6, 0.2};
  std::size_t next = 0;
  map->setCustomTileMappings(std::nullopt, Cells{3, 3}, std::vector<Cells>{{7, 8}, {1, 2}},
                             [&] { return draws[next++]; });
  map->loadMap(gx::Dynamic("3,0,3"), gx::Dynamic(tiletest::tileStrip()), 16);
  EXPECT_EQ(map->_data, (Cells{2, 0, 1}));
  EXPECT_EQ(next, 4u);

  try {
    map->setCustomTileMappings(std::nullopt, Cells{3}, std::vector<Cells>{});
    FAIL() << "no error";
  } catch (const gx::Error& e) {
    EXPECT_NE(std::string(e.what()).find("You must provide valid 'randomChoices'"),
              std::string::npos);
  }
  EXPECT_TRUE(map->_randomIndices);  // stored before the error
}

TEST_F(TilemapTest, TileObjectsFollowTheDrawAndCollideIndices) {
  Ref<GxTilemap> map = csvMap("0,1,2,3,4", GxTilemap::OFF, 1, 2, 3);
  // One tile object per tile of the graphic plus the starting index.
  ASSERT_EQ(map->_tileObjects.size(), 5u);
  for (std::int32_t v = 0; v < 5; ++v) {
    SCOPED_TRACE(v);
    const gx::tile::GxTile& tile = *map->_tileObjects[static_cast<std::size_t>(v)];
    EXPECT_EQ(tile.index, v);
    EXPECT_EQ(tile.tilemap, map.get());
    EXPECT_EQ(tile.visible, v >= 2);
    EXPECT_EQ(tile.allowCollisions, v >= 3 ? GxObject::ANY : GxObject::NONE);
    EXPECT_TRUE(tile.immovable);
    EXPECT_FALSE(tile.moves);
  }
  // Values below the draw index and values without a tile object draw
  // nothing; value v shows frame v - 1.
  Ref<GxTilemap> wide = csvMap("1,2,3,4,9,-4", GxTilemap::OFF, 1, 2, 3);
  EXPECT_EQ(wide->_rectIDs[0], -1);
  EXPECT_EQ(wide->_rectIDs[1], wide->framesData->frames[1]->tileID);
  EXPECT_EQ(wide->_rectIDs[3], wide->framesData->frames[3]->tileID);
  EXPECT_EQ(wide->_rectIDs[4], -1);
  EXPECT_EQ(wide->_rectIDs[5], -1);

  map->setTileProperties(3, GxObject::UP, nullptr, nullptr, 0);  // range 0 counts as 1
  EXPECT_EQ(map->getTileCollisions(3), GxObject::UP);
  EXPECT_EQ(map->getTileCollisions(4), GxObject::ANY);
  map->setTileProperties(3, GxObject::LEFT, nullptr, nullptr, 10);  // stops at the last tile
  EXPECT_EQ(map->getTileCollisions(4), GxObject::LEFT);
}

TEST_F(TilemapTest, ATileObjectForgetsItsMapAndCallbackWhenDestroyed) {
  Ref<GxTilemap> map = csvMap("1");
  auto tile = gx::make<gx::tile::GxTile>(map.get(), 3, 16.0, 8.0, false, GxObject::UP);
  EXPECT_EQ(tile->mapIndex, 0);
  EXPECT_FALSE(tile->callbackFunction);
  EXPECT_FALSE(tile->visible);
  EXPECT_EQ(tile->allowCollisions, GxObject::UP);
  EXPECT_DOUBLE_EQ(tile->height, 8);
  tile->callbackFunction = [](GxObject*, GxObject*) {};
  tile->filter = GxObject::staticClass();
  tile->destroy();
  EXPECT_FALSE(tile->callbackFunction);
  EXPECT_EQ(tile->tilemap, nullptr);
  EXPECT_EQ(tile->filter, GxObject::staticClass());
  EXPECT_EQ(tile->index, 3);
}

TEST_F(TilemapTest, CellReadsAndWritesStayInsideTheData) {
  Ref<GxTilemap> map = csvMap("1,2,3\n4,5,6");
  EXPECT_EQ(map->getTile(3, 0), 4);  // a column past the last reads on
  EXPECT_EQ(map->getTile(0, 2), 0);
  EXPECT_EQ(map->getTileByIndex(-1), 0);
  EXPECT_EQ(map->getTileByIndex(6), 0);

  // Negative places are refused and write nothing, not even to the row
  // above or before the data.
  const Cells before = map->_data;
  EXPECT_FALSE(map->setTile(-1, 1, 9));
  EXPECT_FALSE(map->setTile(0, -1, 9));
  EXPECT_FALSE(map->setTile(3, 0, 9));
  EXPECT_FALSE(map->setTile(0, 2, 9));
  EXPECT_FALSE(map->setTileByIndex(-1, 9));
  EXPECT_FALSE(map->setTileByIndex(6, 9));
  EXPECT_EQ(map->_data, before);

  EXPECT_TRUE(map->setTile(2, 1, 0));
  EXPECT_EQ(map->getTile(2, 1), 0);
  EXPECT_EQ(map->_rectIDs[5], -1);
  EXPECT_TRUE(map->setTileByIndex(5, 2));
  EXPECT_EQ(map->_rectIDs[5], map->framesData->frames[2]->tileID);

  // Values beyond the graphic's tiles, or negative, have no tile object:
  // they do not collide.
  map->setTileByIndex(0, 40);
  map->setTileByIndex(1, -3);
  EXPECT_EQ(map->getTileCollisions(40), 0);
  EXPECT_EQ(map->getTileCollisions(-3), 0);
  EXPECT_EQ(map->getData(true), (Cells{0, 0, 1, 0, 0, 1}));
  map->setTileProperties(40, GxObject::ANY);  // nothing to set, nothing breaks
}

TEST_F(TilemapTest, InstancesAndCoordinatesOfOneValue) {
  Ref<GxTilemap> map = csvMap("1,0,1\n0,1,0");
  map->setPosition(100, 50);
  EXPECT_EQ(map->getTileInstances(1), (Cells{0, 2, 4}));
  EXPECT_FALSE(map->getTileInstances(3));
  auto coords = map->getTileCoords(1);
  ASSERT_TRUE(coords);
  ASSERT_EQ(coords->size(), 3u);
  EXPECT_DOUBLE_EQ((*coords)[1]->x, 100 + 32 + 8);
  EXPECT_DOUBLE_EQ((*coords)[2]->y, 50 + 16 + 8);
  auto corners = map->getTileCoords(1, false);
  EXPECT_DOUBLE_EQ((*corners)[2]->x, 116);
  EXPECT_FALSE(map->getTileCoords(3));
  for (auto* list : {&*coords, &*corners})
    for (auto& p : *list) p->put();
}

TEST_F(TilemapTest, TileToSpriteCopiesTheTileAndEmptiesTheCell) {
  Ref<GxTilemap> map = csvMap("0,2\n3,1");
  map->setPosition(10, 20);
  Ref<gx::GxSprite> sprite = map->tileToGxSprite(1, 0);
  EXPECT_DOUBLE_EQ(sprite->x, 26);
  EXPECT_DOUBLE_EQ(sprite->y, 20);
  EXPECT_EQ(sprite->get_pixels()->getPixel32(5, 5), tiletest::TILE_COLOURS[2]);
  EXPECT_EQ(map->getTile(1, 0), 0);
  // A cell that is not drawn gives a transparent tile; a negative new tile
  // leaves the cell.
  Ref<gx::GxSprite> empty = map->tileToGxSprite(0, 0, -1);
  EXPECT_EQ(empty->get_pixels()->getPixel32(5, 5), 0u);
  EXPECT_EQ(empty->frameWidth, 16);
  sprite->destroy();
  empty->destroy();
}

TEST_F(TilemapTest, ATextureRegionBringsItsTileGridAndTheCacheCountsTheMapsUse) {
  auto bmp = tiletest::tileStrip(4, 8);  // 32 x 8: tiles of 8 x 8
  auto entry = gx::GxG::bitmap->add(gx::Dynamic(bmp), false, "tiles");
  auto region = gx::make<gx::util::loaders::TextureRegion>(entry, 8, 0, 8, 8, 0, 0, 24, 8);
  auto map = gx::make<GxTilemap>();
  map->loadMap(gx::Dynamic("1,2,3"), gx::Dynamic(region), 16, 16);
  EXPECT_EQ(map->_tileWidth, 8);
  EXPECT_EQ(map->_tileHeight, 8);
  EXPECT_EQ(map->_tileObjects.size(), 3u);  // the region skips the first tile
  EXPECT_DOUBLE_EQ(map->width, 24);
  EXPECT_EQ(entry->useCount, 1);

  // Destroying releases the use (the entry then leaves the cache) and the
  // resize listener.
  auto* signal = gx::GxG::signals->gameResized.get();
  const gx::Delegate<void(std::int32_t, std::int32_t)> listener =
      gx::Delegate<void(std::int32_t, std::int32_t)>::bind(map.get(), &GxTilemap::onGameResize);
  EXPECT_TRUE(signal->has(listener));
  auto tile = map->_tileObjects[1];
  map->destroy();
  EXPECT_FALSE(signal->has(listener));
  EXPECT_FALSE(gx::GxG::bitmap->checkCache("tiles"));
  EXPECT_EQ(tile->tilemap, nullptr);
  EXPECT_TRUE(map->_data.empty());
  EXPECT_FALSE(map->overlapsWithCallback(map.get()));  // a destroyed map tests nothing
}

TEST_F(TilemapTest, WithoutAGraphicTheMapHasNoTilesButStaysUsable) {
  auto map = gx::make<GxTilemap>();
  maps.push_back(map);
  map->loadMap(gx::Dynamic("1,1\n1,1"), gx::Dynamic("assets/no/such/tiles.png"));
  EXPECT_TRUE(map->_tileObjects.empty());
  EXPECT_EQ(map->getTileCollisions(1), 0);
  auto body = gx::make<GxObject>(4.0, 4.0, 8.0, 8.0);
  EXPECT_FALSE(map->overlaps(body.get()));
  map->draw();
  EXPECT_TRUE(map->setTile(0, 0, 0));
}

}  // namespace
