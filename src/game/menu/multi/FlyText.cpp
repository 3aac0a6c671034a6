/*
 * Moves a text across the screen in two tweens of its x, chained by their completion callbacks.
 * construct() parks it left of the screen and starts a timer that calls flyIn; arrival() decides
 * whether the end of that tween leads to flyAway or only marks the text as arrived. After the way
 * out, callEnd runs the owner's callback and destroys the text. curTween holds the latest tween,
 * so it can be redirected or cancelled.
 */
#include "game/menu/multi/FlyText.h"

#include "game/Reg.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

using gx::tweens::GxEase;
using gx::tweens::GxTween;

void FlyText::construct(const std::string& text, OnEnd end, double delay, bool immediate) {
  durationIn = 1.0;
  durationOut = 0.8;
  UIText::construct();
  onEnd = std::move(end);
  immediateFlyAway = immediate;
  set_text(text);
  flyingAway = doneFlyingIn = false;
  // Rendered now, so that the size is the text's.
  calcFrame(true);
  scrollFactor->set(0, 0);
  // Just off the left edge, which needs the rendered width: a text 100 wide with a margin of 4
  // starts at -104.
  set_x(-get_width() - UI::MARGIN);
  set_y((Reg::height - get_height()) / 2 + UI::MARGIN);
  gx::make<gx::util::GxTimer>(delay, gx::util::GxTimer::Callback::bind(this, &FlyText::flyIn), 1);
}

// Each duration is read when its tween is made, so a change affects only a tween that has not
// started yet.
void FlyText::setDuration(double in, double out) {
  durationIn = in;
  durationOut = out;
}

GxTween::Complete FlyText::arrival() {
  return immediateFlyAway ? GxTween::Complete::bind(this, &FlyText::flyAway)
                          : GxTween::Complete::bind(this, &FlyText::noFlyAway);
}

void FlyText::setImmediatelyFlyAway(bool value) {
  immediateFlyAway = value;
  // Still on the way in, so the callback can be swapped. A text that has already arrived stays
  // until flyAway is called.
  if (curTween && !doneFlyingIn) curTween->complete = arrival();
}

void FlyText::flyIn(gx::util::GxTimer*) {
  // The timer may fire after the text has been destroyed.
  if (!exists) return;
  curTween = Tweens::num(x, (Reg::width - get_width()) / 2, durationIn, &GxEase::expoOut,
                         gx::Delegate<void(double)>::bind(this, &FlyText::tweenCB_x));
  if (curTween && !doneFlyingIn) curTween->complete = arrival();
}

void FlyText::noFlyAway(GxTween*) {
  doneFlyingIn = true;
}

void FlyText::flyAway(GxTween*) {
  if (flyingAway) return;
  flyingAway = doneFlyingIn = true;
  // Both tweens drive x, so the way in must stop before the way out starts from the current x.
  if (curTween) curTween->cancel();
  curTween = Tweens::num(x, Reg::width + UI::MARGIN, durationOut, &GxEase::expoIn,
                         gx::Delegate<void(double)>::bind(this, &FlyText::tweenCB_x),
                         GxTween::Complete::bind(this, &FlyText::callEnd));
}

void FlyText::callEnd(GxTween*) {
  if (onEnd) onEnd();
  destroy();
}

void FlyText::destroy() {
  UIText::destroy();
  // No callback may reach a destroyed text.
  if (curTween) curTween->cancel();
  curTween = nullptr;
  onEnd = nullptr;
}

void FlyText::tweenCB_x(double value) {
  set_x(value);
}

void FlyText::registerClass() {
  gx::ClassBuilder<FlyText>("menu.multi.FlyText")
      .extends<UIText>()
      .field("immediateFlyAway", &FlyText::immediateFlyAway)
      .field("curTween", &FlyText::curTween)
      .field("flyingAway", &FlyText::flyingAway)
      .field("doneFlyingIn", &FlyText::doneFlyingIn)
      .field("durationIn", &FlyText::durationIn)
      .field("durationOut", &FlyText::durationOut)
      .method("setDuration", &FlyText::setDuration)
      .method("setImmediatelyFlyAway", &FlyText::setImmediatelyFlyAway)
      .method("flyAway", &FlyText::flyAway, {nullptr})
      .method("flyIn", &FlyText::flyIn)
      .method("noFlyAway", &FlyText::noFlyAway)
      .method("callEnd", &FlyText::callEnd);
}

}  // namespace game::menu::multi
