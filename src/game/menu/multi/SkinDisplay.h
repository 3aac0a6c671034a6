#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include "game/menu/multi/PlayerSetup.h"
#include "gx/util/GxTimer.h"

#include "gx/GxSprite.h"

namespace game::menu::multi {

// A lobby character: drops into its slot with a thump, hops when its skin
// changes, runs laps while its player is ready, runs off the right edge when
// he cancels and flies away when he leaves. While ready it holds the lock of
// its skin; a skin another player holds shows as a black silhouette.
class SkinDisplay : public gx::GxSprite {
  GX_CLASS(SkinDisplay, gx::GxSprite)
 public:
  void construct(std::int32_t idx = 0, gx::Ref<PlayerSetup> setup = nullptr);
  void update() override;
  void destroy() override;

  // Shows Skin::skins[idx] and writes its name into the player's record.
  void load();
  // Shows the skin of that name; an unknown name changes nothing.
  void loadByName(const std::string& name);
  void next();
  void prev();
  // A hop; the sheet changes on the way up.
  void jump();
  void drop();
  // Waits above the screen, to drop onto where it stands now.
  void initDrop();
  void letRunAway();
  void flyAway();
  // Takes (true) or gives back (false) the skin's lock.
  void setChosen(bool value);

  static void registerClass();

  gx::Ref<PlayerSetup> setup;
  std::int32_t idx = 0;
  bool chosen = false;
  std::function<void()> onCancelReady;
  double savedY = 0;
  double topY = 0;
  bool tweening = false;
  bool waitingForFall = false;
  bool runningAway = false;
  bool shookScreen = false;

 private:
  void step(std::int32_t by);
  void burst(bool small);
  void land();
  // The fly-away's end; cancelled when the sprite goes first.
  gx::Ref<gx::util::GxTimer> flyTimer;
};

}  // namespace game::menu::multi
