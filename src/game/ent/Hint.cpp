/*
 * Shows a translated hint that fades in over the level. construct hides the text and records its
 * anchor, doneSetup fills in the words once the loader has written the key, and the first update
 * after construct or resetEnt starts the fade. Each update then places the text again from the
 * anchor, so x is derived and should be changed through initialX.
 */
#include "game/ent/Hint.h"

#include <cmath>

#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/UI.h"
#include "game/util/GamePad.h"
#include "game/util/KeyLabel.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

namespace {

// Every marker in the text replaced by the name.
void replaceAll(std::string& text, const std::string& marker, const std::string& name) {
  // The search resumes behind the inserted name, so a name that itself contained the marker could
  // not make the loop run forever.
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + name.size()))
    text.replace(at, marker.size(), name);
}

}  // namespace

void Hint::construct(double X, double Y) {
  initted = false;
  bypassY = false;
  UIText::construct(X, Y);
  // The engine keeps the quality within 0..1.
  setBorderStyle(BORDER_SHADOW, menu::UI::TEXT_COLOR, 1, 6);
  set_color(menu::UI::TEXT_BORDER_COLOR);
  set_alpha(0);
  initialX = x;
  // The level's content stands 180 px below the world's top.
  initalY = Y + Reg::height;
}

void Hint::doneSetup() {
  // A key without a translation gives an empty text.
  std::string text = Translation::get(hint).value_or("");
  const util::GamePad* pad = Reg::singlePlayerGP.get();
  // Key names are looked up only for texts that contain the marker.
  if (text.find("{STOP}") != std::string::npos) {
    std::string name = pad ? util::KeyLabel::of(pad->getStopKeyName()) : "";
    // The arrow keys brake and jump too in single play.
    if (!Reg::multiplayer) name += "/LEFT";
    replaceAll(text, "{STOP}", name);
  }
  if (text.find("{JUMP}") != std::string::npos) {
    std::string name = pad ? util::KeyLabel::of(pad->getJumpKeyName()) : "";
    if (!Reg::multiplayer) name += "/UP";
    replaceAll(text, "{JUMP}", name);
  }
  set_text(text);
}

void Hint::resetEnt() {
  initted = false;
}

void Hint::tweenCB_alpha(double value) {
  set_alpha(value);
}

void Hint::update() {
  // The flag is set here so that one tween is started, not one per frame.
  if (!initted) {
    initted = true;
    auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
        {"ease", gx::Convert<gx::tweens::EaseCurve>::to(
                     gx::tweens::EaseCurve(&gx::tweens::GxEase::circIn))}});
    // The fade starts from the current alpha, which is 0 after construct, and the callback writes
    // each step back.
    gx::tweens::GxTween::num(alpha, 1, FADE_TIME, options,
                             gx::Delegate<void(double)>::bind(this, &Hint::tweenCB_alpha));
  }
  // Centred every frame, so a text of another width stays centred.
  set_x(std::floor(initialX - get_width() * 0.5));
  // Tested here and not in construct, because bypassY is a level property and is written after
  // construction. The height is taken anew each time, so the bottom edge stays put if the text
  // grows.
  if (bypassY) set_y(initalY - get_height());
  UIText::update();
}

void Hint::registerClass() {
  gx::ClassBuilder<Hint>("ent.Hint")
      .extends<menu::UIText>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("hint", &Hint::hint)
      .field("mobilehint", &Hint::mobilehint)
      .field("initted", &Hint::initted)
      .field("initialX", &Hint::initialX)
      .field("bypassY", &Hint::bypassY)
      .field("initalY", &Hint::initalY)
      .method("doneSetup", &Hint::doneSetup)
      .method("resetEnt", &Hint::resetEnt)
      .method("tweenCB_alpha", &Hint::tweenCB_alpha)
      .dataFields({"hint", "mobilehint", "bypassY"});
}

}  // namespace game::ent
