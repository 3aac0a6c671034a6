/*
 * Runs the lobby from building the slots to opening the mode choice. Each slot joins a PlayerSetup
 * record, a game pad and a CharacterSelector; the records are static and survive destroy(), while
 * the selectors and the dust group go with the menu. update() refreshes the pads, lets the slots
 * act, assigns new controllers, then looks for the menu key and for readiness. The countdown is a
 * chain of FlyText messages, each of which calls the next step when it ends, up to fade() and
 * start(). The closing flag blocks the menu key and a new countdown while a transition is under
 * way.
 */
#include "game/menu/multi/MultiMenu.h"

#include <string>

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/MainMenu.h"
#include "game/menu/UI.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/FlyText.h"
#include "game/menu/multi/GameModeMenu.h"
#include "game/menu/multi/MultiMenuSubMenu.h"
#include "game/menu/multi/Skin.h"
#include "game/menu/multi/SkinDisplay.h"
#include "game/util/GamePad.h"
#include "game/util/QBGamePad.h"
#include "gx/GxCamera.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

// Out of line: the sprite member needs the whole sprite class.
MultiMenu::MultiMenu() = default;
MultiMenu::~MultiMenu() = default;

namespace GxG = gx::GxG;

namespace {

constexpr std::int32_t SLOTS = 4;
constexpr double SCREEN_HEIGHT = 180;
constexpr double TILES_Y = 114;

std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

}  // namespace

// With setups empty, a lobby asked to load the last slots builds fresh ones instead.
void MultiMenu::initStatics() {
  setups.clear();
  selectors.clear();
  emitters = nullptr;
}

gx::Ref<util::GamePad> MultiMenu::createGP(std::int32_t idx) {
  return util::GamePad::forPlayer(idx);
}

void MultiMenu::handOverController(const gx::Ref<gx::input::gamepad::GxGamepad>& pad) {
  if (!pad) return;
  // update() passes the last active controller every frame, so one that already has a slot must
  // end the search here, or it would fill the next free slot too.
  for (const auto& setup : setups)
    if (setup && setup->gp && setup->gp->getControllerID() == pad->id) return;
  // Two new controllers go to index 3 and then index 1. Slots without a record or a pad are passed
  // over, so an empty list changes nothing.
  for (std::size_t slot : {3u, 1u, 2u, 0u}) {
    if (slot >= setups.size() || !setups[slot] || !setups[slot]->gp) continue;
    if (setups[slot]->gp->hasGamepad()) continue;
    setups[slot]->gp->setGamepad(pad);
    return;
  }
}

void MultiMenu::construct(bool last, bool withFadeIn) {
  Menu::construct();
  loadLast = last;
  fadeIn = withFadeIn;
}

void MultiMenu::create() {
  Menu::create();
  Skin::init();
  closing = false;
  if (fadeIn && Reg::useFlash && GxG::camera) GxG::camera->fade(0xFFFFFFFF, 0.5, true);
  hint = gx::make<UIText>(0, UI::MARGIN, 0, text("MULTI_HELP_PC"));
  add(hint);
  UI::centerWidget(hint.get());
  emitters = gx::make<gx::group::GxGroup>();
  add(emitters);
  tiles =
      gx::make<gx::GxSprite>(0, 0, gx::Dynamic(std::string("assets/images/multi_menu_tiles.png")));
  add(tiles);
  // Collisions in update() then stop the dust without pushing the floor.
  tiles->immovable = true;
  tiles->set_y(TILES_Y);
  // makeSelector appends, so leftovers would break the rule that the index is the slot.
  selectors.clear();
  buildSlots();
  std::vector<Widget*> widgets;
  for (const auto& slot : selectors) widgets.push_back(slot.get());
  UI::centerWidgets(widgets, UI::MARGIN);
  addCursor();
  initAlpha();
}

void MultiMenu::buildSlots() {
  // Reusing the records also keeps each slot's own pad object. Any count other than four falls
  // through to a fresh build.
  if (loadLast && setups.size() == SLOTS) {
    for (std::int32_t i = 0; i < SLOTS; ++i) {
      const gx::Ref<PlayerSetup> setup = setups[i];
      // Building the slot writes its first skin into the record.
      const std::string asset = setup->asset;
      auto slot = makeSelector(i, setup->gp, setup);
      // Read only after the slot is built, so building it must leave this flag as it was.
      if (!setup->joined) continue;
      slot->display->loadByName(asset);
      slot->join();
    }
    return;
  }
  setups.clear();
  for (std::int32_t i = 0; i < SLOTS; ++i) {
    auto gp = createGP(i);
    auto setup = gx::make<PlayerSetup>(gp, std::string());
    setups.push_back(setup);
    makeSelector(i, gp, setup);
  }
}

gx::Ref<CharacterSelector> MultiMenu::makeSelector(std::int32_t i, gx::Ref<util::GamePad> gp,
                                                   gx::Ref<PlayerSetup> setup) {
  auto slot = gx::make<CharacterSelector>(i, std::move(gp), std::move(setup));
  slot->set_y(SCREEN_HEIGHT - UI::MARGIN - slot->get_height());
  add(slot);
  selectors.push_back(slot);
  // Comes last, once the slot has its height and is part of the menu.
  slot->display->initDrop();
  return slot;
}

void MultiMenu::update() {
  // The pads are checked before Menu::update, so the slots work with their current state in this
  // frame.
  for (const auto& slot : selectors)
    if (slot->gp) slot->gp->checkController();
  Menu::update();
  if (emitters && tiles) GxG::collide(emitters.get(), tiles.get());
  if (GxG::gamepads) handOverController(GxG::gamepads->lastActive);
  // Opening the menu un-readies everybody first, so checkReady finds no chosen character later in
  // the same frame.
  checkSubMenuKeys();
  checkReady();
}

void MultiMenu::checkSubMenuKeys() {
  if (closing) return;
  gx::input::gamepad::GxGamepad* pad = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  const bool enter = GxG::keys && GxG::keys->anyJustReleased({"ENTER"});
  if (!enter && !(pad && util::QBGamePad::startBtn(pad))) return;
  closing = true;
  fadeOutThen([this](gx::tweens::GxTween*) { openSubMenu(); });
  if (countingDown) cancelCount();
  for (const auto& slot : selectors) {
    const auto& display = slot->display;
    if (!display->chosen) continue;
    // The lock and the choice are both dropped before the callback runs, so it sees the final
    // state.
    Skin::skins[display->idx]->locked = false;
    display->chosen = false;
    if (display->onCancelReady) display->onCancelReady();
  }
}

void MultiMenu::checkReady() {
  int joined = 0;
  int ready = 0;
  for (const auto& slot : selectors) {
    if (slot->joined) ++joined;
    if (slot->display->chosen) ++ready;
  }
  // Two joined and two ready start the count; a third player joining makes it 3 against 2 and
  // cancels it. One player alone is not enough.
  if (joined >= 2 && joined == ready) {
    if (countingDown || closing) return;
    countingDown = true;
    fly(text("ALL_READY"), &MultiMenu::count3, 1.2, 0.8, true);
  } else if (countingDown) {
    cancelCount();
  }
}

void MultiMenu::fly(const std::string& message, void (MultiMenu::*next)(), double in, double out,
                    bool sound) {
  FlyText::OnEnd onEnd;
  // Without a next step the message ends its chain, as in cancelCount.
  if (next) onEnd = [this, next] { (this->*next)(); };
  curFlyText = gx::make<FlyText>(message, std::move(onEnd));
  add(curFlyText);
  curFlyText->setDuration(in, out);
  if (sound) Audio::play("gem");
}

// Each number takes 0.7 in and 0.5 out, so the three add 3.6 to the 1.2 + 0.8 = 2.0 of the first
// message.
void MultiMenu::count3() {
  fly(text("STARTING_3"), &MultiMenu::count2, 0.7, 0.5, true);
}

void MultiMenu::count2() {
  fly("2...", &MultiMenu::count1, 0.7, 0.5, true);
}

void MultiMenu::count1() {
  fly("1...", &MultiMenu::fade, 0.7, 0.5, true);
}

void MultiMenu::cancelCount() {
  countingDown = false;
  // Cuts the chain: the old message still flies on, but no longer calls the next step. This must
  // happen before fly() replaces curFlyText.
  if (curFlyText) curFlyText->onEnd = nullptr;
  fly(text("WAITING_READY"), nullptr, 1.2, 0.8, false);
}

void MultiMenu::fade() {
  if (Reg::useFlash && GxG::camera) GxG::camera->fade(0xFFFFFFFF, 0.2, false);
  // The delay of 0.5 outlasts the 0.2 fade to white, and the captured reference keeps the menu
  // alive until the timer fires.
  gx::make<gx::util::GxTimer>(
      0.5, gx::delegate([self = gx::Ref<MultiMenu>(this)](gx::util::GxTimer* timer) {
        self->start(timer);
      }));
  Audio::play("win", true);
}

void MultiMenu::start(gx::util::GxTimer*) {
  closing = true;
  fadeOutThen([this](gx::tweens::GxTween*) {
    // Ends the white fade on the camera before the next menu opens with its own.
    if (GxG::camera) GxG::camera->stopFX();
    persistentDraw = false;
    persistentUpdate = false;
    openSubState(gx::make<GameModeMenu>());
    // The lobby stays underneath, neither drawn nor updated; with the flag reset it reacts to the
    // menu key again once resumed.
    closing = false;
  });
}

void MultiMenu::openSubMenu() {
  // Only updating stops here; unlike in start(), persistentDraw is left as it is.
  persistentUpdate = false;
  openSubState(gx::make<MultiMenuSubMenu>());
  closing = false;
}

void MultiMenu::close() {
  // Held before closing, because the parent is needed afterwards to open the main menu.
  gx::Ref<gx::GxState> parent = _parentState;
  GxSubState::close();
  if (parent) parent->openSubState(gx::make<MainMenu>());
}

void MultiMenu::destroy() {
  // setups is kept, so that a later lobby can rebuild its slots from it.
  selectors.clear();
  emitters = nullptr;
  curFlyText = nullptr;
  Menu::destroy();
}

void MultiMenu::registerClass() {
  gx::ClassBuilder<MultiMenu>("menu.multi.MultiMenu")
      .extends<Menu>()
      .constructor<bool, bool>({false, false})
      .staticField("setups", &MultiMenu::setups)
      .staticField("selectors", &MultiMenu::selectors)
      .staticField("emitters", &MultiMenu::emitters)
      .field("hint", &MultiMenu::hint)
      .field("tiles", &MultiMenu::tiles)
      .field("closing", &MultiMenu::closing)
      .field("countingDown", &MultiMenu::countingDown)
      .field("curFlyText", &MultiMenu::curFlyText)
      .field("loadLast", &MultiMenu::loadLast)
      .field("fadeIn", &MultiMenu::fadeIn)
      .method("cancelCount", &MultiMenu::cancelCount)
      .method("count1", &MultiMenu::count1)
      .method("count2", &MultiMenu::count2)
      .method("count3", &MultiMenu::count3)
      .method("fade", &MultiMenu::fade)
      .method("openSubMenu", &MultiMenu::openSubMenu);
}

}  // namespace game::menu::multi
