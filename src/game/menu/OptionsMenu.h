#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/menu/Button.h"
#include "game/menu/KeybindUI.h"
#include "game/menu/Menu.h"
#include "game/menu/Slider.h"
#include "game/menu/UIButton.h"
#include "gx/tweens/GxTween.h"

namespace game::menu {

// The options on three pages one screen high, the camera scrolling between
// them: music and sound volume and the language; the zoom and the flash,
// fullscreen and shake toggles; the single player's key binding panel.
// "<-", BACK and "->" stay on the screen. Every change takes effect at once
// where it can and is saved at once.
class OptionsMenu : public Menu {
  GX_CLASS(OptionsMenu, Menu)
 public:
  static inline const std::vector<double> shakeValues = {1.0, 0.35, 0.15, 0.0};
  // Rebuilt by every create in the language of the moment.
  static inline std::vector<std::string> shakeLabels;
  static inline std::vector<std::string> langLabels;

  void construct(std::uint32_t bgColor = 0);
  void create() override;
  void update() override;
  void destroy() override;

  void onBack();
  void onFlash();
  void onFullscreen();
  void onLang();
  void onMusicVolume(double fraction);
  void onSfxVolume(double fraction);
  void onShake();
  void onZoom(double fraction);
  void onNext();
  void onPrev();
  void updateLangBtnFont();
  // The zoom slider's highest step for a display whose room for the window
  // is of that size: 4 where it shows zoom 8, fewer where it shows less.
  static std::int32_t zoomSteps(std::int32_t roomWidth, std::int32_t roomHeight);

  static void registerClass();

  gx::Ref<Button> flashBtn;
  gx::Ref<UIButton> shakeBtn;
  gx::Ref<Button> fullscreenBtn;
  gx::Ref<Button> langBtn;
  gx::Ref<Button> back;
  gx::Ref<Button> prev;
  gx::Ref<Button> next;
  double maxScrollY = 0;
  gx::Ref<gx::tweens::GxTween> curTween;
  std::int32_t shakeIndex = 0;
  std::int32_t langIndex = 0;
  gx::Ref<KeybindUI> ui;
  std::int32_t yOffset = 21;
  std::int32_t yOffset2 = 12;
  gx::Ref<Slider> musicSlider;
  gx::Ref<Slider> sfxSlider;
  gx::Ref<Slider> zoomSlider;
  // Built again after a language change, which keys (or the pointer) made.
  bool rebuiltForLanguage = false;
  bool languageByKeys = false;

 private:
  void addToggles();
  void addSliders();
  void addLanguage();
  void addControls();
  void registerKeys();
  // A caption with its button under it, centred on the column at x.
  template <class B>
  gx::Ref<B> column(const char* key, double x, gx::Ref<B> button);
  gx::Ref<Slider> slider(const char* key, std::int32_t value, void (OptionsMenu::*handler)(double),
                         std::int32_t min, std::int32_t max);
  void scrollTo(double target, double duration);
  void showInNewLanguage();
  void keepSelectionThroughResize();
  std::int32_t seenStageWidth = 0;
  std::int32_t seenStageHeight = 0;
  std::int32_t resizeSettle = 0;
};

}  // namespace game::menu
