/*
 * Steps a whole number with two buttons and reports each step to a handler. onPrev and onNext
 * change the value and meet in changed, which refreshes the caption before it calls onChange. draw
 * places the parts, so setY and setMidX take full effect only at the next draw.
 */
#include "game/menu/Slider.h"

#include "game/menu/Button.h"
#include "game/menu/KeysControl.h"
#include "game/menu/UI.h"
#include "game/menu/UIText.h"
#include "gx/group/GxGroup.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void Slider::construct(gx::group::GxGroup* screen, const std::string& text, OnChange changeHandler,
                       std::int32_t start, std::int32_t lowest, std::int32_t highest) {
  labelText = text;
  onChange = std::move(changeHandler);
  min = lowest;
  max = highest;
  value = start;
  GxBasic::construct();
  label = gx::make<UIText>(0, 0, 0, "");
  // The caption is the screen's; the buttons scroll with it, unlike other
  // buttons, which stay on the screen.
  prev = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "<-", gx::delegate([this] { onPrev(); }));
  prev->scrollFactor->set(1, 1);
  next = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "->", gx::delegate([this] { onNext(); }));
  next->scrollFactor->set(1, 1);
  if (screen) {
    screen->add(label);
    screen->add(prev);
    screen->add(next);
  }
  // Needs the label, labelText and value set above.
  updateText();
}

void Slider::draw() {
  // Laid out anew at each draw because the caption's width changes with its number, as from 9 to
  // 10. With midX 320 and a caption 100 wide, the label starts at 270 and the buttons stand a
  // margin outside 270 and 420.
  label->set_x(midX - label->get_width() * 0.5);
  const double centreY = label->y + label->get_height() * 0.5;
  prev->set_x(label->x - UI::MARGIN - prev->get_width());
  prev->set_y(centreY - prev->get_height() * 0.5);
  next->set_x(label->x + label->get_width() + UI::MARGIN);
  next->set_y(centreY - next->get_height() * 0.5);
  GxBasic::draw();
}

void Slider::destroy() {
  // The caption and the buttons are the screen's, which destroys them.
  label = nullptr;
  prev = next = nullptr;
  // Also lets go of whatever the handler has captured.
  onChange = nullptr;
  GxBasic::destroy();
}

void Slider::setY(double y) {
  label->set_y(y);
}

void Slider::setMidX(double x) {
  midX = x;
}

// Shows the value as given, without wrapping it or calling onChange.
void Slider::setValue(std::int32_t v) {
  value = v;
  updateText();
}

void Slider::updateText() {
  label->set_text(labelText + ": " + std::to_string(value));
}

void Slider::addKeysControl(KeysControl* keysControl) {
  keysControl->addWidget(prev.get());
  keysControl->addWidget(next.get());
}

void Slider::onPrev() {
  value -= 1;
  // With a range of 0 to 10, a step down from 0 gives -1 and wraps to 10.
  if (value < min) value = max;
  changed();
}

void Slider::onNext() {
  value += 1;
  if (value > max) value = min;
  changed();
}

void Slider::changed() {
  updateText();
  // Both sides are cast because whole-number division would drop the fraction: 7 of 10 reports
  // 0.7. The minimum is not subtracted, so 5 in a range of 5 to 10 reports 0.5, not 0.
  onChange(static_cast<double>(value) / static_cast<double>(max));
}

void Slider::registerClass() {
  gx::ClassBuilder<Slider>("menu.Slider")
      .extends<gx::GxBasic>()
      .field("labelText", &Slider::labelText)
      .field("min", &Slider::min)
      .field("max", &Slider::max)
      .field("value", &Slider::value)
      .field("label", &Slider::label)
      .field("prev", &Slider::prev)
      .field("next", &Slider::next)
      .field("midX", &Slider::midX)
      .method("setY", &Slider::setY)
      .method("setMidX", &Slider::setMidX)
      .method("setValue", &Slider::setValue)
      .method("updateText", &Slider::updateText)
      .method("onPrev", &Slider::onPrev)
      .method("onNext", &Slider::onNext);
}

}  // namespace game::menu
