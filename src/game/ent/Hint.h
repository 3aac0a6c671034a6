#pragma once

#include <string>

#include "game/ent/Entity.h"
#include "gx/text/GxText.h"

namespace game::ent {

// A line of tutorial text standing in the level: the translation of the key
// `hint`, with "{STOP}" and "{JUMP}" replaced by the names of the single
// player's keys. Pale letters with a dark shadow; it fades in when the level
// starts and stays, centred on its object's x every frame.
//
// It is the menus' caption text with its colours swapped; its base becomes
// that caption class once the menus have it.
class Hint : public gx::text::GxText, public virtual Entity {
  GX_CLASS(Hint, gx::text::GxText)
 public:
  static constexpr std::int32_t TEXT_COLOR = static_cast<std::int32_t>(0xFFDEEED6);
  static constexpr std::int32_t SHADOW_COLOR = static_cast<std::int32_t>(0xFF140C1C);
  static constexpr double FADE_TIME = 0.33;

  void construct(double X = 0, double Y = 0);
  // Builds the text once; a key rebound later does not change it.
  void doneSetup() override;
  // The next update starts the fade again.
  void resetEnt() override;
  void tweenCB_alpha(double value);
  void update() override;

  static void registerClass();

  // Translation key of the text.
  std::string hint;
  // Translation key for touch screens; kept, never shown here.
  std::string mobilehint;
  bool initted = false;
  // The horizontal centre of the text.
  double initialX = 0;
  // Stand the text's bottom edge at initalY instead of where the loader
  // placed it.
  bool bypassY = false;
  double initalY = 0;
};

}  // namespace game::ent
