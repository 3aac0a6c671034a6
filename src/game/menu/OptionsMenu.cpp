/*
 * Builds the option widgets from the settings in Reg and writes each change back there, followed
 * by Reg::saveOpts. Captions are read from Translation while the screen is built, but the texts on
 * the toggle and language buttons are refreshed on every update. The order inside create matters:
 * the add methods and the binding panel make the widgets, and registerKeys then needs all of them.
 * Paging only moves the shared camera, whereas a language change replaces the screen with a new
 * instance that inherits the page and the kind of selection.
 */
#include "game/menu/OptionsMenu.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/KeybindUI.h"
#include "game/menu/KeysControl.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Slider.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "game/menu/WidgetText.h"
#include "game/util/WindowZoom.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/system/GxSound.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/util/GxPoint.h"
#include "platform/Stage.h"
#include "platform/WindowFit.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

namespace {

// A key without a translation gives an empty caption instead of a failure.
std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

// Top of the toggle row's captions on the second page.
constexpr double TOGGLE_Y = 208;
constexpr double PAGE_TOP_SLIDER_Y = 28;
constexpr double SOUND_SLIDER_Y = 64;
constexpr double LANGUAGE_Y = 99;
constexpr double BINDINGS_Y = 360;
constexpr double BINDINGS_SHIFT = 19;
// Frames after a window resize in which the pointer's new place in the game
// is not taken for a movement: the resize and the pointer's new position
// may reach the game a frame or two apart.
constexpr std::int32_t RESIZE_SETTLE_FRAMES = 3;

}  // namespace

void OptionsMenu::construct(std::uint32_t bgColor) {
  yOffset2 = 12;
  yOffset = 21;
  langIndex = 0;
  shakeIndex = 0;
  Menu::construct(bgColor);
}

void OptionsMenu::create() {
  Menu::create();
  // The label lists are static and shared by all instances. Without the clear, each opening would
  // append another set, and onLang, which wraps at langLabels.size(), would run past the real
  // languages.
  shakeLabels.clear();
  // The order must match shakeValues: OPTIONS_SHAKE_3 goes with 1.0 and OPTIONS_SHAKE_0 with 0.0,
  // since one index serves both lists.
  for (const char* key :
       {"OPTIONS_SHAKE_3", "OPTIONS_SHAKE_2", "OPTIONS_SHAKE_1", "OPTIONS_SHAKE_0"})
    shakeLabels.push_back(text(key));
  // The exact comparison of doubles works for values that onShake copied from this same table. A
  // value not in the table shows as the first entry.
  shakeIndex = 0;
  for (std::size_t i = 0; i < shakeValues.size(); ++i)
    if (shakeValues[i] == Reg::shakeMult) {
      shakeIndex = static_cast<std::int32_t>(i);
      break;
    }
  // The keys below must stay in the order of the indices given to Translation::setLang, because
  // langIndex picks both the label and the language.
  langIndex = Reg::langIdx;
  langLabels.clear();
  for (const char* key : {"en_US", "es_ES", "ru_RU", "de_DE", "fr_FR"})
    langLabels.push_back(text(key));

  addToggles();
  addSliders();
  addLanguage();
  addControls();
  ui = gx::make<KeybindUI>(Reg::singlePlayerGP);
  add(ui);
  ui->set_y(BINDINGS_Y);
  ui->set_y(ui->y + BINDINGS_SHIFT);
  // A factor of 1 makes the panel move with the camera, so it comes into view when its page is
  // scrolled to.
  ui->scrollFactor->set(1, 1);
  registerKeys();
  // Recorded now so that the first update does not mistake the present size for a resize.
  if (platform::Stage* stage = GxG::get_stage()) {
    seenStageWidth = stage->stageWidth();
    seenStageHeight = stage->stageHeight();
  }
  // Has to follow registerKeys, because registering widgets moves the selection to the last one
  // added.
  if (rebuiltForLanguage) {
    // Built again for a new language: a selection made with keys stays on
    // the button just used; a pointer stays a pointer.
    if (languageByKeys) {
      keysControl->curWidget = langBtn;
      cursor->setToWidget(langBtn.get());
    } else {
      keysControl->curWidget = nullptr;
      cursor->setToMousePos();
    }
  }
  addCursor();
  initAlpha();
}

template <class B>
gx::Ref<B> OptionsMenu::column(const char* key, double x, gx::Ref<B> button) {
  // With the offsets set in construct the caption's top is 208 + 21 + 12 = 241. The button goes
  // below it by the caption's real height, and both are centred only once their widths are known:
  // at x = 64 a button 24 wide starts at 52.
  auto label = gx::make<UIText>(0, TOGGLE_Y + yOffset + yOffset2, 0, text(key));
  add(label);
  button->set_y(label->y + label->get_height() + UI::MARGIN);
  add(button);
  button->scrollFactor->set(1, 1);
  label->set_x(x - label->get_width() / 2);
  button->set_x(x - button->get_width() / 2);
  return button;
}

void OptionsMenu::addToggles() {
  // The buttons are made without text, as update fills it in from the current setting.
  const auto small = [this](void (OptionsMenu::*handler)()) {
    return gx::make<Button>(Button::STYLE_SMALL, 0, 0, "",
                            gx::delegate([this, handler] { (this->*handler)(); }));
  };
  fullscreenBtn = column("OPTIONS_FULLSCREEN", 160, small(&OptionsMenu::onFullscreen));
  flashBtn = column("OPTIONS_FLASH", 64, small(&OptionsMenu::onFlash));
  // The widest label picks a skin wide enough for all four.
  std::string longest;
  for (const std::string& label : shakeLabels)
    if (label.size() > longest.size()) longest = label;
  shakeBtn = column("OPTIONS_SHAKE", 256,
                    gx::make<UIButton>(0, 0, longest, gx::delegate([this] { onShake(); })));
}

gx::Ref<Slider> OptionsMenu::slider(const char* key, std::int32_t value,
                                    void (OptionsMenu::*handler)(double), std::int32_t min,
                                    std::int32_t max) {
  // The handler receives a fraction of the range, not a step number. onZoom therefore multiplies
  // by the slider's max to get its step back.
  auto made = gx::make<Slider>(
      this, text(key), [this, handler](double fraction) { (this->*handler)(fraction); }, value, min,
      max);
  add(made);
  return made;
}

void OptionsMenu::addSliders() {
  // Rounds to the nearest of the steps 0 to 10: a volume of 0.7 gives floor(7.5) = 7. Plain
  // truncation could drop a step when the stored value lies a hair below the tenth.
  const auto tenths = [](double volume) {
    return static_cast<std::int32_t>(std::floor(volume * 10 + 0.5));
  };
  musicSlider =
      slider("OPTIONS_MUSIC", tenths(Reg::musicVolume), &OptionsMenu::onMusicVolume, 0, 10);
  musicSlider->setY(PAGE_TOP_SLIDER_Y);
  sfxSlider = slider("OPTIONS_SOUND", tenths(Reg::sfxVolume), &OptionsMenu::onSfxVolume, 0, 10);
  sfxSlider->setY(SOUND_SLIDER_Y);
}

void OptionsMenu::addLanguage() {
  auto label = gx::make<UIText>(0, LANGUAGE_Y, 0, text("OPTIONS_LANGUAGE"));
  add(label);
  langBtn = gx::make<Button>(Button::STYLE_SMALL, 0, LANGUAGE_Y - UI::MARGIN, "",
                             gx::delegate([this] { onLang(); }));
  add(langBtn);
  langBtn->scrollFactor->set(1, 1);
  // The font is chosen before the row is centred, so the centring sees the button in its final
  // form.
  updateLangBtnFont();
  UI::centerWidgets({label.get(), langBtn.get()}, 1);
  keysControl->addWidget(langBtn.get());

  // The slider offers no more steps than the display can show: the step
  // whose window would not fit gives the largest zoom that does.
  const std::int32_t top = GxG::get_stage() ? zoomSteps(platform::WindowFit::roomWidth(),
                                                        platform::WindowFit::roomHeight())
                                            : 4;
  // An odd zoom is shown as the step above it: zoom 3 gives ceil(1.5) = 2. The clamp keeps the
  // value within the slider: zoom 8 on a display with three steps shows step 3.
  const auto shown = static_cast<std::int32_t>(std::ceil(Reg::zoom * 0.5));
  zoomSlider = slider("OPTIONS_ZOOM", std::clamp(shown, 1, top), &OptionsMenu::onZoom, 1, top);
  // 21 + 187 = 208, which puts the slider above the toggle captions at 241.
  zoomSlider->setY(yOffset + 187);
  // All three are centred here because the zoom slider is the last to be made. 160 is also the x
  // of the middle toggle column.
  for (Slider* s : {zoomSlider.get(), musicSlider.get(), sfxSlider.get()}) s->setMidX(160);
}

void OptionsMenu::addControls() {
  // Only BACK waits for the fade-out, as it leaves the screen; the arrows act at once and keep the
  // screen open.
  back = gx::make<Button>(Button::STYLE_SMALL, 0, 0, text("BACK"),
                          afterFade([this](gx::tweens::GxTween*) { onBack(); }));
  add(back);
  UI::centerWidget(back.get());
  back->set_y(Reg::height - back->get_height() - UI::MARGIN);
  // The scroll position of the third page. The pages start at 0, one height and two heights.
  maxScrollY = 2 * Reg::height;
  prev = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "<-", gx::delegate([this] { onPrev(); }));
  add(prev);
  prev->set_x(UI::MARGIN);
  prev->set_y(back->y);
  next = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "->", gx::delegate([this] { onNext(); }));
  add(next);
  next->set_x(Reg::width - next->get_width() - UI::MARGIN);
  next->set_y(back->y);
}

// Runs after all widgets exist, since it dereferences each of them. The "->" button is registered
// last and so is the one selected when the screen opens.
void OptionsMenu::registerKeys() {
  for (Button* b :
       {static_cast<Button*>(ui->btnReset.get()), static_cast<Button*>(ui->btnStop.get()),
        static_cast<Button*>(ui->btnJump.get()), static_cast<Button*>(ui->btnStopRight.get()),
        static_cast<Button*>(ui->btnRestart.get()), flashBtn.get(),
        static_cast<Button*>(shakeBtn.get()), fullscreenBtn.get()})
    keysControl->addWidget(b);
  musicSlider->addKeysControl(keysControl.get());
  sfxSlider->addKeysControl(keysControl.get());
  zoomSlider->addKeysControl(keysControl.get());
  for (Button* b : {back.get(), prev.get(), next.get()}) keysControl->addWidget(b);
}

// Handlers change only the setting or its index, and the texts here follow on the next update.
// Both indices stay within their lists because onShake and onLang wrap them.
void OptionsMenu::update() {
  flashBtn->label->set_text(text(Reg::useFlash ? "ON" : "OFF"));
  shakeBtn->label->set_text(shakeLabels[static_cast<std::size_t>(shakeIndex)]);
  langBtn->label->set_text(langLabels[static_cast<std::size_t>(langIndex)]);
  fullscreenBtn->label->set_text(text(Reg::fullscreen ? "ON" : "OFF"));
  // A key pressed for the binding panel must not move the selection, nor
  // may navigation wake while the screen fades out.
  keysControl->active = !ui->waitingForBind && !fadingOut;
  // Done before Menu::update, so that the members updated there already find the key control's
  // state and the cursor corrected for this frame.
  keepSelectionThroughResize();
  Menu::update();
}

void OptionsMenu::keepSelectionThroughResize() {
  platform::Stage* stage = GxG::get_stage();
  if (!stage) return;
  if (stage->stageWidth() != seenStageWidth || stage->stageHeight() != seenStageHeight) {
    seenStageWidth = stage->stageWidth();
    seenStageHeight = stage->stageHeight();
    // A further resize starts the count again. The update that notices the change uses up the
    // first of the three, so the cursor is put back on that update and the two after it.
    resizeSettle = RESIZE_SETTLE_FRAMES;
  }
  if (resizeSettle == 0) return;
  --resizeSettle;
  // The zoom or the fullscreen toggle moved and rescaled the window under a
  // still pointer: its position in the game changed, yet the mouse did not
  // move, so a selection made with keys stays.
  if (cursor->isSplit && keysControl->curWidget) cursor->setToWidget(keysControl->curWidget.get());
}

void OptionsMenu::onFlash() {
  Reg::useFlash = !Reg::useFlash;
  Reg::saveOpts();
}

void OptionsMenu::onFullscreen() {
  Reg::fullscreen = !Reg::fullscreen;
  GxG::set_fullscreen(Reg::fullscreen);
  Reg::saveOpts();
}

void OptionsMenu::onShake() {
  // Wraps from the last entry to the first: 1.0, 0.35, 0.15, 0.0, then 1.0 again.
  shakeIndex = (shakeIndex + 1) % static_cast<std::int32_t>(shakeValues.size());
  Reg::shakeMult = shakeValues[static_cast<std::size_t>(shakeIndex)];
  Reg::saveOpts();
}

void OptionsMenu::onLang() {
  langIndex = (langIndex + 1) % static_cast<std::int32_t>(langLabels.size());
  Reg::langIdx = langIndex;
  // The language must be switched before the rebuild, because the new screen reads its captions in
  // create.
  Translation::setLang(langIndex);
  Reg::saveOpts();
  // Matters when there is no parent to reopen over: this screen then stays, and its button needs
  // the new font.
  updateLangBtnFont();
  showInNewLanguage();
}

void OptionsMenu::showInNewLanguage() {
  if (!_parentState) return;
  // Every caption, its width and the skins chosen by width follow the
  // language: the screen is built anew over the same parent, on the same
  // page, shown at once without a fade-in.
  auto again = gx::make<OptionsMenu>();
  // These fields are set after make, since construct resets alpha to 0, and before create reads
  // them. With alpha at 1, the fade in initAlpha runs from 1 to 1.
  again->alpha = 1;
  again->rebuiltForLanguage = true;
  // Read while this screen still has its cursor, as destroy releases it.
  again->languageByKeys = cursor && cursor->isSplit;
  // The click may come in the middle of a page scroll, so the camera is moved to the nearest page.
  // With a height of 240, a scroll of 300 gives round(1.25) = 1, hence 240.
  if (GxG::camera)
    GxG::camera->scroll->y = std::round(GxG::camera->scroll->y / Reg::height) * Reg::height;
  replaceWith(again);
}

void OptionsMenu::onMusicVolume(double fraction) {
  Reg::musicVolume = fraction;
  Reg::saveOpts();
  // The track now playing is adjusted directly, so the change is heard at once. Its own factor is
  // kept in the product, as the setting only scales it.
  if (GxG::sound && GxG::sound->music)
    GxG::sound->music->set_volume(Audio::factor("menu_theme") * Reg::musicVolume);
}

void OptionsMenu::onSfxVolume(double fraction) {
  Reg::sfxVolume = fraction;
  Reg::saveOpts();
}

// zoomSlider stays null until slider() has returned, so a call made during that time counts with 4
// steps.
void OptionsMenu::onZoom(double fraction) {
  // Slider 1, 2, 3, 4 gives zoom 2, 4, 6, 8 where the display shows it.
  const std::int32_t top = zoomSlider ? zoomSlider->max : 4;
  // With four steps a fraction of 0.75 gives step 3 and zoom 6. Rounding matters with three steps,
  // where a third times 3 may come out just below 1.
  Reg::zoom = static_cast<std::int32_t>(std::lround(fraction * top)) * 2;
  util::WindowZoom::apply();
  Reg::saveOpts();
}

std::int32_t OptionsMenu::zoomSteps(std::int32_t roomWidth, std::int32_t roomHeight) {
  const std::int32_t fits = util::WindowZoom::fitting(8, roomWidth, roomHeight);
  // An odd result rounds up to the next step: fits 8 gives 4, 5 gives 3 and 1 gives 1. The clamp
  // leaves at least one step when even less fits.
  return std::clamp((fits + 1) / 2, 1, 4);
}

void OptionsMenu::onNext() {
  // Ignored while a scroll is running, so that the target is always counted from the top of a page
  // and not from a point between two.
  if (curTween || !GxG::camera) return;
  double target = GxG::camera->scroll->y + Reg::height;
  // From the third page the target would be three heights, beyond maxScrollY, so it wraps to the
  // first page.
  if (target > maxScrollY) target = 0;
  scrollTo(target, 0.33);
}

void OptionsMenu::onPrev() {
  if (curTween || !GxG::camera) return;
  double target = GxG::camera->scroll->y - Reg::height;
  // From the first page the target is negative and wraps to the third.
  if (target < 0) target = maxScrollY;
  scrollTo(target, 0.25);
}

void OptionsMenu::scrollTo(double target, double duration) {
  // curTween doubles as the busy flag for onNext and onPrev. The completion must clear it, or
  // paging would stop working after the first scroll.
  curTween = Tweens::cameraScrollY(
      target, duration, gx::delegate([self = gx::Ref<OptionsMenu>(this)](gx::tweens::GxTween*) {
        self->curTween = nullptr;
      }));
}

void OptionsMenu::onBack() {
  // The camera is shared with the next screen, which would otherwise open scrolled to the page
  // left here.
  if (GxG::camera) GxG::camera->scroll->set(0, 0);
  replaceWith(gx::make<MainMenu>());
}

void OptionsMenu::updateLangBtnFont() {
  gx::text::GxText* label = langBtn->label.get();
  if (Translation::isRussian()) {
    label->set_font(WidgetText::RUSSIAN_FONT);
    label->set_size(10);
    langBtn->setLabelOffsets(0, 3, -1, 3, -3, 3);
  } else {
    // Only font, size and colour are set anew; alignment, border and embedding are passed back as
    // they were. The text then sits at offset 5, against 3 for the larger Russian font.
    label->setFormat(gx::Dynamic(), 8, UI::TEXT_COLOR, gx::Dynamic(label->get_alignment()),
                     label->borderStyle, label->borderColor, label->get_embedded());
    langBtn->setLabelOffsets(0, 5, -1, 5, -3, 5);
  }
}

void OptionsMenu::destroy() {
  // A page scroll still running holds this screen through its completion.
  if (curTween) curTween->cancel();
  // Cleared by hand, so the reference is gone whether or not the cancelled tween runs its
  // completion.
  curTween = nullptr;
  flashBtn = fullscreenBtn = langBtn = back = prev = next = nullptr;
  shakeBtn = nullptr;
  ui = nullptr;
  musicSlider = sfxSlider = zoomSlider = nullptr;
  Menu::destroy();
}

void OptionsMenu::registerClass() {
  gx::ClassBuilder<OptionsMenu>("menu.OptionsMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("flashBtn", &OptionsMenu::flashBtn)
      .field("shakeBtn", &OptionsMenu::shakeBtn)
      .field("fullscreenBtn", &OptionsMenu::fullscreenBtn)
      .field("langBtn", &OptionsMenu::langBtn)
      .field("back", &OptionsMenu::back)
      .field("prev", &OptionsMenu::prev)
      .field("next", &OptionsMenu::next)
      .field("maxScrollY", &OptionsMenu::maxScrollY)
      .field("curTween", &OptionsMenu::curTween)
      .field("shakeIndex", &OptionsMenu::shakeIndex)
      .field("langIndex", &OptionsMenu::langIndex)
      .field("ui", &OptionsMenu::ui)
      .field("yOffset", &OptionsMenu::yOffset)
      .field("yOffset2", &OptionsMenu::yOffset2)
      .method("onBack", &OptionsMenu::onBack)
      .method("onFlash", &OptionsMenu::onFlash)
      .method("onFullscreen", &OptionsMenu::onFullscreen)
      .method("onLang", &OptionsMenu::onLang)
      .method("onMusicVolume", &OptionsMenu::onMusicVolume)
      .method("onSfxVolume", &OptionsMenu::onSfxVolume)
      .method("onShake", &OptionsMenu::onShake)
      .method("onZoom", &OptionsMenu::onZoom)
      .method("onNext", &OptionsMenu::onNext)
      .method("onPrev", &OptionsMenu::onPrev)
      .method("updateLangBtnFont", &OptionsMenu::updateLangBtnFont);
}

}  // namespace game::menu
