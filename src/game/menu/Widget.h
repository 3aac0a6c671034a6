#pragma once

namespace game::menu {

// What a menu element offers for layout and fading: position, size and
// opacity through its accessors. Sprites that implement it forward to their
// own accessors (MENU_WIDGET_FORWARDS_TO).
class Widget {
 public:
  virtual ~Widget() = default;
  virtual double set_alpha(double value) = 0;
  virtual double set_height(double value) = 0;
  virtual double get_height() const = 0;
  virtual double set_width(double value) = 0;
  virtual double get_width() const = 0;
  virtual double set_y(double value) = 0;
  virtual double set_x(double value) = 0;

  // Registers "menu.Widget".
  static void registerClass();
};

}  // namespace game::menu

// In a sprite class that implements Widget: one override per accessor that
// serves both the sprite's and the interface's slot.
#define MENU_WIDGET_FORWARDS_TO(Base)    \
 public:                                 \
  double set_alpha(double v) override {  \
    return Base::set_alpha(v);           \
  }                                      \
  double set_height(double v) override { \
    return Base::set_height(v);          \
  }                                      \
  double get_height() const override {   \
    return Base::get_height();           \
  }                                      \
  double set_width(double v) override {  \
    return Base::set_width(v);           \
  }                                      \
  double get_width() const override {    \
    return Base::get_width();            \
  }                                      \
  double set_y(double v) override {      \
    return Base::set_y(v);               \
  }                                      \
  double set_x(double v) override {      \
    return Base::set_x(v);               \
  }                                      \
                                         \
 private:
