#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/util/LevelFixture.h"
#include "gx/GxCamera.h"
#include "gx/GxState.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "support/Pixels.h"
#include "support/RenderFixture.h"

namespace gametest {

// Within a few steps per channel: blended channels may round either way.
using testsupport::near;

// over laid on under at alpha a, both opaque.
inline std::uint32_t mix(std::uint32_t under, std::uint32_t over, double a) {
  std::uint32_t out = 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const double u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(u + (o - u) * a + 0.5) << shift;
  }
  return out;
}

// A headless 320 x 180 game in a 320 x 180 window (one game pixel per
// window pixel) over the shipped assets, with a play state standing in as
// Reg::s for what the level's look reads of it (players, tilemaps). The
// camera's background is bg.
class SceneFixture : public LevelFixture {
 protected:
  static constexpr std::uint32_t bg = 0xFF203040;

  void SetUp() override {
    LevelFixture::SetUp();
    run = testsupport::openSmallWindow(bg);
    level = gx::make<game::PlayState>();
    game::Reg::s = level.get();
  }
  void TearDown() override {
    game::Reg::s = nullptr;
    level->destroy();
    level = nullptr;
    run.reset();
    LevelFixture::TearDown();
  }

  gx::GxState& scene() { return *run->state(); }

  // One frame (update, then draw), read back.
  gx::Ref<platform::BitmapData> shoot(std::int32_t ms = 16) { return testsupport::shoot(*run, ms); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
  gx::Ref<game::PlayState> level;
};

}  // namespace gametest
