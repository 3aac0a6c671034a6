/*
 * Shows a mark at a landing point and removes it without help from its maker. Construction starts
 * a fade-in and a timer, the timer's fadeOut swaps in the opposite tween, and update takes the
 * marker away once that has finished. Both tweens write the alpha through tweenCB_alpha, so the
 * first is cancelled before the second starts.
 */
#include "game/ent/mortar/MortarMarker.h"

#include <cmath>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using gx::tweens::GxTween;

namespace {

constexpr double FADE_IN = 0.1;
constexpr double SHOWN_UNTIL = 0.7;
constexpr double FADE_OUT = 0.2;

}  // namespace

void MortarMarker::construct(double X, double Y) {
  disappearing = false;
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/mortar_marker.png"));
  // Half the size is rounded to whole pixels, so a whole X stays whole: a width of 15 moves it
  // left by 8.
  set_x(x - std::floor(width * 0.5 + 0.5));
  set_y(y - std::floor(height * 0.5 + 0.5));
  set_alpha(0);
  tween = GxTween::num(alpha, 1, FADE_IN, nullptr,
                       gx::Delegate<void(double)>::bind(this, &MortarMarker::tweenCB_alpha));
  // Counted from the start of the fade-in, so the marker is gone about 0.9 s after it is made.
  timer = gx::make<gx::util::GxTimer>(
      SHOWN_UNTIL, gx::util::GxTimer::Callback::bind(this, &MortarMarker::fadeOut), 1);
  if (Reg::s && Reg::s->mortarMarkers) Reg::s->mortarMarkers->add(gx::Ref<gx::GxBasic>(this));
}

void MortarMarker::fadeOut(gx::util::GxTimer*) {
  disappearing = true;
  if (tween) tween->cancel();
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"ease", gx::Convert<gx::tweens::EaseCurve>::to(
                   gx::tweens::EaseCurve(&gx::tweens::GxEase::cubeOut))}});
  tween = GxTween::num(alpha, 0, FADE_OUT, options,
                       gx::Delegate<void(double)>::bind(this, &MortarMarker::tweenCB_alpha));
}

void MortarMarker::update() {
  GxSprite::update();
  // Alpha is 0 at the very start too; the flag keeps a new marker from being removed before its
  // fade-in.
  if (!disappearing || alpha != 0) return;
  // The group's walk holds this marker for the call, so it may go here.
  if (Reg::s && Reg::s->mortarMarkers)
    Reg::s->mortarMarkers->remove(gx::Ref<gx::GxBasic>(this), true);
  kill();
  destroy();
}

// Tween and timer hold callbacks bound to this marker, so they must not outlive it.
void MortarMarker::cancelTimers() {
  if (tween) tween->cancel();
  if (timer) timer->cancel();
  tween = nullptr;
  timer = nullptr;
}

void MortarMarker::destroy() {
  cancelTimers();
  GxSprite::destroy();
}

void MortarMarker::registerClass() {
  gx::ClassBuilder<MortarMarker>("ent.mortar.MortarMarker")
      .extends<gx::GxSprite>()
      .constructor<double, double>()
      .field("disappearing", &MortarMarker::disappearing)
      .method("update", &MortarMarker::update)
      .method("tweenCB_alpha", &MortarMarker::tweenCB_alpha);
}

}  // namespace game::ent::mortar
