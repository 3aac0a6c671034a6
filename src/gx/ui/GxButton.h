#pragma once

#include <string>

#include "gx/text/GxText.h"
#include "gx/ui/GxTypedButton.h"
#include "runtime/Object.h"

namespace gx::ui {

// A button labelled with a text sprite: field width 80, size 8, colour
// 0x333333, centred; the label's field follows the button's width whenever
// the button takes a new graphic.
class GxButton : public GxTypedButton<text::GxText> {
  GX_CLASS(GxButton, GxTypedButton<text::GxText>)
 public:
  void construct(double x = 0, double y = 0, const std::string& text = "",
                 Callback onClick = nullptr);
  void resetHelpers() override;

  std::string get_text() const;
  std::string set_text(const std::string& text);

  // Registers the event, the button image, the typed button and this class.
  static void registerClass();
};

}  // namespace gx::ui
