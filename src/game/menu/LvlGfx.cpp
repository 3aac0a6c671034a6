/*
 * Joins a level's button and its completion gem into one widget that menus can line up like a
 * single button. construct() reads the level's flags once, so later changes to the record do not
 * alter the icon. Position and alpha are passed on to both parts, while width and height are
 * computed from them.
 */
#include "game/menu/LvlGfx.h"

#include <string>

#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/ButtonAutoSize.h"
#include "game/menu/Gem.h"
#include "game/menu/LvlData.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void LvlGfx::construct(gx::Ref<LvlData> level, bool numbered, Click click) {
  GxGroup::construct();
  data = std::move(level);
  // Without a level neither part exists, which is why the methods below test btn and completedGem
  // before use.
  if (!data) return;
  if (numbered) {
    gx::ui::GxButtonEvent::Callback onClick;
    if (click) onClick = gx::delegate(std::move(click));
    btn =
        gx::make<Button>(data->idx > 64 ? Button::STYLE_VERY_SMALL_GOLD : Button::STYLE_VERY_SMALL,
                         0, 0, std::to_string(data->idx), std::move(onClick));
  } else {
    btn = gx::make<ButtonAutoSize>(
        0, 0, Translation::get("LEVEL_NAME_" + std::to_string(data->idx)).value_or(""));
  }
  add(btn);
  // Both parts start fixed to the screen; a menu that scrolls its icons sets the factors back to
  // 1, as LvlMenu does.
  btn->scrollFactor->set(0, 0);
  completedGem = gx::make<Gem>(0, 0);
  add(completedGem);
  completedGem->scrollFactor->set(0, 0);
  if (data->completed) completedGem->setState(Gem::GREEN);
  if (data->locked) {
    btn->set_enabled(false);
    completedGem->set_visible(false);
  }
}

void LvlGfx::destroy() {
  btn = nullptr;
  completedGem = nullptr;
  data = nullptr;
  GxGroup::destroy();
}

double LvlGfx::set_x(double value) {
  x = value;
  if (!btn || !completedGem) return value;
  btn->set_x(value);
  // Centres the gem over the button, 1 px to the right: a button at 10, 30 wide, with a gem 8 wide
  // puts it at 10 + 15 - 4 + 1 = 22. The button has to move first.
  completedGem->set_x(btn->x + btn->get_width() * 0.5 - completedGem->get_width() * 0.5 + 1);
  return value;
}

double LvlGfx::set_y(double value) {
  y = value;
  if (!btn || !completedGem) return value;
  completedGem->set_y(value);
  // The gem's top is the icon's y and the button hangs 1 px below the gem, the same gap
  // get_height() adds.
  btn->set_y(completedGem->y + completedGem->get_height() + 1);
  return value;
}

double LvlGfx::get_width() const {
  return btn ? btn->get_width() : 0;
}

// The size follows from the parts, so the requested value is ignored and the real width returned;
// set_height() does likewise.
double LvlGfx::set_width(double) {
  return get_width();
}

double LvlGfx::get_height() const {
  return btn && completedGem ? completedGem->get_height() + btn->get_height() + 1 : 0;
}

double LvlGfx::set_height(double) {
  return get_height();
}

double LvlGfx::set_alpha(double value) {
  alpha = value;
  if (btn) btn->set_alpha(value);
  if (completedGem) completedGem->set_alpha(value);
  return value;
}

double LvlGfx::set_scrollFactorY(double value) {
  scrollFactorY = value;
  if (btn) btn->scrollFactor->y = value;
  if (completedGem) completedGem->scrollFactor->y = value;
  return value;
}

void LvlGfx::registerClass() {
  gx::ClassBuilder<LvlGfx>("menu.LvlGfx")
      .extends<gx::group::GxGroup>()
      .implements<Widget>()
      .property("x", &LvlGfx::x, &LvlGfx::set_x)
      .property("y", &LvlGfx::y, &LvlGfx::set_y)
      .accessor("width", &LvlGfx::get_width, &LvlGfx::set_width)
      .accessor("height", &LvlGfx::get_height, &LvlGfx::set_height)
      .property("alpha", &LvlGfx::alpha, &LvlGfx::set_alpha)
      .property("scrollFactorY", &LvlGfx::scrollFactorY, &LvlGfx::set_scrollFactorY)
      .field("data", &LvlGfx::data)
      .field("btn", &LvlGfx::btn)
      .field("completedGem", &LvlGfx::completedGem);
}

}  // namespace game::menu
