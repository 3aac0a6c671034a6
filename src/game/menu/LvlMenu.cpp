/*
 * Lays the levels out as one tall strip of pages and moves the camera over it a page at a time.
 * create() fills the level list, builds icons and controls from it and then restores the page kept
 * in Reg::lvlPage; paging changes that number and the camera's scroll together. A picked level
 * goes through onLvl(), where MultiMenu::setups decides how the level is entered.
 */
#include "game/menu/LvlMenu.h"

#include <vector>

#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/Cursor.h"
#include "game/menu/DeathChallengeLabel.h"
#include "game/menu/Gem.h"
#include "game/menu/KeysControl.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;
using multi::MultiMenu;

namespace {

// First row of each page after the first.
constexpr double PAGE_TOPS[] = {186, 366, 546, 726};

}  // namespace

void LvlMenu::construct(bool multiSelect, bool multiInGame, bool inGame) {
  Menu::construct();
  isMultiSelectContext = multiSelect;
  isMultiInGameContext = multiInGame;
  isInGame = inGame;
  // An empty list is what onLvl() and showSavedPage() take to mean single player.
  if (!multiSelect && !multiInGame) MultiMenu::setups.clear();
}

void LvlMenu::create() {
  Menu::create();
  // addIcons() reads Reg::lvls, so the list has to be rebuilt first, which also refreshes the
  // locked and completed flags.
  LvlData::buildList();
  addIcons();
  add(gx::make<DeathChallengeLabel>());
  addControls();
  showSavedPage();
}

void LvlMenu::addIcons() {
  std::vector<Widget*> row;
  double y = 6;
  const std::vector<gx::Ref<LvlData>> levels = Reg::lvls;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const gx::Ref<LvlData> record = levels[i];
    // The lambda holds its own reference to the record, so the choice stays valid if Reg::lvls is
    // rebuilt.
    auto icon = gx::make<LvlGfx>(record, true, [this, record] {
      Reg::chosenStartLvlIdx = record->idx;
      // Has to be set before onLvl(), which looks at the chosen level to pick the transition.
      Reg::curLvl = record;
      onLvl();
    });
    add(icon);
    // Jumps to the page's first row: icon 16 gives PAGE_TOPS[0] = 186, icon 64 gives 726. The
    // limit of 4 keeps the index inside the table; later icons simply continue by ROW_STEP.
    if (i > 0 && i % PAGE_SIZE == 0 && i / PAGE_SIZE <= 4) y = PAGE_TOPS[i / PAGE_SIZE - 1];
    icon->set_y(y);
    row.push_back(icon.get());
    // Locked levels are disabled and stay out of keyboard and pad reach.
    if (icon->btn->get_enabled()) keysControl->addWidget(icon->btn.get());
    // LvlGfx fixes its parts to the screen; a factor of 1 lets them scroll with the page.
    icon->btn->scrollFactor->set(1, 1);
    icon->completedGem->scrollFactor->set(1, 1);
    if ((i + 1) % ROW_SIZE == 0) {
      UI::centerWidgets(row, UI::MARGIN);
      row.clear();
      y += ROW_STEP;
    }
  }
  // The scroll position of the fifth and last page, where paging wraps round.
  maxScrollY = 4 * Reg::height;
  // Places a last row that did not fill up to eight icons.
  UI::centerWidgets(row, UI::MARGIN);
}

void LvlMenu::addControls() {
  const auto click = [this](void (LvlMenu::*handler)()) {
    return gx::delegate([this, handler] { (this->*handler)(); });
  };
  back = gx::make<Button>(Button::STYLE_SMALL, 0, 0, Translation::get("BACK").value_or(""),
                          afterFade([this](gx::tweens::GxTween*) { onBack(); }));
  add(back);
  UI::centerWidget(back.get());
  back->set_y(Reg::height - back->get_height() - UI::MARGIN);
  prev = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "<-", click(&LvlMenu::onPrev));
  add(prev);
  prev->set_x(UI::MARGIN);
  // The arrows copy BACK's y, so BACK must be placed before them.
  prev->set_y(back->y);
  next = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "->", click(&LvlMenu::onNext));
  add(next);
  next->set_x(Reg::width - next->get_width() - UI::MARGIN);
  next->set_y(back->y);
  keysControl->addWidget(back.get());
  keysControl->addWidget(prev.get());
  keysControl->addWidget(next.get());
  addCursor();
}

void LvlMenu::showSavedPage() {
  const double s = Reg::lvlPage * static_cast<double>(Reg::height);
  if (GxG::camera) GxG::camera->scroll->y = s;
  if (isInGame && MultiMenu::setups.empty()) {
    // Back from a level: the page shows at once while the camera comes in,
    // the controls riding along until it has arrived.
    alpha = 1;
    // With the page scrolled by s, a factor of 1 plus a shift of s leaves the controls where they
    // were seen; the callback below undoes both.
    pinControls(1, s, false);
    Reg::endTransitionUp(gx::delegate([self = gx::Ref<LvlMenu>(this), s](gx::util::GxTimer*) {
      self->pinControls(0, -s, false);
    }));
  }
  initAlpha();
}

// Seen y is y minus scroll times factor. At scroll 360 a button at y 150 with factor 0 moves to
// 510 with factor 1 and is still seen at 150; going back takes a shift of -360.
void LvlMenu::pinControls(double scrollFactorY, double shift, bool withCursor) {
  std::vector<gx::GxObject*> parts = {prev.get(), next.get(), back.get()};
  if (withCursor) parts.push_back(cursor.get());
  for (gx::GxObject* part : parts) {
    if (!part) continue;
    part->set_y(part->y + shift);
    part->scrollFactor->y = scrollFactorY;
  }
}

void LvlMenu::onLvl() {
  // Comes before any transition starts, so the buttons are already inactive while it runs.
  setAll("active", gx::Dynamic(false), true);
  const bool joined = !MultiMenu::setups.empty();
  // Level 1 in single player opens directly, with no transition.
  if (Reg::curLvl && Reg::curLvl->idx == 1 && !joined) {
    Reg::openPlayState();
  } else if (joined) {
    fadeOutThen([](gx::tweens::GxTween*) { Reg::openPlayState(); });
  } else {
    // The cursor rides along here too, so the whole menu moves as one with the camera.
    pinControls(1, GxG::camera ? GxG::camera->scroll->y : 0, true);
    Reg::beginTransitionUp(gx::delegate([](gx::util::GxTimer*) { Reg::openPlayState(); }));
  }
}

void LvlMenu::onNext() {
  // During a scroll the camera stands between pages, and a target computed from there would miss
  // the page tops.
  if (curTween || !GxG::camera) return;
  double target = GxG::camera->scroll->y + Reg::height;
  Reg::lvlPage += 1;
  // With a height of 180 the last page is at 720; one more step gives 900, so the view returns to
  // 0 and page 0.
  if (target > maxScrollY) {
    target = 0;
    Reg::lvlPage = 0;
  }
  scrollTo(target, 0.33);
}

void LvlMenu::onPrev() {
  if (curTween || !GxG::camera) return;
  double target = GxG::camera->scroll->y - Reg::height;
  Reg::lvlPage -= 1;
  // Going back from the first page wraps to the last, so the scroll and Reg::lvlPage again agree.
  if (target < 0) {
    target = maxScrollY;
    Reg::lvlPage = 4;
  }
  scrollTo(target, 0.25);
}

void LvlMenu::scrollTo(double target, double duration) {
  Reg::saveOpts();
  curTween = Tweens::cameraScrollY(
      target, duration, gx::delegate([self = gx::Ref<LvlMenu>(this)](gx::tweens::GxTween*) {
        // Clearing curTween is what lets onNext() and onPrev() act again.
        self->curTween = nullptr;
      }));
}

void LvlMenu::onBack() {
  // Undoes the page scroll so that the screen shown next does not start shifted.
  if (GxG::camera) GxG::camera->scroll->set(0, 0);
  if (isMultiSelectContext) {
    resumeParent();
    return;
  }
  if (isMultiInGameContext) {
    replaceWith(gx::make<multi::MultiMenu>(true));
    return;
  }
  replaceWith(gx::make<MainMenu>());
}

void LvlMenu::destroy() {
  // A page scroll still running holds this screen through its completion.
  if (curTween) curTween->cancel();
  curTween = nullptr;
  prev = next = back = nullptr;
  Menu::destroy();
}

void LvlMenu::registerClass() {
  gx::ClassBuilder<LvlMenu>("menu.LvlMenu")
      .extends<Menu>()
      .constructor<bool, bool, bool>({false, false, false})
      .field("prev", &LvlMenu::prev)
      .field("next", &LvlMenu::next)
      .field("back", &LvlMenu::back)
      .field("maxScrollY", &LvlMenu::maxScrollY)
      .field("isMultiSelectContext", &LvlMenu::isMultiSelectContext)
      .field("isMultiInGameContext", &LvlMenu::isMultiInGameContext)
      .field("isInGame", &LvlMenu::isInGame)
      .field("curTween", &LvlMenu::curTween)
      .method("onLvl", &LvlMenu::onLvl)
      .method("onNext", &LvlMenu::onNext)
      .method("onPrev", &LvlMenu::onPrev)
      .method("onBack", &LvlMenu::onBack);
}

}  // namespace game::menu
