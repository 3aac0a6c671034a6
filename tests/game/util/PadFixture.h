#pragma once

#include <memory>

#include "game/GameFixture.h"
#include "gx/GxGInput.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/system/HeadlessRunner.h"
#include "platform/ControllerFamily.h"

namespace gametest {

// A headless game past its first frame, with the game's statics and save
// slots of GameFixture. Keys and controllers go in as the window system's
// events and are seen by the next frame's step.
class PadFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run = std::make_unique<gx::system::HeadlessRunner>();
    run->frame();
  }
  void TearDown() override {
    run.reset();
    GameFixture::TearDown();
  }

  // Plugs in a controller and lets a frame announce it; answers its handle.
  std::int32_t plug(platform::ControllerFamily family = platform::ControllerFamily::XINPUT) {
    const std::int32_t handle = run->addController(family);
    run->frame();
    return handle;
  }
  // The engine's gamepad of a plugged controller.
  gx::Ref<gx::input::gamepad::GxGamepad> padOf(std::int32_t handle) const {
    const std::int32_t device = run->controllerDevice(handle);
    auto& all = gx::GxG::gamepads->_gamepads;
    return device >= 0 && static_cast<std::size_t>(device) < all.size()
               ? all[static_cast<std::size_t>(device)]
               : nullptr;
  }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

}  // namespace gametest
