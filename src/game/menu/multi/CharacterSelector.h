#pragma once

#include <cstdint>
#include "game/menu/Button.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/SkinDisplay.h"
#include "game/util/GamePad.h"

#include "game/menu/Widget.h"
#include "gx/group/GxSpriteGroup.h"

namespace gx::tweens {
class GxTween;
}

namespace game::menu::multi {

// One player slot of the lobby, 76 x 146: the join line until a player
// joins with one of his three keys, then his character on the floor, the
// arrows to change its skin and READY / CANCEL / LEAVE. Driven by the slot's
// own GamePad and by the pointer.
class CharacterSelector : public gx::group::GxSpriteGroup, public Widget {
  GX_CLASS(CharacterSelector, gx::group::GxSpriteGroup)
 public:
  void construct(std::int32_t idx = 0, gx::Ref<util::GamePad> gamePad = nullptr,
                 gx::Ref<PlayerSetup> setup = nullptr);
  void update() override;

  void join();
  void leave();
  void onCancelReady();
  void onPrev();
  void onNext();
  void onReady();
  void onNoticeTweenOut(gx::tweens::GxTween* tween);
  void onReadyTweenOut(gx::tweens::GxTween* tween);

  // Laid out by its fixed size, whatever its characters do off screen.
  double get_width() const override { return tempWidth; }
  double set_width(double value) override { return tempWidth = value; }
  double get_height() const override { return tempHeight; }
  double set_height(double value) override { return tempHeight = value; }
  double set_alpha(double value) override { return GxSpriteGroup::set_alpha(value); }
  double set_x(double value) override { return GxSpriteGroup::set_x(value); }
  double set_y(double value) override { return GxSpriteGroup::set_y(value); }

  static void registerClass();

  gx::Ref<UIText> notice;
  gx::Ref<SkinDisplay> display;
  gx::Ref<Button> prev;
  gx::Ref<Button> next;
  gx::Ref<Button> ready;
  gx::Ref<util::GamePad> gp;
  bool joined = false;
  double tempWidth = 76;
  double tempHeight = 146;
  std::int32_t initialIdx = 0;

 private:
  // A new character of that skin for the slot, placed on its floor spot.
  void newDisplay(std::int32_t idx);
  bool onCancelEntry() const;
  void updateTexts();
  void readInput();
};

}  // namespace game::menu::multi
