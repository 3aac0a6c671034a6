/*
 * Runs a short intro over its parent state: it sets up cameras and darkness, waits for the upward
 * transition, then closes and opens the pre-level menu on that parent. In multiplayer create()
 * calls finish() directly and no transition is started.
 */
#include "game/menu/LevelIntroState.h"

#include <cmath>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Boss.h"
#include "game/menu/PreLevelMenu.h"
#include "gx/GxCamera.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void LevelIntroState::create() {
  GxSubState::create();
  if (!Reg::s) return;
  if (!Reg::s->bosses.empty()) focusOnBoss();
  if (Reg::s->darkness) Reg::s->darkness->lighten(1, true);
  if (Reg::multiplayer) {
    finish(nullptr);
    return;
  }
  Reg::endTransitionUp(
      gx::Delegate<void(gx::util::GxTimer*)>::bind(this, &LevelIntroState::finish));
}

void LevelIntroState::finish(gx::util::GxTimer*) {
  if (!_parentState) return;
  // Held locally because close() may detach this state, while the parent is still needed to open
  // the next one.
  gx::Ref<gx::GxState> parent = _parentState;
  close();
  parent->openSubState(gx::make<PreLevelMenu>());
}

void LevelIntroState::focusOnBoss() {
  if (!Reg::s || Reg::s->bosses.empty()) return;
  auto* boss = dynamic_cast<ent::Boss*>(Reg::s->bosses.back().get());
  if (!boss) return;
  const auto players = Reg::s->players;
  for (const auto& player : players) {
    if (!player || !player->cam) continue;
    const gx::Ref<gx::util::GxPoint> p = boss->getFocusPoint();
    gx::GxCamera& cam = *player->cam;
    // Floored to whole pixels. A focus point (400, 300) in a 320 by 240 view gives scroll (240,
    // 185), so the point is seen at (160, 115).
    cam.scroll->x = std::floor(p->x - cam.width * 0.5);
    cam.scroll->y = std::floor(p->y - cam.height * 0.5 + 5);
    // A camera still following its player would leave the boss again.
    cam.follow(nullptr);
  }
}

void LevelIntroState::registerClass() {
  gx::ClassBuilder<LevelIntroState>("menu.LevelIntroState")
      .extends<gx::GxSubState>()
      .constructor<std::uint32_t>({0})
      .staticMethod("focusOnBoss", &LevelIntroState::focusOnBoss);
}

}  // namespace game::menu
