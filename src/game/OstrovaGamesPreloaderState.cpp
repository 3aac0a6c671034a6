/*
 * Shows one centred logo and arms a single timer in create; its callback replaces this state with
 * the next splash. Nothing else runs in between, so the timer alone ends the state.
 */
#include "game/OstrovaGamesPreloaderState.h"

#include "game/NinebellGamesPreloaderState.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game {

void OstrovaGamesPreloaderState::create() {
  GxState::create();
  gx::GxG::mouse->set_visible(false);
  set_bgColor(0xFFFFFFFF);
  auto logo = gx::make<gx::GxSprite>(0, 0, gx::Dynamic("assets/images/preloader/ostr.png"));
  add(logo);
  // Centred on the actual game size, whole pixels toward zero.
  logo->set_x(gx::toInt((gx::GxG::width - logo->get_width()) * 0.5));
  // A fraction is cut off: a game 360 high and a logo 101 high give 129.5, so y becomes 129.
  logo->set_y(gx::toInt((gx::GxG::height - logo->get_height()) * 0.5));
  gx::make<gx::util::GxTimer>(DURATION, gx::delegate([](gx::util::GxTimer*) {
                                gx::GxG::switchState(gx::make<NinebellGamesPreloaderState>());
                              }),
                              1);
}

void OstrovaGamesPreloaderState::registerClass() {
  gx::ClassBuilder<OstrovaGamesPreloaderState>("OstrovaGamesPreloaderState")
      .extends<gx::GxState>()
      .constructor<>();
}

}  // namespace game
