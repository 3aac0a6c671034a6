/*
 * Builds the mode choice from three pairs of button and description, then starts a match in the
 * chosen mode. The first pair is centred and the other two take their x from it, so the order of
 * steps in create() matters. Button presses go through afterFade to a handler; the three mode
 * handlers share startMode, while onBack resumes the parent menu.
 */
#include "game/menu/multi/GameModeMenu.h"

#include <string>

#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

namespace GxG = gx::GxG;

namespace {

constexpr double DESCR_WIDTH = 204;

// A key without a translation gives an empty string.
std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

}  // namespace

void GameModeMenu::create() {
  Menu::create();
  // Out of the white flash that ended the lobby's countdown.
  if (Reg::useFlash && GxG::camera) GxG::camera->fade(0xFFFFFFFF, 0.2, true);
  // Wraps a member function as a button callback run through afterFade; the handlers have no use
  // for the tween, so it is dropped here.
  const auto fadeTo = [this](void (GameModeMenu::*handler)()) {
    return afterFade([this, handler](gx::tweens::GxTween*) { (this->*handler)(); });
  };
  journey = gx::make<UIButton>(0, 0, text("JOURNEY"), fadeTo(&GameModeMenu::onJourney));
  add(journey);
  journey->set_y(UI::MARGIN + 1);
  journeyDescr = gx::make<UIText>(0, 0, DESCR_WIDTH, text("JOURNEY_HELP"));
  journeyDescr->set_y(journey->y + UI::MARGIN);
  add(journeyDescr);
  // Centred before the rows are built, because row() copies journey->x as it stands at that
  // moment.
  UI::centerWidgets({journey.get(), journeyDescr.get()}, UI::MARGIN);

  // The other two modes stand under the first, left-aligned with it.
  const auto row = [&](gx::Ref<Button>& button, gx::Ref<UIText>& descr, const Button& above,
                       const std::string& key, void (GameModeMenu::*handler)()) {
    button = gx::make<UIButton>(0, 0, text(key), fadeTo(handler));
    add(button);
    button->set_x(journey->x);
    // With a margin of 4, a button at y 5 that is 20 high puts the next one at 5 + 20 + 4 + 1 =
    // 30.
    button->set_y(above.y + above.get_height() + UI::MARGIN + 1);
    // The description's key is the button's key with a suffix, so RACE is explained by RACE_HELP.
    descr = gx::make<UIText>(0, 0, DESCR_WIDTH, text(key + "_HELP"));
    descr->set_x(button->x + button->get_width() + UI::MARGIN);
    descr->set_y(button->y + UI::MARGIN);
    add(descr);
  };
  row(race, raceDescr, *journey, "RACE", &GameModeMenu::onRace);
  row(marathon, marathonDescr, *race, "MARATHON", &GameModeMenu::onMarathon);

  back = gx::make<Button>(Button::STYLE_SMALL, 0, 0, text("BACK"), fadeTo(&GameModeMenu::onBack));
  add(back);
  UI::centerWidget(back.get());
  back->set_y(Reg::height - back->get_height() - UI::MARGIN + 1);

  for (Button* b : {back.get(), race.get(), marathon.get(), journey.get()})
    keysControl->addWidget(b);
  addCursor();
  initAlpha();
}

void GameModeMenu::startMode(std::int32_t mode) {
  // The mode is set before the level menu is made, so that the menu is built under the new mode.
  Reg::startGameMode(mode);
  openSubState(gx::make<LvlMenu>(true, false));
}

void GameModeMenu::onJourney() {
  startMode(Reg::JOURNEY);
}

void GameModeMenu::onRace() {
  startMode(Reg::RACE);
}

void GameModeMenu::onMarathon() {
  startMode(Reg::MARATHON);
}

void GameModeMenu::onBack() {
  resumeParent();
}

void GameModeMenu::registerClass() {
  gx::ClassBuilder<GameModeMenu>("menu.multi.GameModeMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("journey", &GameModeMenu::journey)
      .field("journeyDescr", &GameModeMenu::journeyDescr)
      .field("race", &GameModeMenu::race)
      .field("raceDescr", &GameModeMenu::raceDescr)
      .field("marathon", &GameModeMenu::marathon)
      .field("marathonDescr", &GameModeMenu::marathonDescr)
      .field("back", &GameModeMenu::back)
      .method("onJourney", &GameModeMenu::onJourney)
      .method("onRace", &GameModeMenu::onRace)
      .method("onMarathon", &GameModeMenu::onMarathon)
      .method("onBack", &GameModeMenu::onBack);
}

}  // namespace game::menu::multi
