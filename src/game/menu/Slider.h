#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/Button.h"
#include "game/menu/UIText.h"
#include "gx/GxBasic.h"

namespace gx::group {
class GxGroup;
}

namespace game::menu {

class KeysControl;

// A whole-number option: "name: value" between a "<-" and a "->" button.
// Each button steps the value by one, wrapping at the ends, and reports the
// new value as a fraction of the maximum. The caption and the buttons are
// members of the screen; the slider itself must be added too, since its
// draw keeps them laid out around midX.
class Slider : public gx::GxBasic {
  GX_CLASS(Slider, gx::GxBasic)
 public:
  using OnChange = std::function<void(double)>;

  void construct(gx::group::GxGroup* screen, const std::string& labelText, OnChange onChange,
                 std::int32_t value, std::int32_t min = 0, std::int32_t max = 10);
  void draw() override;
  void destroy() override;

  void setY(double y);
  void setMidX(double x);
  void setValue(std::int32_t v);
  void updateText();
  // prev, then next: next becomes the selected widget.
  void addKeysControl(KeysControl* keysControl);
  void onPrev();
  void onNext();

  static void registerClass();

  std::string labelText;
  OnChange onChange;
  std::int32_t min = 0;
  std::int32_t max = 10;
  std::int32_t value = 0;
  gx::Ref<UIText> label;
  gx::Ref<Button> prev;
  gx::Ref<Button> next;
  double midX = 0;

 private:
  void changed();
};

}  // namespace game::menu
