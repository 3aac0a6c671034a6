#pragma once

#include <vector>

#include "game/menu/Button.h"
#include "game/menu/Cursor.h"
#include "gx/GxBasic.h"

namespace gx::util {
class GxPoint;
}

namespace game::menu {

// A screen's keyboard and controller navigation: arrows, W A S D, the d-pad
// and the sticks move the selection from button to button, chosen by
// position from the cursor; ENTER or the controller's A or X press the
// cursor, and its release fires the selected button.
class KeysControl : public gx::GxBasic {
  GX_CLASS(KeysControl, gx::GxBasic)
 public:
  // Updates between two moves of a held stick or d-pad.
  static constexpr int REPEAT_UPDATES = 12;

  void construct(gx::Ref<Cursor> cursor = nullptr);
  void update() override;
  void destroy() override;

  // The button becomes reachable and selected; the cursor jumps onto it.
  void addWidget(Button* button);
  // Fires the selected button's click.
  void activate();
  // Moves the selection one way: (-1, 0), (1, 0), (0, -1) or (0, 1).
  void select(double dx, double dy);
  // Whether the widget lies wholly beyond the cursor in that direction.
  bool isOk(Button* widget, double dx, double dy) const;

  static double dot(const gx::util::GxPoint& a, const gx::util::GxPoint& b);
  static double norm(const gx::util::GxPoint& a);
  static double d(const gx::util::GxPoint& a, const gx::util::GxPoint& b);
  static double getDistance(const gx::util::GxPoint& a, const gx::util::GxPoint& b);
  // Distance of p from the straight line through a and b.
  static double getDistanceToLine(const gx::util::GxPoint& a, const gx::util::GxPoint& b,
                                  const gx::util::GxPoint& p);

  static void registerClass();

  std::vector<gx::Ref<Button>> widgets;
  gx::Ref<Button> curWidget;
  gx::Ref<Cursor> cursor;
  int dpadBuffer = 0;
  bool lastPressed = false;
  double deadZone = 0.33;

 private:
  void readConfirm();
  void readDirection();
};

}  // namespace game::menu
