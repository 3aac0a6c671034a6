#pragma once

#include <cstdint>

#include "gx/GxSubState.h"

namespace game {

// A story comic shown as a whole state (the intro before the first level) or
// over the play state or the menus. Only its contexts are here so far; the
// cells, captions and controls come with the comic screens: until then a
// comic ends as soon as it is opened, going where its end leads (the intro
// to the level, the menu comic back to the main menu).
class ComicState : public gx::GxSubState {
  GX_CLASS(ComicState, gx::GxSubState)
 public:
  static constexpr double COMIC_WIDTH = 1280.0;
  static constexpr double COMIC_HEIGHT = 720.0;
  static constexpr std::int32_t INTRO = 0;
  static constexpr std::int32_t END = 1;
  static constexpr std::int32_t MENU = 2;

  void construct(std::int32_t context);
  void create() override;

  static void registerClass();

  std::int32_t context = INTRO;
  // Only the comic opened from the menus can be skipped.
  bool canSkip = false;
};

}  // namespace game
