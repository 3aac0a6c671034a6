#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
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

// A fresh graphics cache, one 320 x 180 camera as the default list, a world
// of 1000 x 1000 from (-100, -100) and 1/60 s steps, without a game object.
class TilemapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedBitmap = gx::GxG::bitmap;
    savedCameras = gx::GxCamera::defaultCameras;
    savedCamera = gx::GxG::camera;
    gx::GxG::bitmap = gx::make<gx::system::frontEnds::BitmapFrontEnd>();
    camera = gx::make<gx::GxCamera>(0.0, 0.0, 320, 180, 1.0);
    gx::GxCamera::defaultCameras = std::make_shared<gx::CameraList>(gx::CameraList{camera});
    gx::GxG::camera = camera;
    gx::GxG::worldBounds->set(-100, -100, 1000, 1000);
    gx::GxG::elapsed = 1.0 / 60;
  }
  void TearDown() override {
    for (const Ref<GxTilemap>& map : maps) map->destroy();
    camera->destroy();
    gx::GxG::bitmap->clearCache();
    gx::GxG::bitmap = savedBitmap;
    gx::GxCamera::defaultCameras = savedCameras;
    gx::GxG::camera = savedCamera;
    gx::GxG::worldBounds->set(0, 0, 0, 0);
    gx::GxG::elapsed = 0;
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
    cam.clearDrawStack();
    map.draw();
    auto* item = cam._headOfDrawStack.get();
    return std::vector<double>(item->drawData.begin(), item->drawData.begin() + item->position);
  }

  Ref<gx::system::frontEnds::BitmapFrontEnd> savedBitmap;
  std::shared_ptr<gx::CameraList> savedCameras;
  Ref<gx::GxCamera> savedCamera;
  Ref<gx::GxCamera> camera;
  std::vector<Ref<GxTilemap>> maps;
};

}  // namespace tiletest
