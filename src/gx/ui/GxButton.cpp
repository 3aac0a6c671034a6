/*
 * Fits the typed button with a text label. The base button is built first, then the label is
 * placed by the shifted offsets, and resetHelpers later keeps its field as wide as the button. The
 * text accessors work directly on the label.
 */
#include "gx/ui/GxButton.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::ui {

void GxButton::construct(double x, double y, const std::string& text, Callback onClick) {
  GxTypedButton::construct(x, y, std::move(onClick));
  // Turns the base offsets (0,0), (0,0), (0,1) into (-1,3), (-1,3), (-1,4), so a pressed label
  // still sits one pixel lower.
  for (Ref<util::GxPoint>& p : labelOffsets) p->set(p->x - 1, p->y + 3);
  set_label(make<text::GxText>(x + labelOffsets[0]->x, y + labelOffsets[0]->y, 80.0, text).get());
  label->setFormat(nullptr, 8, 0x333333, Dynamic(std::string("center")));
  // The base set the status before a label existed, so its alpha is applied here.
  label->set_alpha(labelAlphas[static_cast<std::size_t>(status)]);
}

void GxButton::resetHelpers() {
  GxTypedButton::resetHelpers();
  if (!label) return;
  label->frameWidth = toInt(get_width());
  label->set_fieldWidth(toInt(get_width()));
  label->set_size(label->get_size());
}

std::string GxButton::get_text() const {
  return label ? label->get_text() : std::string();
}

std::string GxButton::set_text(const std::string& text) {
  // Without a label the text is returned but not stored.
  return label ? label->set_text(text) : text;
}

void GxButton::registerClass() {
  GxButtonEvent::registerClass();
  GraphicButton::registerClass();
  ClassBuilder<GxTypedButton<text::GxText>> typed("gx.ui.GxTypedButton");
  typed.extends<GxSprite>().constructor<double, double, Callback>({0.0, 0.0, nullptr});
  registerMembers(typed);
  ClassBuilder<GxButton>("gx.ui.GxButton")
      .extends<GxTypedButton<text::GxText>>()
      .constructor<double, double, std::string, Callback>({0.0, 0.0, "", nullptr})
      .accessor("text", &GxButton::get_text, &GxButton::set_text);
}

}  // namespace gx::ui
