#pragma once

#include <cstdint>
#include <string>

#include "game/menu/Cursor.h"
#include "game/menu/Widget.h"
#include "gx/ui/GxButton.h"

namespace game::menu {

// The clickable element of every menu: one of twelve skins with a centred
// caption. With the mouse it is the engine's button and sounds "button" on
// release; registered for keys (KeysControl::addWidget) it reads the screen's
// cursor while that is snapped to a widget, and sounds on press.
class Button : public gx::ui::GxButton, public Widget {
  GX_CLASS(Button, gx::ui::GxButton)
  MENU_WIDGET_FORWARDS_TO(gx::ui::GxButton)

 public:
  static constexpr std::int32_t STYLE_VERY_SMALL = 0;
  static constexpr std::int32_t STYLE_SMALL = 1;
  static constexpr std::int32_t STYLE_TITLE = 2;
  static constexpr std::int32_t STYLE_PAUSE = 3;
  static constexpr std::int32_t STYLE_OPTIONS = 4;
  static constexpr std::int32_t STYLE_BIG = 5;
  static constexpr std::int32_t STYLE_HUGE = 6;
  static constexpr std::int32_t STYLE_MEGA = 7;
  static constexpr std::int32_t STYLE_PRETTY_SMALL = 8;
  static constexpr std::int32_t STYLE_VERY_SMALL_GOLD = 9;
  static constexpr std::int32_t STYLE_COG = 10;
  static constexpr std::int32_t STYLE_MEDIUM = 11;

  // A style outside 0..11 keeps the engine's own picture.
  void construct(std::int32_t style = STYLE_SMALL, double x = 0, double y = 0,
                 const std::string& text = "", Callback onClick = nullptr);

  void update() override;
  void draw() override;
  void updateButton() override;
  void onUpHandler() override;

  bool get_enabled() const { return _enabled; }
  // Grey, not updated and not reachable by keys while disabled; still drawn.
  bool set_enabled(bool value);

  // The caption's offsets for NORMAL, HIGHLIGHT and PRESSED.
  void setLabelOffsets(double x0, double y0, double x1, double y1, double x2, double y2);

  static void registerClass();

  bool _enabled = true;
  gx::Ref<Cursor> cursor;
  std::int32_t style = STYLE_SMALL;
};

}  // namespace game::menu
