#pragma once

#include <cstdint>
#include "game/menu/Button.h"
#include "game/menu/UIText.h"

#include "game/menu/Menu.h"

namespace game::menu::multi {

// The choice of a match's mode once every player is ready: each mode with
// its one-line description, or back to the lobby. A mode resets the scores
// and opens the level selection for the match.
class GameModeMenu : public Menu {
  GX_CLASS(GameModeMenu, Menu)
 public:
  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;

  void onJourney();
  void onRace();
  void onMarathon();
  void onBack();

  static void registerClass();

  gx::Ref<Button> journey;
  gx::Ref<UIText> journeyDescr;
  gx::Ref<Button> race;
  gx::Ref<UIText> raceDescr;
  gx::Ref<Button> marathon;
  gx::Ref<UIText> marathonDescr;
  gx::Ref<Button> back;

 private:
  void startMode(std::int32_t mode);
};

}  // namespace game::menu::multi
