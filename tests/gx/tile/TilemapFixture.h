#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gx/GraphicsFixture.h"
#include "gx/tile/GxTilemap.h"
#include "platform/BitmapData.h"

namespace tiletest {

using gx::Ref;
using gx::tile::GxTilemap;

// Colours of the tiles of tileStrip(), in order.
inline constexpr std::array<std::uint32_t, 4> TILE_COLOURS{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                                           0xFFFFFFFFu};

// A strip of `count` square tiles of `size` pixels, tile k filled with
// TILE_COLOURS[k % 4].
inline Ref<platform::BitmapData> tileStrip(int count = 4, int size = 16) {
  auto bmp = gx::make<platform::BitmapData>(count * size, size, true, 0u);
  for (int k = 0; k < count; ++k)
    bmp->fillRect(platform::Rectangle(k * size, 0, size, size), TILE_COLOURS[k % 4]);
  return bmp;
}

// GraphicsFixture with maps made from CSV text, destroyed after each test.
class TilemapTest : public gxtest::GraphicsFixture {
 protected:
  void TearDown() override {
    for (const Ref<GxTilemap>& map : maps) map->destroy();
    GraphicsFixture::TearDown();
  }

  // A map of 16 x 16 tiles from CSV text over tileStrip(); destroyed at the
  // end of the test.
  Ref<GxTilemap> csvMap(const std::string& csv, std::int32_t autoTile = GxTilemap::OFF,
                        std::int32_t startingIndex = 0, std::int32_t drawIndex = 1,
                        std::int32_t collideIndex = 1, int tiles = 4) {
    auto map = gx::make<GxTilemap>();
    map->loadMap(gx::Dynamic(csv), gx::Dynamic(tileStrip(tiles)), 16, 16, autoTile, startingIndex,
                 drawIndex, collideIndex);
    maps.push_back(map);
    return map;
  }

  // The records the camera holds after the map drew once.
  std::vector<double> drawn(GxTilemap& map, gx::GxCamera& cam) {
    return drawnItems(map, cam).front();
  }

  std::vector<Ref<GxTilemap>> maps;
};

}  // namespace tiletest
