/*
 * Fades a screen-wide overlay between a rest and a darkened alpha, both higher while superDark is
 * set. Fades go through tweenTo, which stores the new tween, and its callback writes the alpha.
 * The stored tween also steers later requests: a running one blocks darken, and an unforced
 * lighten needs one to be stored.
 */
#include "game/ent/Darkness.h"

#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

namespace {

constexpr double REST = 0;
constexpr double REST_DARK = 0.58;
constexpr double DARKENED = 0.44;
constexpr double DARKENED_DARK = 0.7;

}  // namespace

void Darkness::construct() {
  GxSprite::construct(-16, -16, gx::Dynamic("assets/images/darkness_720p.png"));
  scrollFactor->set(0, 0);
  set_alpha(0);
  superDark = false;
}

void Darkness::destroy() {
  // The tween's callback is bound to this sprite, so it is cancelled before the sprite is torn
  // down.
  cancelTween();
  tween = nullptr;
  GxSprite::destroy();
}

bool Darkness::tweenRunning() const {
  // A finished or cancelled tween stays stored, so the pointer alone does not tell whether one is
  // running.
  return tween && tween->active && !tween->finished;
}

void Darkness::cancelTween() {
  if (tween) tween->cancel();
}

void Darkness::tweenTo(double target, double duration) {
  auto options = gx::make<gx::Record>();
  options->set("ease", gx::Convert<gx::tweens::EaseCurve>::to(&gx::tweens::GxEase::cubeOut));
  // Starts from the present alpha, so a fade that replaces another midway does not jump.
  tween =
      gx::tweens::GxTween::num(alpha, target, duration, options,
                               gx::Delegate<void(double)>::bind(this, &Darkness::tweenCB_alpha));
}

void Darkness::makeSuperDark() {
  superDark = true;
  tweenTo(REST_DARK, 0.33);
}

void Darkness::darken(double duration) {
  if (tweenRunning()) return;
  tweenTo(superDark ? DARKENED_DARK : DARKENED, duration);
}

void Darkness::lighten(double duration, bool force) {
  if (!tween && !force) return;
  // Cancelled first, or the old tween and the new one would both write the alpha.
  cancelTween();
  tweenTo(superDark ? REST_DARK : REST, duration);
}

void Darkness::superLighten() {
  // Cleared for good, so later calls to lighten also rest at 0 until makeSuperDark runs again.
  superDark = false;
  cancelTween();
  tweenTo(REST, 0.4);
}

void Darkness::lightenNow() {
  cancelTween();
  // The cancelled tween is still stored, so a later lighten goes through without force if there
  // was one.
  set_alpha(superDark ? REST_DARK : REST);
}

void Darkness::registerClass() {
  gx::ClassBuilder<Darkness>("ent.Darkness")
      .extends<gx::GxSprite>()
      .constructor<>()
      .field("superDark", &Darkness::superDark)
      .field("tween", &Darkness::tween)
      .method("tweenCB_alpha", &Darkness::tweenCB_alpha)
      .method("makeSuperDark", &Darkness::makeSuperDark)
      .method("darken", &Darkness::darken)
      .method("lighten", &Darkness::lighten, {0.4, false})
      .method("superLighten", &Darkness::superLighten)
      .method("lightenNow", &Darkness::lightenNow);
}

}  // namespace game::ent
