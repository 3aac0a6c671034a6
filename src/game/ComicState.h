#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/AlphaButton.h"
#include "game/CellData.h"
#include "gx/GxSubState.h"
#include "gx/text/GxText.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"

namespace gx {
class GxSprite;
}

namespace game {

// A story comic of five cells, one at a time, each with its caption below,
// "previous" and "next" arrows, a skip button in the menu's comic, cross
// fades through a coloured overlay and a pointer of its own that fades when
// the mouse rests. The intro runs as the whole state before the first level,
// the ending over the play state after the final boss, and either from the
// main menu (by progress). While it runs the screen is one camera of the
// window's size, and the art is drawn from the pre-scaled picture set that
// fits the window.
class ComicState : public gx::GxSubState {
  GX_CLASS(ComicState, gx::GxSubState)
 public:
  ComicState();
  ~ComicState() override;

  static constexpr double COMIC_WIDTH = 1280.0;
  static constexpr double COMIC_HEIGHT = 720.0;
  static constexpr std::int32_t INTRO = 0;
  static constexpr std::int32_t END = 1;
  static constexpr std::int32_t MENU = 2;
  // Steps during which the controller is not read after it moved the comic.
  static constexpr std::int32_t DPAD_BUFFER = 16;
  static constexpr double FADE_TIME = 0.33;

  void construct(std::int32_t context);
  void create() override;
  void update() override;
  void destroy() override;

  void fade(std::int32_t index);
  void fadeIn();
  void fadeOut(std::function<void()> onComplete = nullptr);
  void loadCurCell();
  void refocusComic();
  void onNext();
  void onPrev();
  void onSkip();
  void setOverlayColor();
  void resizeOverlay();

  // The art scale for a camera of that size with that space under the art:
  // a multiple of 0.05 from 0.2 to 1.
  static double artScale(double cameraWidth, double cameraHeight, double captionSpace);
  // The folder of a scale: its shortest decimal form ("0.35", "1").
  static std::string scaleFolder(double scale);
  // Reads the pictures of the ending's first frame into the graphics cache:
  // its first cell at the scales this window gives it, the buttons and the
  // pointer. They stay cached while the state runs, so the ending opens
  // without reading a file.
  static void preloadEnding();

  static void registerClass();

  std::int32_t curCell = 0;
  std::vector<CellData> captions;
  std::int32_t oldCamWidth = 0;
  std::int32_t oldCamHeight = 0;
  gx::Ref<gx::GxSprite> comic;
  gx::Ref<gx::text::GxText> caption;
  double captionBorder = 0;
  std::uint32_t overlayColor = 0xFF000000;
  gx::Ref<gx::GxSprite> overlay;
  gx::Ref<gx::tweens::GxTween> overlayTween;
  std::int32_t oldMouseX = 0;
  std::int32_t oldMouseY = 0;
  gx::Ref<gx::tweens::GxTween> cursorTween;
  bool isFirstUpdate = true;
  double noMovementTime = 0;
  gx::Ref<AlphaButton> skipBtn;
  gx::Ref<AlphaButton> prevBtn;
  gx::Ref<AlphaButton> nextBtn;
  gx::Ref<gx::GxSprite> cursor;
  std::int32_t context = INTRO;
  // Only the comic opened from the menus can be skipped.
  bool canSkip = false;
  bool parentUpdate = false;
  bool parentDraw = true;
  gx::Ref<gx::util::GxPoint> oldCamScroll;
  std::int32_t dpadBuffer = 0;

 private:
  // The caption as the comic first makes it: no text yet, 24 pt.
  static gx::Ref<gx::text::GxText> makeCaption();
  // The menu's comic is the ending once the story is done.
  bool showsEnding() const;
  void previous();
  void layOutCaption();
  void placeButtons();
  void fadePointer();
  // What the controller asks for this step: 0 none, 1 next, 2 skip (a
  // previous is done at once and returns -1).
  int readController();
  void readKeys(int request);
  // The end of the comic (its last cell or a skip).
  void finish();
  gx::Ref<gx::tweens::GxTween> tweenAlpha(gx::GxSprite* sprite, double to, double duration,
                                          std::function<void()> onComplete);
};

}  // namespace game
