#pragma once

#include <memory>
#include <string>

#include "game/Audio.h"
#include "game/SoundsPlaying.h"
#include "game/menu/Button.h"
#include "game/menu/KeysControl.h"
#include "game/menu/Menu.h"
#include "game/menu/MenuBackground.h"
#include "game/util/LevelFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/system/GxSound.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/AudioDevice.h"
#include "platform/BitmapData.h"
#include "platform/SoundAssets.h"
#include "platform/Stage.h"
#include "support/RenderFixture.h"

namespace gametest {

// The menus on a headless game whose window is the logical 320 x 180 (one
// window pixel a game pixel), in the folder of the shipped assets, with a
// mixer that only moves when told: a sound started stays playing, so the
// sounds a step started can be counted.
class MenuFixture : public LevelFixture {
 protected:
  using Button = game::menu::Button;

  void SetUp() override {
    LevelFixture::SetUp();
    platform::AudioDevice::useManualMixing(44100, 441);
    run = std::make_unique<gx::system::HeadlessRunner>(testsupport::smallWindow());
    run->frame();
  }
  void TearDown() override {
    run.reset();
    platform::AudioDevice::close();
    platform::SoundAssets::clear();
    LevelFixture::TearDown();
  }

  // Switches to a menu backdrop whose first screen is this one; the screen
  // is open (not yet faded in) when this returns.
  template <class T>
  T* open(const gx::Ref<T>& screen) {
    gx::GxG::switchState(gx::make<game::menu::MenuBackground>(screen));
    run->frames(2);
    return screen.get();
  }
  // The screen open over the backdrop.
  template <class T = game::menu::Menu>
  T* screen() const {
    auto backdrop = run->state<game::menu::MenuBackground>();
    return backdrop ? dynamic_cast<T*>(backdrop->subState.get()) : nullptr;
  }
  // Past the 0.33 s fade-in.
  void settle() { run->frames(25); }
  // Sounds of that id started (and, with the mixer still, still playing).
  static int plays(const std::string& id) { return soundsPlaying(id); }
  // A key down for one frame, then up for one.
  void tap(const std::string& key) {
    run->pressKey(key);
    run->frame();
    run->releaseKey(key);
    run->frame();
  }
  // The mouse moved to the point, pressed there for a frame, released.
  void click(double x, double y) {
    run->moveMouse(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    run->frame();
    run->pressMouse();
    run->frame();
    run->releaseMouse();
    run->frame();
  }
  void clickOn(const Button& b) { click(b.x + b.get_width() / 2, b.y + b.get_height() / 2); }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

}  // namespace gametest
