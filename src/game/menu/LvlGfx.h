#pragma once

#include <functional>

#include "game/menu/Button.h"
#include "game/menu/Gem.h"
#include "game/menu/LvlData.h"
#include "game/menu/Widget.h"
#include "gx/group/GxGroup.h"

namespace game::menu {

// A level icon: its button (the level's number, or its name) with the
// completion gem above it. Locked levels are grey, without gem and not
// selectable.
class LvlGfx : public gx::group::GxGroup, public Widget {
  GX_CLASS(LvlGfx, gx::group::GxGroup)
 public:
  using Click = std::function<void()>;

  // numbered: the button shows the level's number and calls click;
  // otherwise it shows the level's name and does nothing.
  void construct(gx::Ref<LvlData> data = nullptr, bool numbered = true, Click click = nullptr);
  void destroy() override;

  double set_x(double value) override;
  double set_y(double value) override;
  double get_width() const override;
  double set_width(double value) override;
  double get_height() const override;
  double set_height(double value) override;
  double set_alpha(double value) override;
  double set_scrollFactorY(double value);

  static void registerClass();

  double x = 0;
  double y = 0;
  double alpha = 0;
  double scrollFactorY = 0;
  gx::Ref<LvlData> data;
  gx::Ref<Button> btn;
  gx::Ref<Gem> completedGem;
};

}  // namespace game::menu
