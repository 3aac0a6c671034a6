#pragma once

#include "gx/ui/GxButton.h"

namespace game {

// The engine button shown with a picture and no caption, its opacity telling
// its state: 0.6 normal, 0.85 under the pointer, 1 pressed, 0.4 disabled.
// Disabled changes only the look: it still takes clicks.
class AlphaButton : public gx::ui::GxButton {
  GX_CLASS(AlphaButton, gx::ui::GxButton)
 public:
  static constexpr double NORMAL_ALPHA = 0.6;
  static constexpr double HIGHLIGHT_ALPHA = 0.85;
  static constexpr double PRESSED_ALPHA = 1.0;
  static constexpr double DISABLED_ALPHA = 0.4;

  void construct(Callback onClick = nullptr);
  void update() override;

  static void registerClass();

  bool enabled = true;
};

}  // namespace game
