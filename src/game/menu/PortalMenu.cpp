/*
 * Builds the buttons shown over a won level and carries out the choice made there. create lays out
 * the widgets and, on a first completion, starts the caption whose end calls addCompleteGem.
 * Clicks and keys lead to onRedo, onNext or onLvlSelect. In single player these wait for the
 * upward transition through afterTransition; in multiplayer they do without it. Each route runs
 * close before it opens what follows.
 */
#include "game/menu/PortalMenu.h"

#include <string>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/ent/Darkness.h"
#include "game/menu/EndMenu.h"
#include "game/menu/Gem.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/SlideText.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UnlockEmitter.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;
using gx::tweens::GxTween;

namespace {

// Adapts a plain callback to the timer signature that beginTransitionUp takes. The callback is
// moved into the delegate because this function's own argument may be gone when it runs.
void afterTransition(std::function<void()> done) {
  Reg::beginTransitionUp(gx::delegate([done = std::move(done)](gx::util::GxTimer*) { done(); }));
}

}  // namespace

void PortalMenu::construct(bool skip) {
  Menu::construct(0);
  yOffset = 15;
  skipEffects = skip;
  darknessSet = false;
}

void PortalMenu::create() {
  Menu::create();
  Audio::play(Audio::WIN);
  flashCameras();
  // Paired with close, which clears the flag again.
  if (_parentState) _parentState->persistentUpdate = true;
  addButtons();
  addCursor();
  initAlpha();
  Reg::sendEvent(AchievementEvent::LvlComplete);
}

void PortalMenu::flashCameras() {
  if (!GxG::cameras || !GxG::cameras->list) return;
  const auto cams = *GxG::cameras->list;
  for (const auto& cam : cams) {
    if (!cam) continue;
    // Running effects are stopped even when no flash follows; the white fade needs both
    // skipEffects off and Reg::useFlash on.
    cam->stopFX();
    if (!skipEffects && Reg::useFlash) cam->fade(0xFFFFFFFF, 0.2, true);
  }
}

void PortalMenu::addButtons() {
  redo = gx::make<UIButton>(0, yOffset + 32, Translation::get("REPLAY").value_or(""),
                            afterFade([this](GxTween*) { onRedo(); }));
  add(redo);
  // The level is updated with the total as it was before this win, so completed below still tells
  // whether the level had been finished earlier. Raising the total first would blur that test.
  Reg::curLvl->update(LvlData::getTotal());
  lvlGfx = gx::make<LvlGfx>(Reg::curLvl, true);
  add(lvlGfx);
  lvlGfx->set_y(yOffset + 29);
  // Inactive members are drawn but not updated, so the icon is only a picture here.
  lvlGfx->active = false;
  if (!Reg::curLvl->completed) {
    slideText = gx::make<SlideText>(Translation::get("LEVEL_COMPLETE").value_or(""),
                                    [this] { addCompleteGem(); });
    add(slideText);
    LvlData::setTotal(LvlData::getTotal() + 1);
  }
  // redo waits for the fade through afterFade. next and lvlSelect call their handlers at once,
  // since those choose between fade and transition themselves.
  next = gx::make<UIButton>(0, yOffset + 32, Translation::get("NEXT_LEVEL").value_or(""),
                            gx::delegate([this] { onNext(); }));
  add(next);
  if (!LvlData::hasNext(Reg::curLvl->idx)) next->set_enabled(false);
  // The icon is centred first because both buttons are placed from its x. With an icon at 300, 40
  // wide, a margin of 10 and a redo 80 wide, redo lands at 210 and next at 350.
  UI::centerWidget(lvlGfx.get());
  redo->set_x(lvlGfx->x - UI::MARGIN - redo->get_width());
  next->set_x(lvlGfx->x + UI::MARGIN + lvlGfx->get_width());
  lvlSelect = gx::make<UIButton>(0, 0, Translation::get("SELECT_LEVEL").value_or(""),
                                 gx::delegate([this] { onLvlSelect(); }));
  add(lvlSelect);
  UI::centerWidget(lvlSelect.get());
  lvlSelect->set_y(lvlGfx->y + lvlGfx->get_height() + 8);
  keysControl->addWidget(redo.get());
  keysControl->addWidget(lvlSelect.get());
  // A disabled next button is left out of the key selection.
  if (next->get_enabled()) keysControl->addWidget(next.get());
}

void PortalMenu::update() {
  Menu::update();
  liftDarknessOnce();
  if (!GxG::keys) return;
  if (GxG::keys->anyJustPressed({"R", "END"}))
    fadeOutThen([this](GxTween*) { onRedo(); });
  else if (GxG::keys->anyJustPressed({"SPACE"}))
    fadeOutThen([this](GxTween*) { onNext(); });
}

// Makes a single attempt, on the first update: darknessSet is raised before the darkness is looked
// up, so a level without one is not asked again.
void PortalMenu::liftDarknessOnce() {
  if (skipEffects || darknessSet) return;
  darknessSet = true;
  if (!Reg::s || !Reg::s->darkness) return;
  if (Reg::useFlash)
    Reg::s->darkness->lightenNow();
  else
    Reg::s->darkness->lighten(0.4, true);
}

void PortalMenu::onRedo() {
  // The reference to itself keeps the menu alive until the transition has ended and the callback
  // has run.
  auto replay = [self = gx::Ref<PortalMenu>(this)] {
    self->close();
    Reg::openPlayStateRedo();
  };
  if (Reg::multiplayer)
    replay();
  else
    afterTransition(replay);
}

void PortalMenu::onNext() {
  if (Reg::multiplayer) {
    fadeOutThen([this](GxTween*) { goToNext(); });
    return;
  }
  preTransition();
  afterTransition([self = gx::Ref<PortalMenu>(this)] { self->goToNext(); });
}

void PortalMenu::onLvlSelect() {
  if (Reg::multiplayer) {
    fadeOutThen([this](GxTween*) { toLevelSelection(); });
    return;
  }
  if (Reg::s && Reg::s->darkness) {
    Reg::s->darkness->superDark = false;
    Reg::s->darkness->lighten(0.4, true);
  }
  preTransition();
  afterTransition([self = gx::Ref<PortalMenu>(this)] { self->toLevelSelection(); });
}

void PortalMenu::toLevelSelection() {
  close();
  PlayState::resetCams();
  GxG::switchState(gx::make<MenuBackground>(gx::make<LvlMenu>(false, Reg::multiplayer, true)));
}

gx::Ref<LvlData> PortalMenu::wrapLevel() {
  // The level before the one the match started on; a match that started on
  // the first level has none before it and plays its start level again.
  const std::int32_t start = Reg::chosenStartLvlIdx;
  // A start of 5 gives index 3, while starts of 1 and 2 both give index 0. An index past the end
  // of the list yields null, and goToNext then falls through to the end screen.
  const std::int32_t index = start >= 2 ? start - 2 : 0;
  if (index >= static_cast<std::int32_t>(Reg::lvls.size())) return nullptr;
  return Reg::lvls[static_cast<std::size_t>(index)];
}

// Tries the next level first, then the wrap, which needs multiplayer as well as a race or
// marathon, and last the end screen. The cameras are reset only on the way to the end screen.
void PortalMenu::goToNext() {
  close();
  if (LvlData::hasNext(Reg::curLvl->idx)) {
    Reg::curLvl = LvlData::getNext(Reg::curLvl->idx);
    Reg::openPlayState();
    return;
  }
  const bool race = Reg::gameMode == Reg::RACE || Reg::gameMode == Reg::MARATHON;
  if (Reg::multiplayer && race) {
    if (gx::Ref<LvlData> wrap = wrapLevel()) {
      Reg::curLvl = wrap;
      Reg::openPlayState();
      return;
    }
  }
  PlayState::resetCams();
  GxG::switchState(gx::make<MenuBackground>(gx::make<EndMenu>()));
}

// Turns parts pinned to the screen into parts of the world without a visible jump. With the camera
// scrolled to 200, a button at y 47 moves to 247 and, at scroll factor 1, is still drawn at 47.
// From then on vertical scrolling carries it along.
void PortalMenu::preTransition() {
  const double dy = GxG::camera ? GxG::camera->scroll->y : 0;
  std::vector<gx::GxObject*> parts = {redo.get(), next.get(), lvlSelect.get(), cursor.get()};
  if (slideText) parts.push_back(slideText.get());
  for (gx::GxObject* part : parts) {
    if (!part) continue;
    part->set_y(part->y + dy);
    part->scrollFactor->y = 1;
  }
  lvlGfx->set_y(lvlGfx->y + dy);
  lvlGfx->set_scrollFactorY(1);
}

// Runs when slideText has left the screen, so only on a first completion.
void PortalMenu::addCompleteGem() {
  const gx::Ref<Gem> gem = lvlGfx->completedGem;
  gem->setState(Gem::GREEN);
  auto burst =
      gx::make<UnlockEmitter>(gem->x + gem->get_width() * 0.5, gem->y + gem->get_height() * 0.5);
  add(burst);
  // The gem's position is a screen position, so the scroll is added to match the vertical factor
  // of 1 that the sparks get below.
  burst->set_y(burst->get_y() + (GxG::camera ? GxG::camera->scroll->y : 0));
  for (const auto& spark : burst->members)
    if (spark) spark->scrollFactor->y = 1;
  Audio::play(Audio::GEM);
}

void PortalMenu::close() {
  Menu::close();
  if (GxG::mouse) GxG::mouse->set_visible(false);
  if (_parentState) _parentState->persistentUpdate = false;
}

void PortalMenu::registerClass() {
  gx::ClassBuilder<PortalMenu>("menu.PortalMenu")
      .extends<Menu>()
      .constructor<bool>({false})
      .field("lvlGfx", &PortalMenu::lvlGfx)
      .field("redo", &PortalMenu::redo)
      .field("next", &PortalMenu::next)
      .field("lvlSelect", &PortalMenu::lvlSelect)
      .field("slideText", &PortalMenu::slideText)
      .field("skipEffects", &PortalMenu::skipEffects)
      .field("darknessSet", &PortalMenu::darknessSet)
      .field("yOffset", &PortalMenu::yOffset)
      .method("onRedo", &PortalMenu::onRedo)
      .method("onNext", &PortalMenu::onNext)
      .method("onLvlSelect", &PortalMenu::onLvlSelect)
      .method("goToNext", &PortalMenu::goToNext)
      .method("preTransition", &PortalMenu::preTransition)
      .method("addCompleteGem", &PortalMenu::addCompleteGem);
}

}  // namespace game::menu
