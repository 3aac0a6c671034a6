#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "gx/GxBasic.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/GxRect.h"
#include "platform/BitmapData.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gxtest {

// A fresh graphics cache and one 320 x 180 camera as the default list, a
// world of 1000 x 1000 from (-100, -100) and 1/60 s steps, without a game
// object; everything is put back after the test.
class GraphicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedBitmap = gx::GxG::bitmap;
    savedCameras = gx::GxCamera::defaultCameras;
    savedCamera = gx::GxG::camera;
    gx::GxG::bitmap = gx::make<gx::system::frontEnds::BitmapFrontEnd>();
    gx::GxG::width = 320;
    gx::GxG::height = 180;
    camera = gx::make<gx::GxCamera>(0.0, 0.0, 320, 180, 1.0);
    gx::GxCamera::defaultCameras = std::make_shared<gx::CameraList>(gx::CameraList{camera});
    gx::GxG::camera = camera;
    gx::GxG::worldBounds->set(-100, -100, 1000, 1000);
    gx::GxG::elapsed = 1.0 / 60;
  }
  void TearDown() override {
    camera->destroy();
    gx::GxG::bitmap->clearCache();
    gx::GxG::bitmap = savedBitmap;
    gx::GxCamera::defaultCameras = savedCameras;
    gx::GxG::camera = savedCamera;
    gx::GxG::width = gx::GxG::height = 0;
    gx::GxG::worldBounds->set(0, 0, 0, 0);
    gx::GxG::elapsed = 0;
  }

  // A transparent bitmap with the given pixels set.
  static gx::Ref<platform::BitmapData> bitmap(
      int w, int h, std::initializer_list<std::tuple<int, int, std::uint32_t>> pixels = {}) {
    auto bmp = gx::make<platform::BitmapData>(w, h, true, 0u);
    for (const auto& [x, y, c] : pixels) bmp->setPixel32(x, y, c);
    return bmp;
  }

  // The records of each draw-stack item of the camera after one draw of the
  // object, item by item.
  static std::vector<std::vector<double>> drawnItems(gx::GxBasic& object, gx::GxCamera& cam) {
    cam.clearDrawStack();
    object.draw();
    std::vector<std::vector<double>> items;
    for (auto* item = cam._headOfDrawStack.get(); item; item = item->next.get())
      items.emplace_back(item->drawData.begin(), item->drawData.begin() + item->position);
    return items;
  }

  gx::Ref<gx::system::frontEnds::BitmapFrontEnd> savedBitmap;
  std::shared_ptr<gx::CameraList> savedCameras;
  gx::Ref<gx::GxCamera> savedCamera, camera;
};

}  // namespace gxtest
