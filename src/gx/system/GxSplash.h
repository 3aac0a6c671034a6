#pragma once

#include <cstdint>
#include <vector>

#include "gx/GxState.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxTimer.h"
#include "platform/Graphics.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"

namespace gx::system {

// The engine's start-up screen, run once before the game's first state
// unless the game skips it. It draws on the stage, above the game: the
// engine's logo, whose five pieces appear on their own timers (all started
// together at create), with the engine's name under it taking each piece's
// colour; it plays the jingle, fades both out over 3 s from the fifth piece
// and then requests nextState as the game's start. While it runs the keys
// are off, the step is variable, auto-pause is off and the cameras clear to
// black; leaving it (its end, or a switch or reset before it) puts all of
// that back and takes its display objects off the stage.
class GxSplash : public GxState {
  GX_CLASS(GxSplash, GxState)
 public:
  static constexpr int PARTS = 5;

  void construct(std::int32_t maxSize = 0);

  void create() override;
  // Centres the logo 20 scaled units above the window's middle and the name
  // 80 below it across the whole width, both at the game's scale.
  void onResize(std::int32_t width, std::int32_t height) override;
  // Shows the next piece, whichever timer fired; the fifth starts the fade.
  void timerCallback(util::GxTimer* timer);
  // The fade's end: restores what create changed and requests nextState.
  void onComplete(tweens::GxTween* tween);
  void drawGreen();
  void drawYellow();
  void drawRed();
  void drawBlue();
  void drawLightBlue();
  void destroy() override;

  static void registerClass();

  // The state class to start when the splash ends; set by the game object
  // when it requests the splash, never cleared.
  static inline const Class* nextState = nullptr;

  Ref<platform::Sprite> _sprite;
  Ref<platform::Graphics> _gfx;
  Ref<platform::TextField> _text;
  std::vector<double> _times;
  std::vector<std::int32_t> _colors;
  std::vector<Delegate<void()>> _functions;
  // Index of the next piece to show.
  std::int32_t _curPart = 0;
  std::uint32_t _cachedBgColor = 0;
  bool _cachedTimestep = false;
  bool _cachedAutoPause = false;
  // From create until the settings are put back (the fade's end, or
  // destroy when the splash is left before it).
  bool _changedSettings = false;

 private:
  void setTextColor(std::uint32_t color);
  // Puts back what create changed and takes the logo and the name off the
  // stage; once.
  void restore();
};

}  // namespace gx::system
