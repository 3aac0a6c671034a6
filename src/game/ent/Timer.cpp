/*
 * Counts level time and acts when it runs out. construct hangs a bar group on the hud, and the bar
 * reads curTime from this object. Each update advances the clock if clockRuns allows, then
 * compares it with the limit: near it the screen darkens, past it strike looks for players to
 * electrocute. The two rectangles are borrowed at construction, reused for each exit test and
 * returned in destroy.
 */
#include "game/ent/Timer.h"
#include "runtime/ClassBuilder.h"

#include <cmath>
#include <vector>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Darkness.h"
#include "game/ent/Portal.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/TeleportState.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/ui/GxBar.h"
#include "gx/util/GxDestroyUtil.h"

namespace game::ent {

using chr::qb::Quelbrand;
namespace GxG = gx::GxG;

namespace {

constexpr const char* BAR_EMPTY = "assets/images/lightning_bar_empty.png";
constexpr const char* BAR_FULL = "assets/images/lightning_bar_full.png";
constexpr const char* CAP_LEFT = "assets/images/lightning_bar_left.png";
constexpr const char* CAP_RIGHT = "assets/images/lightning_bar_right.png";
// The menus' margin: the bar's distance from the top of the screen.
constexpr double TOP = 4;

// A scroll factor of 0 keeps the sprite still while the camera moves.
gx::Ref<gx::GxSprite> screenFixed(gx::group::GxGroup& group, const gx::Ref<gx::GxSprite>& sprite) {
  group.add(sprite);
  sprite->scrollFactor->set(0, 0);
  return sprite;
}

}  // namespace

void Timer::construct() {
  _portalRect = gx::util::GxRect::get();
  _playerRect = gx::util::GxRect::get();
  warnTime = WARN_TIME;
  GxObject::construct(0, 0, 0, 0);
  curTime = 0;
  bars = gx::make<gx::group::GxGroup>(0);
  if (Reg::s && Reg::s->hud) Reg::s->hud->add(bars);
  makeBar();
}

// The order matters: the caps are placed while bar->x is still the bar's left edge, before it is
// moved to the centre. On a 320 px screen with w 54 that edge is at 133, the right cap goes to 187
// and the bar ends at 160.
void Timer::makeBar() {
  const double maxTime = limit();
  // A level without a positive limit has no clock to show: its bar stays
  // empty (the bar refuses an empty range).
  const bool limited = maxTime > 0;
  auto bar = gx::make<gx::ui::GxBar>(0, TOP, gx::ui::GxBar::FILL_LEFT_TO_RIGHT, BAR_WIDTH,
                                     BAR_HEIGHT, limited ? gx::Dynamic(this) : gx::Dynamic(),
                                     limited ? "curTime" : "", 0, limited ? maxTime : 1, false);
  bars->add(bar);
  bar->createImageBar(gx::Dynamic(BAR_EMPTY), gx::Dynamic(BAR_FULL));
  const double w = bar->get_width();
  const double h = bar->get_height();
  bar->set_x((Reg::width - w) * 0.5);
  bar->scrollFactor->set(0, 0);
  auto left = screenFixed(*bars, gx::make<gx::GxSprite>(0, TOP, gx::Dynamic(CAP_LEFT)));
  left->set_x(bar->x - left->get_width());
  auto right = screenFixed(*bars, gx::make<gx::GxSprite>(0, TOP, gx::Dynamic(CAP_RIGHT)));
  right->set_x(bar->x + w);
  // The bar draws its pictures centred on its position.
  bar->set_x(bar->x + w * 0.5);
  bar->set_y(bar->y + h * 0.5);
  left->set_x(left->x + 1);
  right->set_x(right->x - 1);
}

void Timer::destroy() {
  // The bar reads the clock through this timer: destroying the bars lets go
  // of it.
  if (bars) bars->destroy();
  bars = nullptr;
  _playerRect = gx::util::GxDestroyUtil::put(_playerRect);
  _portalRect = gx::util::GxDestroyUtil::put(_portalRect);
  GxObject::destroy();
}

double Timer::limit() {
  return Reg::curLvl ? Reg::curLvl->minTime : 0;
}

// One player in TeleportState stops the clock for all.
bool Timer::clockRuns() const {
  if (!Reg::s || !Reg::s->active) return false;
  for (const gx::Ref<Quelbrand>& p : Reg::s->players)
    if (p->fsm && p->fsm->curState() == chr::qb::TeleportState::staticClass()) return false;
  return true;
}

void Timer::update() {
  if (clockRuns()) curTime += GxG::elapsed;
  const double maxTime = limit();
  if (Reg::s && maxTime > 0) {
    // With a limit of 10 s and warnTime 0.4 this holds from just after 9.6 s, and darken is then
    // called each frame.
    if (curTime + warnTime > maxTime && !Reg::s->subState && Reg::s->darkness)
      Reg::s->darkness->darken(warnTime);
    // Compares whole tenths: at 10.05 s the floored time is 10, not over a limit of 10; at 10.12 s
    // it is 10.1 and the strike begins.
    if (getFlooredTime() > maxTime) strike();
  }
  GxObject::update();
}

// Runs every frame past the limit, so a player spared at the exit is struck later if it is still
// in CtrlState and no longer overlaps. Needs Reg::s, which update has checked. Looping over a copy
// keeps the loop valid if the player list changes.
void Timer::strike() {
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& p : players)
    if (p->fsm && p->fsm->curState() == chr::qb::CtrlState::staticClass() &&
        !playerOverlapsPortal(p.get()))
      p->electrocute();
}

double Timer::getFlooredTime() const {
  return std::floor(curTime * 10) / 10;
}

bool Timer::playerOverlapsPortal(Quelbrand* player) {
  Portal* portal = Reg::s ? Reg::s->portal.get() : nullptr;
  if (!portal || !player) return false;
  // At 120 px/s and a frame of 1/60 s the player is tested 2 px ahead, so one about to step in is
  // spared.
  _playerRect->set(player->x + player->velocity->x * GxG::elapsed,
                   player->y + player->velocity->y * GxG::elapsed, player->get_width(),
                   player->get_height());
  _portalRect->set(portal->x, portal->y, portal->get_width(), portal->get_height());
  return _portalRect->overlaps(_playerRect.get());
}

// The bar is given the name "curTime" in makeBar, so the field registered here must keep that
// name.
void Timer::registerClass() {
  gx::ClassBuilder<Timer>("ent.Timer")
      .extends<gx::GxObject>()
      .constructor<>()
      .field("bars", &Timer::bars)
      .field("curTime", &Timer::curTime)
      .field("warnTime", &Timer::warnTime)
      .field("_playerRect", &Timer::_playerRect)
      .field("_portalRect", &Timer::_portalRect)
      .method("resetEnt", &Timer::resetEnt)
      .method("getFlooredTime", &Timer::getFlooredTime)
      .method("playerOverlapsPortal", &Timer::playerOverlapsPortal);
}

}  // namespace game::ent
