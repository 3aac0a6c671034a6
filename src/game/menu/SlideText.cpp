/*
 * Moves a caption across the screen in a chain: a timer calls enter, whose tween ends in leave,
 * whose tween ends in callEnd. Both tweens write x through tweenCB_posX and never overlap, as the
 * second starts when the first completes.
 */
#include "game/menu/SlideText.h"

#include "game/Reg.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "gx/tweens/GxEase.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

using gx::tweens::GxEase;

void SlideText::construct(const std::string& text, OnEnd end, double delay) {
  UIText::construct(0, 0, 0, "");
  onEnd = std::move(end);
  set_text(text);
  // Rendered now, so that the size is the new text's.
  calcFrame(true);
  scrollFactor->set(0, 0);
  // Just outside the left edge, which needs the width rendered above.
  set_x(-get_width() - UI::MARGIN);
  set_y((Reg::height - get_height()) * 0.5 + 7 + 24);
  gx::make<gx::util::GxTimer>(delay, gx::util::GxTimer::Callback::bind(this, &SlideText::enter), 1);
}

void SlideText::tweenCB_posX(double value) {
  set_x(value);
}

void SlideText::enter(gx::util::GxTimer*) {
  // On a screen 640 wide, a caption 200 wide stops at 220.
  Tweens::num(x, (Reg::width - get_width()) * 0.5, 1.0, &GxEase::expoOut,
              gx::Delegate<void(double)>::bind(this, &SlideText::tweenCB_posX),
              gx::tweens::GxTween::Complete::bind(this, &SlideText::leave));
}

void SlideText::leave(gx::tweens::GxTween*) {
  Tweens::num(x, Reg::width + UI::MARGIN, 0.8, &GxEase::expoIn,
              gx::Delegate<void(double)>::bind(this, &SlideText::tweenCB_posX),
              gx::tweens::GxTween::Complete::bind(this, &SlideText::callEnd));
}

void SlideText::callEnd(gx::tweens::GxTween*) {
  // An empty handler is allowed. The caption is not removed here; it stays beyond the right edge.
  if (onEnd) onEnd();
}

void SlideText::registerClass() {
  gx::ClassBuilder<SlideText>("menu.SlideText")
      .extends<UIText>()
      .method("tweenCB_posX", &SlideText::tweenCB_posX)
      .method("enter", &SlideText::enter)
      .method("leave", &SlideText::leave)
      .method("callEnd", &SlideText::callEnd);
}

}  // namespace game::menu
