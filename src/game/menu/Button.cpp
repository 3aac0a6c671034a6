/*
 * Draws a skinned button with a caption and feeds it from one of two inputs. construct() picks the
 * picture and the caption offsets, and draw() places the caption by the current status.
 * updateButton() leaves the work to the engine's button unless a split cursor is attached, in
 * which case it does its own hit test and passes the result to updateStatus(). A disabled button
 * skips its updates altogether.
 */
#include "game/menu/Button.h"

#include <array>

#include "game/Audio.h"
#include "game/Translation.h"
#include "game/menu/ButtonAutoSize.h"
#include "game/menu/Cursor.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/WidgetText.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxMath.h"
#include "gx/util/GxRect.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace {

struct Skin {
  const char* image;
  std::int32_t width;
  std::int32_t height;
};

// Indexed by the STYLE_ constants, so the order must match them: style 11, STYLE_MEDIUM, gives the
// 102 pixel wide picture.
constexpr std::array<Skin, 12> SKINS = {{
    {"assets/images/buttonverysmall.png", 32, 24},
    {"assets/images/buttonsmall2.png", 76, 24},
    {"assets/images/title.png", 145, 39},
    {"assets/images/buttonpause.png", 32, 24},
    {"assets/images/buttonoptions.png", 32, 24},
    {"assets/images/buttonbig.png", 128, 24},
    {"assets/images/buttonhuge.png", 160, 24},
    {"assets/images/buttonmega.png", 192, 24},
    {"assets/images/buttonprettysmall.png", 64, 24},
    {"assets/images/buttonverysmallgold2.png", 32, 24},
    {"assets/images/buttoncog.png", 32, 24},
    {"assets/images/buttonmedium.png", 102, 24},
}};

}  // namespace

void Button::construct(std::int32_t skin, double x, double y, const std::string& text,
                       Callback onClick) {
  _enabled = true;
  style = skin;
  GxButton::construct(x, y, text, std::move(onClick));
  scrollFactor->set(0, 0);
  if (skin >= 0 && static_cast<std::size_t>(skin) < SKINS.size()) {
    const Skin& s = SKINS[static_cast<std::size_t>(skin)];
    loadGraphic(gx::Dynamic(std::string(s.image)), true, s.width, s.height);
  }
  label->set_color(UI::TEXT_COLOR);
  labelAlphas = {1, 1, 1};
  label->set_alpha(1);
  const bool russian = Translation::isRussian();
  // The gold skin's caption sits one pixel further left.
  const double rise = russian ? 2 : 0;
  // Russian captions are drawn 2 pixels higher: the normal offset of 5 becomes 3.
  if (skin == STYLE_VERY_SMALL_GOLD)
    setLabelOffsets(-1, 5 - rise, -1, 5 - rise, -1, 6 - rise);
  else
    setLabelOffsets(0, 5 - rise, -1, 5 - rise, -3, 5 - rise);
  if (russian) {
    label->set_size(10);
    label->set_font(WidgetText::RUSSIAN_FONT);
  }
}

// Each x and y pair belongs to the status of the same index. Writing x and y back at the end runs
// their setters with the new offsets in place.
void Button::setLabelOffsets(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double xs[] = {x0, x1, x2};
  const double ys[] = {y0, y1, y2};
  for (std::size_t i = 0; i < labelOffsets.size() && i < 3; ++i) labelOffsets[i]->set(xs[i], ys[i]);
  set_x(x);
  set_y(y);
}

void Button::update() {
  if (_enabled) GxButton::update();
}

void Button::draw() {
  if (label) {
    // A status outside the table gives a share of 0, which hides the caption. Otherwise the
    // button's own alpha scales it, so a half-transparent button has a half-transparent caption.
    const double share = status >= 0 && static_cast<std::size_t>(status) < labelAlphas.size()
                             ? labelAlphas[static_cast<std::size_t>(status)]
                             : 0;
    label->set_alpha(alpha * share);
    // The caption follows the status's offset.
    if (status >= 0 && static_cast<std::size_t>(status) < labelOffsets.size()) {
      // A button at x 100 with an offset of -3 for its status draws the caption at 97.
      label->set_x(x + labelOffsets[static_cast<std::size_t>(status)]->x);
      label->set_y(y + labelOffsets[static_cast<std::size_t>(status)]->y);
    }
  }
  GxButton::draw();
}

void Button::updateButton() {
  if (!cursor || !cursor->isSplit) {
    GxButton::updateButton();
    return;
  }
  // The cursor is compared in screen coordinates, so the box is built from the button's screen
  // position. The point and the rectangle are handed back with put() as soon as they have been
  // read.
  gx::Ref<gx::util::GxPoint> at = getScreenXY(nullptr, gx::GxG::camera.get());
  gx::Ref<gx::util::GxRect> box = gx::util::GxRect::get(at->x, at->y, get_width(), get_height());
  at->put();
  const bool over = gx::util::GxMath::pointInGxRect(cursor->x, cursor->y, box.get());
  box->put();
  if (!over) {
    updateStatus(false, false, false);
    return;
  }
  updateStatus(true, cursor->justPressed, cursor->pressed);
  if (cursor->justPressed) Audio::play(Audio::BUTTON);
}

void Button::onUpHandler() {
  Audio::play(Audio::BUTTON);
  GxButton::onUpHandler();
}

bool Button::set_enabled(bool value) {
  // Runs under the old flag: an enabled button being disabled gets one last update, while a
  // disabled one being enabled gets none here.
  update();
  set_color(value ? static_cast<std::int32_t>(0xFFFFFFFF) : static_cast<std::int32_t>(0xFF999999));
  set_active(value);
  return _enabled = value;
}

void Button::registerClass() {
  gx::ClassBuilder<Button>("menu.Button")
      .extends<gx::ui::GxButton>()
      .implements<Widget>()
      .constructor<std::int32_t, double, double, std::string, Callback>(
          {STYLE_SMALL, 0.0, 0.0, "", nullptr})
      .field("_enabled", &Button::_enabled)
      .field("cursor", &Button::cursor)
      .accessor("enabled", &Button::get_enabled, &Button::set_enabled);
  // Registering this class also registers the two button classes named here.
  UIButton::registerClass();
  ButtonAutoSize::registerClass();
}

}  // namespace game::menu
