#pragma once

#include <cstdint>
#include <vector>

namespace gx::group {
class GxGroup;
}

namespace game::menu {

class Widget;

// The look shared by every menu screen, and its layout helpers on the
// 320-wide screen.
class UI {
 public:
  UI() = delete;

  // The standard gap between widgets and from the screen's edge.
  static constexpr std::int32_t MARGIN = 4;
  static constexpr std::int32_t TEXT_COLOR = static_cast<std::int32_t>(0xFF140C1C);
  static constexpr std::int32_t TEXT_BORDER_COLOR = static_cast<std::int32_t>(0xFFDEEED6);

  // Centres the widget horizontally; y is left alone.
  static void centerWidget(Widget* widget);
  // Lays the widgets out left to right as one block centred horizontally,
  // spacing apart.
  static void centerWidgets(const std::vector<Widget*>& widgets, double spacing = 0);
  // Gives every sprite and widget of the group (not of nested plain groups)
  // the alpha.
  static void setAllAlpha(gx::group::GxGroup* group, double alpha);
};

}  // namespace game::menu
