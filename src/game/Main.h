#pragma once

#include <cstdint>

#include "gx/GxGame.h"
#include "platform/Event.h"
#include "platform/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Object.h"

namespace game {

// The main object: once on the stage it works out the zoom and the logical
// game size from the window, starts the game's services in order and adds
// the engine's game object, which runs the publisher's splash first.
class Main : public platform::Sprite {
  GX_CLASS(Main, platform::Sprite)
 public:
  // The product's Steam application id and package identifier: settings of
  // the build.
  static const std::int32_t STEAM_APP_ID;

  // Adds a new Main to the platform's root display object.
  static void main();

  void construct();
  // The stage's "addedToStage" handler; the event is not read.
  void init(platform::Event* e = nullptr);
  void setupGame();
  // With zoom -1: zoom = the smaller of width / gameWidth and height /
  // gameHeight, and the logical size = the window size / zoom, rounded up.
  void fitToWindow(std::int32_t width, std::int32_t height);

  static void registerClass();

  // Lower bounds of the logical size used to work out the zoom; then the
  // logical size itself.
  std::int32_t gameWidth = 320;
  std::int32_t gameHeight = 120;
  const gx::Class* initialState = nullptr;
  // -1: worked out from the window.
  double zoom = -1;
  std::int32_t framerate = 60;
  bool skipSplash = true;
  bool startFullscreen = false;
};

}  // namespace game
