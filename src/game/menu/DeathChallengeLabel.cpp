/*
 * Places a translated heading on the fifth screen-high page and caps its opacity at drawing time.
 */
#include "game/menu/DeathChallengeLabel.h"

#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/UI.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

// With a screen height of 200 and a label height of 20, y is 90 + 800 + 18 = 908.
void DeathChallengeLabel::construct() {
  WidgetText::construct(0, 0, 0, Translation::get("DEATH_CHALLENGE").value_or(""), 16);
  UI::centerWidget(this);
  set_color(static_cast<std::int32_t>(0xFFDEEED6));
  // The fifth page, a little below its middle.
  set_y((Reg::height - get_height()) * 0.5 + 4 * Reg::height - 10 + 28);
}

// Capping here also covers a fade that raises alpha to 1.
void DeathChallengeLabel::draw() {
  if (alpha > MAX_ALPHA) set_alpha(MAX_ALPHA);
  WidgetText::draw();
}

void DeathChallengeLabel::registerClass() {
  gx::ClassBuilder<DeathChallengeLabel>("menu.DeathChallengeLabel")
      .extends<WidgetText>()
      .constructor<>();
}

}  // namespace game::menu
