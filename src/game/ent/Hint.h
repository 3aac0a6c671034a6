#pragma once

#include <string>

#include "game/ent/Entity.h"
#include "game/menu/UIText.h"

namespace game::ent {

// A line of tutorial text standing in the level: the translation of the key
// `hint`, with "{STOP}" and "{JUMP}" replaced by the names of the single
// player's keys. The menus' caption with its colours swapped: pale letters
// with a dark shadow. It fades in when the level starts and stays, centred
// on its object's x every frame.
class Hint : public menu::UIText, public virtual Entity {
  GX_CLASS(Hint, menu::UIText)
 public:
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
