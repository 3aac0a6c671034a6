#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxState.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "runtime/Ref.h"

namespace testsupport {

// The window of the render tests: the game's own 320 x 180, so one game
// pixel is one window pixel.
inline gx::system::HeadlessRunner::Options smallWindow() {
  gx::system::HeadlessRunner::Options options;
  options.windowWidth = 320;
  options.windowHeight = 180;
  return options;
}

// A headless game in the small window whose main camera clears to the
// background, with the engine's arrow cursor hidden: it would cover the
// top-left corner of every shot.
inline std::unique_ptr<gx::system::HeadlessRunner> openSmallWindow(
    std::uint32_t background = 0xFF000000) {
  auto run = std::make_unique<gx::system::HeadlessRunner>(smallWindow());
  gx::GxG::cameras->set_bgColor(background);
  gx::GxG::mouse->set_visible(false);
  return run;
}

// One frame of ms (update, then draw), read back from the window.
inline gx::Ref<platform::BitmapData> shoot(gx::system::HeadlessRunner& run, std::int32_t ms = 16) {
  run.frame(ms);
  run.stage().render();
  return run.stage().capture();
}

// Render tests on the small window over opaque black.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override { run = openSmallWindow(); }
  void TearDown() override { run.reset(); }

  gx::GxState& state() { return *run->state(); }
  gx::Ref<platform::BitmapData> shoot(std::int32_t ms = 16) { return testsupport::shoot(*run, ms); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

}  // namespace testsupport
