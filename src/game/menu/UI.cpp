/*
 * Places menu widgets across the screen's width and sets one alpha on the members of a group.
 */
#include "game/menu/UI.h"

#include "game/Reg.h"
#include "game/menu/Widget.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void UI::centerWidget(Widget* widget) {
  widget->set_x((Reg::width - widget->get_width()) * 0.5);
}

void UI::centerWidgets(const std::vector<Widget*>& widgets, double spacing) {
  if (widgets.empty()) return;
  // n widgets have n - 1 gaps; with none, the unsigned size() - 1 would wrap, hence the return
  // above. Widths 40, 60 and 20 spaced 4 total 128, so on 320 they start at 96, 140 and 204.
  double total = spacing * static_cast<double>(widgets.size() - 1);
  for (Widget* w : widgets) total += w->get_width();
  double at = (Reg::width - total) * 0.5;
  for (Widget* w : widgets) {
    w->set_x(at);
    at += w->get_width() + spacing;
  }
}

void UI::setAllAlpha(gx::group::GxGroup* group, double alpha) {
  if (!group) return;
  // Iterates a copy, whose references keep the members alive even if the group's list changes
  // meanwhile.
  const std::vector<gx::Ref<gx::GxBasic>> members = group->members;
  for (const gx::Ref<gx::GxBasic>& member : members) {
    // Sprite groups are sprites: they pass the alpha on to their children.
    if (auto* sprite = dynamic_cast<gx::GxSprite*>(member.get()))
      sprite->set_alpha(alpha);
    else if (auto* widget = dynamic_cast<Widget*>(member.get()))
      widget->set_alpha(alpha);
  }
}

void Widget::registerClass() {
  gx::registerInterface<Widget>("menu.Widget");
}

}  // namespace game::menu
