#pragma once

#include "game/menu/WidgetText.h"

namespace game::menu {

// The heading of the death-challenge page of the level selection, never
// drawn more opaque than 0.8.
class DeathChallengeLabel : public WidgetText {
  GX_CLASS(DeathChallengeLabel, WidgetText)
 public:
  static constexpr double MAX_ALPHA = 0.8;

  void construct();
  void draw() override;

  static void registerClass();
};

}  // namespace game::menu
